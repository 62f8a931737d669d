/*
 * Keeps a beam in step with the gun's lock and supplies the helpers that place, stretch and hide
 * it. Each frame the base class settles target and `isFire` first, then `FireLaze1` turns that
 * state into one `Fire` call per lock or a switch-off. Derived guns build their beam in `Fire` and
 * may replace `SetOffObj`.
 */
#include "guns/fire_laze.h"

#include <cmath>

#include "platform/game_object.h"

void FireLaze::RemapRefs(const engine::ObjectMap& map) {
    ParentFireCreacker::RemapRefs(map);
    map.Remap(objCartrigde);
    map.Remap(cartridge);
}

void FireLaze::Update() {
    ChooseFeature();
    CommonFireCreacker();
    FireLaze1();
}

void FireLaze::FireLaze1() {
    if (!CheckEnemy()) {
        if (cartridge && cartridge->activeSelf()) SetOffObj(cartridge.get());
        return;
    }
    if (isUpleveling) {
        isLaze = false;
        if (cartridge) SwitchOff();
        return;
    }
    if (isFire) {
        // `isLaze` is the latch that keeps `Fire` from running each frame; it is cleared when an
        // upgrade or a loss of `isFire` ends the lock.
        if (isLaze) return;
        isLaze = true;
        Fire();
        return;
    }
    if (!cartridge) return;
    isLaze = false;
    SwitchOff();
}

void FireLaze::SwitchOff() {
    OnOffAnimationGun("Off");
    SetOffObj(cartridge.get());
}

engine::GameObject* FireLaze::TakeBeam() {
    // The beam is the template object itself and not a copy, so a gun has one beam and reuses it.
    cartridge = objCartrigde.get();
    return cartridge.get();
}

bool FireLaze::LockHolds() const {
    const engine::GameObject* target = targetToFire.get();
    return isFire && target && gameObject()->activeInHierarchy() && target->activeInHierarchy();
}

void FireLaze::RotationObj(engine::GameObject*, engine::GameObject* obj) {
    if (!cartridge || !obj) return;
    // As a child of the barrel the beam turns with it; the rotation is set after that to line both
    // up.
    cartridge->SetParent(obj);
    cartridge->SetRotation(obj->rotation());
}

void FireLaze::ScaleToTarget(engine::GameObject* origin, engine::GameObject* target) {
    if (!origin || !target || !CheckEnemy()) return;
    const float length = engine::Vector3::Distance2D(origin->position(), target->position());
    // The y scale is distance over the beam's unscaled height: 6 units with a height of 2 gives 3.
    origin->SetLocalScale({origin->localScale().x, length / heightCartrigde, 0});
}

void FireLaze::RotationScaleFlowTarget(engine::GameObject* origin, engine::GameObject* target) {
    if (!origin || !target || !CheckEnemy()) return;
    const engine::Vector3 from = origin->position(), to = target->position();
    origin->SetRotation(std::atan2(to.y - from.y, to.x - from.x) / engine::kDegToRad - 90);
    ScaleToTarget(origin, target);
}

void FireLaze::SetOnChileObj(engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(true);
    for (auto* child : obj->children()) child->SetActive(true);
}

void FireLaze::SetOffObj(engine::GameObject* obj) {
    if (!obj) return;
    for (auto* child : obj->children()) child->SetActive(false);
    obj->SetActive(false);
}
