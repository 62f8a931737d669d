#pragma once

#include "platform/component.h"

// Ends its effect object after a while of game time: destroyed (destroyType 0) or hidden.
class Lifetime : public engine::Behaviour<Lifetime> {
public:
    float timeDestroy = 1;
    int destroyType = 0;

    void Start() override;
    bool HasUpdate() const override { return false; }

private:
    void End();
};
