/*
 * Samples frame times, picks the commonest, saves it and passes it to the wave scheduler, then
 * destroys its own object.
 */
#include "match/frame_time_probe.h"

#include <algorithm>

#include "match/wave_scheduler.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace {
// -1 means no stored value; a stored 0 also counts as unmeasured.
bool Measured(float v) { return v != -1 && v != 0; }
}  // namespace

void FrameTimeProbe::Start() {
    if (Measured(engine::PlayerPrefs::GetFloat("DentaTimeStable", -1))) engine::Object::Destroy(gameObject());
}

float FrameTimeProbe::MostFrequent(const std::vector<float>& samples, const std::vector<float>& distinct,
                                      int& occurrences) {
    float best = distinct.empty() ? 0 : distinct.front();
    occurrences = 1;
    for (float candidate : distinct) {
        const int n = static_cast<int>(std::count(samples.begin(), samples.end(), candidate));
        // Strictly greater, so the earlier value wins a tie.
        if (n > occurrences) {
            best = candidate;
            occurrences = n;
        }
    }
    return best;
}

void FrameTimeProbe::Update() {
    if (count > maxTime) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // Rounding to whole milliseconds lets near-equal frames count as the same value: 0.01667
    // becomes 0.017.
    const float sample = static_cast<float>(engine::RoundHalfEven(engine::Time::deltaTime() * 1000.0)) / 1000.0f;
    frameTimes.push_back(sample);
    if (std::find(checkTimes.begin(), checkTimes.end(), sample) == checkTimes.end()) checkTimes.push_back(sample);
    // Counting from 0, this is the 61st sample when maxTime is 60. The next update destroys the
    // object.
    if (count == maxTime) {
        int occurrences = 0;
        const float chosen = MostFrequent(frameTimes, checkTimes, occurrences);
        engine::Log::Info("DeltaTimeStable: " + engine::FormatFloat(chosen) + " number: " + std::to_string(occurrences));
        engine::PlayerPrefs::SetFloat("DentaTimeStable", chosen);
        if (WaveScheduler::instance) WaveScheduler::instance->SetSpeedEnemy(chosen);
    }
    ++count;
}
