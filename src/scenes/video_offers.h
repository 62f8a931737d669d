#pragma once

#include "platform/engine.h"

class GameController;
class MatchInput;

// The match's rewarded-video offers: the health button (under the health figure) and the cash
// button (under the cash figure), each with its question popup, and the pause panel's
// "Button_GetMoney" with its caption. Every offer starts hidden.
void BuildVideoOffers(engine::Engine& e, GameController& gc, MatchInput& buttons);
