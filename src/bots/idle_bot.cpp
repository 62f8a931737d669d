#include "bots/idle_bot.h"

#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"

void IdleBot::BeforeFrame(engine::HeadlessRunner& run) {
    if (pressed_ || !MatchInput::instance || !MatchInput::instance->buttonWave) return;
    // Wait for the first frame of the match to have run, so the buttons are bound.
    if (!MatchInput::instance->isActiveAndEnabled()) return;
    pressed_ = TapHudButton(run, *MatchInput::instance->buttonWave);
}
