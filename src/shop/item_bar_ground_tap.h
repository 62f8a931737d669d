#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

class ItemButton;

// In a match, a tap on empty ground (nothing under the finger through the three cameras that
// show pressable things, and a finger that hardly moved) shows or hides the item bar. On the first
// map it also answers the tutorial's open-the-bar lesson. The tap that closes the settings panel
// does not count.
class ItemBarGroundTap : public engine::Behaviour<ItemBarGroundTap> {
public:
    static constexpr float kMoveAllowed = 0.1f;
    static constexpr float kSettingsGrace = 0.2f;

    engine::Ref<engine::Camera> cameraButton, cameraZoomMove, cameraBuyGun;
    engine::Ref<ItemButton> itemBar;

    void Update() override;

private:
    bool HeldBySettings();
    bool NothingUnder(const engine::Vector3& screen) const;
    bool MenuShown() const;
    void Release();
    engine::Vector3 World(const engine::Vector3& screen) const;

    engine::Vector3 posMouse_;
    bool isClickSpace_ = false;
    bool isCheckSetting_ = false;
    float timeDelayWhenOffSetting_ = 0;
};
