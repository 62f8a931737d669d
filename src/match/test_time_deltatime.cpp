/*
 * Samples the frame time on successive frames and stores the most frequent value under a
 * preference key that Start checks to skip later runs. Update saves the result with the last
 * sample, and the object destroys itself on the update after that.
 */
#include "match/test_time_deltatime.h"

#include <algorithm>

#include "match/enemy_move_controller.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace {
bool Measured(float v) { return v != -1 && v != 0; }
}  // namespace

void TestTimeDeltatime::Start() {
    if (Measured(engine::PlayerPrefs::GetFloat("DentaTimeStable", -1))) engine::Object::Destroy(gameObject());
}

float TestTimeDeltatime::MostFrequent(const std::vector<float>& samples, const std::vector<float>& distinct,
                                      int& occurrences) {
    float best = distinct.empty() ? 0 : distinct.front();
    // Starting at 1 means a candidate must occur at least twice to replace the first one.
    occurrences = 1;
    for (float candidate : distinct) {
        const int n = static_cast<int>(std::count(samples.begin(), samples.end(), candidate));
        if (n > occurrences) {
            best = candidate;
            occurrences = n;
        }
    }
    return best;
}

void TestTimeDeltatime::Update() {
    // count starts at 0, so maxTime 60 gives 61 samples.
    if (count > maxTime) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // Rounding to whole milliseconds lets close frame times compare equal: 0.0167 s and 0.0172 s
    // both become 0.017.
    const float sample = static_cast<float>(engine::RoundHalfEven(engine::Time::deltaTime() * 1000.0)) / 1000.0f;
    lisTimeD.push_back(sample);
    if (std::find(lisTimeCheck.begin(), lisTimeCheck.end(), sample) == lisTimeCheck.end()) lisTimeCheck.push_back(sample);
    if (count == maxTime) {
        int occurrences = 0;
        const float chosen = MostFrequent(lisTimeD, lisTimeCheck, occurrences);
        engine::Log::Info("DeltaTimeStable: " + engine::FormatFloat(chosen) + " number: " + std::to_string(occurrences));
        engine::PlayerPrefs::SetFloat("DentaTimeStable", chosen);
        if (EnemyMoveController::instan) EnemyMoveController::instan->SetSpeedEnemy(chosen);
    }
    ++count;
}
