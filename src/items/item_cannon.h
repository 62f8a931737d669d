#pragma once

#include <vector>

#include "guns/gun.h"

// The item cannon: placed like a gun and aiming like one, it never fires by itself. Locked on and
// loaded, its menu's Hell Fire button reads "Click->Fire" and fires one shell that kills what it
// hits; then it reloads. The first loaded cannon ever pauses the game to show how.
class ItemCannon : public engine::Behaviour<ItemCannon, Gun> {
public:
    static constexpr float kShellDamage = 99999;
    static constexpr float kFireSpriteSeconds = 0.68f;
    static constexpr float kHandWaitSeconds = 0.48f;

    engine::Ref<engine::GameObject> objFired;
    float speedMoveShell = 5;
    engine::Ref<engine::Text> texFired;
    std::vector<engine::Ref<engine::GameObject>> shells;
    engine::SpriteHandle spriteFire, spriteNormal;
    engine::Ref<engine::GameObject> objHandItem6;
    float timeFired = 6.8f;
    int cartrigdeIndex = 0;
    bool isChooseItem6 = false;
    int percent = 100;
    bool isFired6 = true;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Update() override;
    void HellFire() override {}
    void HellFireStart() override {}
    void ChooseItem6() override;
    void WhenClickFireItem6() override;

    void DisplayPercent();
    void Fired();

protected:
    bool IsItemCannon() const override { return true; }

private:
    void FireStraight1();
    engine::Routine SetPosTutorialItem6();
    engine::Routine FireChangeSprite();
    void SetBarrelSprite(const engine::SpriteHandle& sprite);
};
