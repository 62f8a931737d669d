/*
 * Turns floating-point values into integers and short decimal text.
 */
#include "platform/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

// The value must be finite and round to a number an int can hold.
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
        // "%.2g" gives 120 as "1.2e+02": a whole number is written out while 7 digits can hold it.
        if (std::strtof(buf, nullptr) == value && !std::strchr(buf, 'e')) return buf;
    }
    // 1e10f gets here, since every shorter try has an exponent, and gives "1e+10".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

}  // namespace engine
