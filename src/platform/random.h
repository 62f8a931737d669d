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
    // The next raw draw, which the ranges map.
    std::uint32_t Next() { return static_cast<std::uint32_t>(gen_()); }
    // Floats in [min, max] from one raw draw, as Range maps it.
    static float Scale(std::uint32_t draw, float min, float max);

private:
    // The standard 32-bit Mersenne Twister, std::mt19937, with its state in 32-bit words: the same
    // numbers from half the memory (std::mt19937 keeps 64-bit words here).
    using Generator = std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfU, 11, 0xffffffffU, 7,
                                                   0x9d2c5680U, 15, 0xefc60000U, 18, 1812433253U>;
    Generator gen_;
};

// The engine's source, as the game reads it.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static void InitState(std::uint32_t seed);
};

}  // namespace engine
