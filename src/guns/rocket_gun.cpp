#include "guns/rocket_gun.h"

#include "guns/rocket.h"
#include "progress/game_data.h"

void RocketGun::RemapRefs(const engine::ObjectMap& map) {
    BurstGun::RemapRefs(map);
    for (auto& rocket : rocketObjects) map.Remap(rocket);
    map.Remap(currentBeam);
}

void RocketGun::RefreshTables() { FillTablesFromRoster(indexGun); }

void RocketGun::Start() {
    RefreshTables();
    Gun::Start();
}

void RocketGun::OnMouseDown() {
    Gun::OnMouseDown();
    GameData::indexChooseGun = indexGun;
}

// The first rocket at rest among all but the last; when all of those fly, the last one, even in
// flight (it is then sent at the new target).
engine::GameObject* RocketGun::NextRocket() const {
    if (rocketObjects.empty()) return nullptr;
    for (std::size_t i = 0; i + 1 < rocketObjects.size(); ++i)
        if (rocketObjects[i] && !rocketObjects[i]->activeSelf()) return rocketObjects[i].get();
    return rocketObjects.back().get();
}

void RocketGun::Fire() {
    BurstGun::Fire();
    if (!CheckEnemy()) {
        OnOffAnimationGun("Off");
        return;
    }
    engine::GameObject* rocket = NextRocket();
    auto* flight = rocket ? rocket->GetComponent<Rocket>() : nullptr;
    if (!flight) return;
    currentBeam = rocket;
    flight->damage = damagePerLevel[static_cast<std::size_t>(levelIndex)];
    flight->targetObject = targetToFire.get();
    flight->speedMove = speedMoveRocket;
    rocket->SetActive(true);
}
