#pragma once

#include "platform/engine.h"

class MenuCanvas;
class RateUs;
struct GameContent;

// The menu canvas's reward buttons (daily gift, quests, achievements, settings, each opening its
// popup; all but the last with their dot) and the four popups, hidden until their button is pressed.
void BuildRewardPopups(engine::Engine& e, const GameContent& content, MenuCanvas& canvas);

// The rate-us prompt of the match, on its own overlay canvas: made the first time it is shown.
engine::GameObject* BuildRateUsPrompt(RateUs& rate);
