#pragma once

#include "platform/component.h"

// Sizes the placement ghost's range ring to the kind's level-0 range times its permanent
// multiplier. The template's x scale is that base range in world units.
class GhostRangeRing : public engine::Behaviour<GhostRangeRing> {
public:
    int indexGun = 1;

    void Start() override;
};
