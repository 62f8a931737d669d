#include "gameplay_ui/upgrade_panel.h"

#include "gameplay_ui/match_input.h"
#include "platform/engine.h"

engine::Ref<UpgradePanel> UpgradePanel::instance;

void UpgradePanel::Awake() {
    if (!instance) instance = this;
}

void UpgradePanel::OnOffBoardInfo(bool isOn) {
    gameObject()->SetActive(isOn);
    if (isOn || !MatchInput::instance) return;
    // Closing bypasses the pause toggle: it takes the pause back from whoever holds it.
    MatchInput& buttons = *MatchInput::instance;
    buttons.isPause = true;
    buttons.typePauseOld.reset();
    engine::Time::SetTimeScale(buttons.timeOld);
}
