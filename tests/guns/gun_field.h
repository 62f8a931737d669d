#pragma once

#include <string>

#include "guns/gun.h"
#include "match/enemy.h"
#include "platform/camera.h"
#include "scenes/gun_templates.h"
#include "support/gameplay_fixture.h"

// A match on the fixture's empty map 1 with the game's own gun content, the real gun menu, a
// main camera whose child "CameraZoomMove" looks at the map (one world unit = 64 pixels, so
// drags are exact), enemies standing where a test puts them and guns placed in code.
class GunField : public GamePlayFixture {
protected:
    void SetUp() override;
    void AddGunMenu(engine::Engine& e) override;

    // A gun of kind 1..6 in play at `at` (its Start has run); the match has plenty of money.
    template <class Gun>
    Gun* Place(int kind, const engine::Vector3& at) {
        return dynamic_cast<Gun*>(PlaceGun(kind, at));
    }
    Gun* PlaceGun(int kind, const engine::Vector3& at);
    // A standing enemy on layer "Enemy" with a trigger circle; the physics sees it from the next frame.
    Enemy* AddEnemy(const engine::Vector3& at, float hitPoints = 1000);
    // The screen pixel over a world point, through the map camera.
    engine::Vector3 Screen(const engine::Vector3& world) const;
    engine::Camera& zoom() const { return *zoom_; }

    GunContent content;

private:
    engine::Camera* zoom_ = nullptr;
};
