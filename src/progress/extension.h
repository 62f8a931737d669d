#pragma once

#include <functional>
#include <string>

#include "platform/component.h"

// Small helpers shared across subsystems.
class Extension {
public:
    // The first run of decimal digits in `target` as an int; 0 when there is none or it does not fit.
    static int ConvertStringToInt(const std::string& target);
    // Runs callback after time seconds of game time, as a routine of component (ends with it).
    static engine::RoutineHandle StartDelayMethod(engine::Component& component, float time,
                                                  std::function<void()> callback);
};
