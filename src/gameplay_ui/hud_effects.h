#pragma once

#include "platform/game_object.h"

// HUD effects. The label pop waits for the tweening layer; until then labels keep their scale.
class HudEffects {
public:
    static void SpringyObj(engine::GameObject* obj, float scaleMax, float speedScale);
};
