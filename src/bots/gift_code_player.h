#pragma once

#include <string>

#include "bots/menu_run.h"
#include "rewards/gift_codes.h"

// The menu's gift-code popup used by touches and typing, as a player does. Each step throws
// std::runtime_error naming what the menu did not show.

// Opens the map selection, waits for its "GIFT CODE" button and taps it; the popup has opened.
void OpenGiftCodePopup(MenuRun& menu);
// Taps the popup's field and types the text into it.
void TypeGiftCode(MenuRun& menu, const std::string& text);
// Taps confirm; what the popup answered, unknown when confirm did not answer (nothing typed).
GiftCodes::Result ConfirmGiftCode(MenuRun& menu);
