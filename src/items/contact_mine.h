#pragma once

#include "platform/component.h"

// A mine: the first enemy to touch it takes its damage, and the mine is gone.
class ContactMine : public engine::Behaviour<ContactMine> {
public:
    int damage = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
