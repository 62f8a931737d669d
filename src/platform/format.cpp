/*
 * Rounds doubles to integers and prints floats with as few digits as still read back exactly.
 */
#include "platform/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    double r;
    if (diff < 0.5) {
        r = floor;
    } else if (diff > 0.5) {
        r = floor + 1;
    } else {
        // For -2.5 the floor is -3, which is odd, so the result is -2.
        r = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    }
    return static_cast<int>(r);
}

std::string FormatFloat(float value) {
    char buf[32];
    for (int precision = 1; precision <= 7; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) return buf;
    }
    // Reached when seven digits do not restore the value, and for NaN, which equals nothing.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

}  // namespace engine
