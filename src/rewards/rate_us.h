#pragma once

#include "platform/component.h"

// The rate-us popup; counts wins once its prompts exist.
class RateUs : public engine::Behaviour<RateUs> {
public:
    void CheckRate() { ++checks; }
    int checks = 0;  // wins reported to the popup
};
