#pragma once

#include <vector>

#include "platform/component.h"

// Measures the device's usual frame time once per installation and hands it to the wave
// scheduler as the speed factor enemies walk with.
class FrameTimeProbe : public engine::Behaviour<FrameTimeProbe> {
public:
    int maxTime = 60;
    int count = 0;
    std::vector<float> frameTimes;
    std::vector<float> checkTimes;

    void Start() override;
    void Update() override;

    // The most frequent sample, the earliest distinct one winning ties.
    static float MostFrequent(const std::vector<float>& samples, const std::vector<float>& distinct, int& occurrences);
};
