#include "app/idle_bot.h"

#include "app/screen_targets.h"
#include "gameplay_ui/button_game.h"

void IdleBot::BeforeFrame(engine::HeadlessRunner& run) {
    if (pressed_ || !ButtonGame::instan || !ButtonGame::instan->buttonWave) return;
    // Wait for the first frame of the match to have run, so the buttons are bound.
    if (!ButtonGame::instan->isActiveAndEnabled()) return;
    pressed_ = TapHudButton(run, *ButtonGame::instan->buttonWave);
}
