#pragma once

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // Distance in the screen plane: x and y only.
    static float Distance2D(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
};

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A duration given as a 32-bit float, as the decimal it was written as (to the microsecond),
// so that 20 periods of 0.05f make exactly one second.
inline double SecondsOf(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

// A turn about the screen normal, with its cosine and sine worked out once.
struct TurnZ {
    float c = 1, s = 0;
    TurnZ() = default;
    explicit TurnZ(float degrees) {
        const float r = degrees * kDegToRad;
        c = std::cos(r);
        s = std::sin(r);
    }
    Vector3 Apply(const Vector3& v) const { return {v.x * c - v.y * s, v.x * s + v.y * c, v.z}; }
    // The turn back, as TurnZ(-degrees) gives it for a finite angle: the cosine and sine taken are
    // even and odd to the bit (checked over every finite float).
    TurnZ Inverse() const {
        TurnZ back;
        back.c = c;
        back.s = -s;
        return back;
    }
};

// std::remainder(degrees, 360.0f) to the bit (checked over every float), worked out inline below
// 2^24 degrees: the nearest whole number of turns, halves to even, comes exactly from a double
// quotient, and the remainder is exact in any format.
inline float RemainderOfTurn(float degrees) {
    if (!(std::fabs(degrees) < 16777216.0f)) return std::remainder(degrees, 360.0f);
    constexpr double kToNearest = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to a whole number
    const double turns = (static_cast<double>(degrees) / 360.0 + kToNearest) - kToNearest;
    const float r = static_cast<float>(static_cast<double>(degrees) - turns * 360.0);
    return r == 0 ? std::copysign(0.0f, degrees) : r;  // a zero remainder takes the sign of what was divided
}

// Rotates v about the screen normal by degrees.
inline Vector3 RotateZ(const Vector3& v, float degrees) { return TurnZ(degrees).Apply(v); }

}  // namespace engine
