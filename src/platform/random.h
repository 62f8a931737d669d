#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One seedable source with our own mapping to ranges, so a seed gives the same
// numbers with every standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 1) : gen_(seed) {}
    void Seed(std::uint32_t seed) { gen_.seed(seed); }
    // Integers in [min, max); min when max <= min.
    int Range(int min, int max);
    // Floats in [min, max].
    float Range(float min, float max);

private:
    std::mt19937 gen_;
};

// The engine's source, as the game reads it.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static void InitState(std::uint32_t seed);
};

}  // namespace engine
