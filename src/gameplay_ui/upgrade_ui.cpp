#include "gameplay_ui/upgrade_ui.h"

#include "gameplay_ui/button_game.h"
#include "platform/engine.h"

engine::Ref<UpgradeUI> UpgradeUI::instan;

void UpgradeUI::Awake() {
    if (!instan) instan = this;
}

void UpgradeUI::OnOffBoardInfor(bool isOn) {
    gameObject()->SetActive(isOn);
    if (isOn || !ButtonGame::instan) return;
    // Closing bypasses the pause toggle: it takes the pause back from whoever holds it.
    ButtonGame& buttons = *ButtonGame::instan;
    buttons.isPause = true;
    buttons.typePauseOld.reset();
    engine::Time::SetTimeScale(buttons.timeOld);
}
