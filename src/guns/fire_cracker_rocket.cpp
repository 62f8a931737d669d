#include "guns/fire_cracker_rocket.h"

#include "guns/cartrigde_rocket.h"
#include "progress/game_data.h"

void FireCrackerRocket::RemapRefs(const engine::ObjectMap& map) {
    FireStraight::RemapRefs(map);
    for (auto& rocket : cartrigdeObject) map.Remap(rocket);
    map.Remap(cartridge);
}

void FireCrackerRocket::InforUpdate() { FillTablesFromRoster(indexFC); }

void FireCrackerRocket::Start() {
    InforUpdate();
    ParentFireCreacker::Start();
}

void FireCrackerRocket::OnMouseDown() {
    ParentFireCreacker::OnMouseDown();
    GameData::indexChooseFC = indexFC;
}

// The first rocket at rest among all but the last; when all of those fly, the last one, even in
// flight (it is then sent at the new target).
engine::GameObject* FireCrackerRocket::NextRocket() const {
    if (cartrigdeObject.empty()) return nullptr;
    for (std::size_t i = 0; i + 1 < cartrigdeObject.size(); ++i)
        if (cartrigdeObject[i] && !cartrigdeObject[i]->activeSelf()) return cartrigdeObject[i].get();
    return cartrigdeObject.back().get();
}

void FireCrackerRocket::Fire() {
    FireStraight::Fire();
    if (!CheckEnemy()) {
        OnOffAnimationGun("Off");
        return;
    }
    engine::GameObject* rocket = NextRocket();
    auto* flight = rocket ? rocket->GetComponent<CartrigdeRocket>() : nullptr;
    if (!flight) return;
    cartridge = rocket;
    flight->damage = damagePerLevel[static_cast<std::size_t>(levelIndex)];
    flight->targetObject = targetToFire.get();
    flight->speedMove = speedMoveCartrigde;
    rocket->SetActive(true);
}
