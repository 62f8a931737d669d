#pragma once

#include <string>

// Small helpers shared across subsystems.
class Extension {
public:
    // The first run of decimal digits in `target` as an int; 0 when there is none or it does not fit.
    static int ConvertStringToInt(const std::string& target);
};
