#pragma once

#include "platform/engine.h"

class MenuCanvas;
class RateUs;
struct GameContent;

// The menu canvas's reward buttons (daily gift, quests, settings, each opening its popup; the
// first two with their dot) and the three popups, hidden until their button is pressed.
void BuildRewardPopups(engine::Engine& e, const GameContent& content, MenuCanvas& canvas);

// The rate-us prompt of the match, on its own overlay canvas: made the first time it is shown.
engine::GameObject* BuildRateUsPrompt(RateUs& rate);
