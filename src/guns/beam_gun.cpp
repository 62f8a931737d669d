/*
 * Drives a beam gun each frame: feature choice and common gun work run first, then FireLaser1
 * switches the beam by the enemy check, isUpgrading and isFire. While isLaser is set the beam
 * counts as started, so Fire is not repeated every frame. The geometry helpers attach, stretch and
 * turn the beam.
 */
#include "guns/beam_gun.h"

#include <cmath>

#include "platform/game_object.h"

void BeamGun::RemapRefs(const engine::ObjectMap& map) {
    Gun::RemapRefs(map);
    map.Remap(beamTemplate);
    map.Remap(currentBeam);
}

void BeamGun::Update() {
    ChooseFeature();
    CommonGunUpdate();
    FireLaser1();
}

void BeamGun::FireLaser1() {
    if (!CheckEnemy()) {
        if (currentBeam && currentBeam->activeSelf()) SetOffObj(currentBeam.get());
        return;
    }
    // An upgrade clears isLaser, so a gun still locked on afterwards fires its beam anew.
    if (isUpgrading) {
        isLaser = false;
        if (currentBeam) SwitchOff();
        return;
    }
    if (isFire) {
        if (isLaser) return;
        isLaser = true;
        Fire();
        return;
    }
    if (!currentBeam) return;
    isLaser = false;
    SwitchOff();
}

void BeamGun::SwitchOff() {
    OnOffAnimationGun("Off");
    SetOffObj(currentBeam.get());
}

// Hands out the template object itself, not a copy; null if no template is set.
engine::GameObject* BeamGun::TakeBeam() {
    currentBeam = beamTemplate.get();
    return currentBeam.get();
}

bool BeamGun::LockHolds() const {
    const engine::GameObject* target = targetToFire.get();
    return isFire && target && gameObject()->activeInHierarchy() && target->activeInHierarchy();
}

void BeamGun::RotationObj(engine::GameObject*, engine::GameObject* obj) {
    if (!currentBeam || !obj) return;
    currentBeam->SetParent(obj);
    currentBeam->SetRotation(obj->rotation());
}

// A distance of 6 with beamHeight 2 gives a y scale of 3; the x scale is kept.
void BeamGun::ScaleToTarget(engine::GameObject* origin, engine::GameObject* target) {
    if (!origin || !target || !CheckEnemy()) return;
    const float length = engine::Vector3::Distance2D(origin->position(), target->position());
    origin->SetLocalScale({origin->localScale().x, length / beamHeight, 0});
}

void BeamGun::RotationScaleFlowTarget(engine::GameObject* origin, engine::GameObject* target) {
    if (!origin || !target || !CheckEnemy()) return;
    const engine::Vector3 from = origin->position(), to = target->position();
    // Subtracting 90 makes zero rotation mean straight up: a target directly above gives 90 - 90 =
    // 0.
    origin->SetRotation(std::atan2(to.y - from.y, to.x - from.x) / engine::kDegToRad - 90);
    ScaleToTarget(origin, target);
}

void BeamGun::SetOnChildObj(engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(true);
    for (auto* child : obj->children()) child->SetActive(true);
}

void BeamGun::SetOffObj(engine::GameObject* obj) {
    if (!obj) return;
    for (auto* child : obj->children()) child->SetActive(false);
    obj->SetActive(false);
}
