/*
 * The call is accepted and its three arguments are ignored.
 */
#include "gameplay_ui/hud_effects.h"

void HudEffects::SpringyObj(engine::GameObject*, float, float) {}
