#pragma once

#include "platform/component.h"

// Stands in for the menu when a match is asked for by number: resets what a menu visit resets and
// goes on to the stored map through the loading scene (the bonus map as the bonus).
class MatchShortcut : public engine::Behaviour<MatchShortcut> {
public:
    void Start() override;
};
