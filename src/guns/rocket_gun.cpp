#include "guns/rocket_gun.h"

#include "guns/rocket.h"
#include "progress/game_data.h"

void RocketGun::RemapRefs(const engine::ObjectMap& map) {
    BurstGun::RemapRefs(map);
    for (auto& rocket : projectileObject) map.Remap(rocket);
    map.Remap(cartridge);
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
    if (projectileObject.empty()) return nullptr;
    for (std::size_t i = 0; i + 1 < projectileObject.size(); ++i)
        if (projectileObject[i] && !projectileObject[i]->activeSelf()) return projectileObject[i].get();
    return projectileObject.back().get();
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
    cartridge = rocket;
    flight->damage = damagePerLevel[static_cast<std::size_t>(levelIndex)];
    flight->targetObject = targetToFire.get();
    flight->speedMove = speedMoveProjectile;
    rocket->SetActive(true);
}
