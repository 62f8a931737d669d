#pragma once

#include "platform/component.h"

// Gives its object's picture or text a drawing order of its own.
class DrawOrder : public engine::Behaviour<DrawOrder> {
public:
    int sortLayer = 0;

    void Start() override;
    bool HasUpdate() const override { return false; }
};
