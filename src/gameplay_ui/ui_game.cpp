/*
 * Accepts springy requests and leaves the object as it is.
 */
#include "gameplay_ui/ui_game.h"

void UiGame::SpringyObj(engine::GameObject*, float, float) {}
