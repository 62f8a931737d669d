#pragma once

#include "platform/component.h"

// The menu scene's controller. Until the map board exists it only resets what a menu visit
// resets and goes on to the stored map through the loading scene (the bonus map as the bonus).
class MenuController : public engine::Behaviour<MenuController> {
public:
    // Set by the match when the player goes back to the menu.
    static inline bool isBackFromGamePlay = false;

    void Start() override;
};
