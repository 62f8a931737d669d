#pragma once

#include <vector>

#include "platform/component.h"

// Measures the device's usual frame time once per installation and hands it to the wave
// scheduler as the speed factor enemies walk with.
class TestTimeDeltatime : public engine::Behaviour<TestTimeDeltatime> {
public:
    int maxTime = 60;
    int count = 0;
    std::vector<float> lisTimeD;
    std::vector<float> lisTimeCheck;

    void Start() override;
    void Update() override;

    // The most frequent sample, the earliest distinct one winning ties.
    static float MostFrequent(const std::vector<float>& samples, const std::vector<float>& distinct, int& occurrences);
};
