#pragma once

#include <string>

namespace engine {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundHalfEven(double value);

// Shortest general form of a 32-bit float with at most 7 significant digits (17.71f -> "17.71",
// 120.0f -> "120"; the exponent form only where 7 digits cannot write the number out).
std::string FormatFloat(float value);

}  // namespace engine
