#pragma once

#include "platform/routine.h"

// The wait that keeps running while the game is frozen.
class CoroutineUtil {
public:
    // Ends once this much real time has passed since its first step; checked once per frame.
    static engine::WaitForRealSeconds WaitForRealSeconds(float time) { return {time}; }
};
