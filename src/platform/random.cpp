/*
 * Maps raw generator draws to integer and float ranges, with Random forwarding to the engine's own
 * source.
 */
#include "platform/random.h"

#include "platform/engine.h"

namespace engine {

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the 32-bit draw by the span and keeps the high half: for Range(0, 10), a draw of
    // 2147483648 gives 5.
    const std::uint64_t r = (static_cast<std::uint64_t>(gen_()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

float RandomSource::Range(float min, float max) { return Scale(Next(), min, max); }

float RandomSource::Scale(std::uint32_t draw, float min, float max) {
    // Dividing by the largest draw lets the result reach max itself.
    const double unit = static_cast<double>(draw) / 4294967295.0;
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

int Random::Range(int min, int max) { return Engine::Get().random().Range(min, max); }
float Random::Range(float min, float max) { return Engine::Get().random().Range(min, max); }
void Random::InitState(std::uint32_t seed) { Engine::Get().random().Seed(seed); }

}  // namespace engine
