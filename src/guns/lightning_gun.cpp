/*
 * Deals chained damage on a 0.05 s tick. Fire takes the beam, starts the sound and schedules
 * FireRepeat, which pulls the bolts out of the beam once, hits the locked target through MainBolt
 * and then searches for neighbours to fork to. A hit can end the lock, so targetToFire is tested
 * again after damage before it is used. PutBack returns bolts to the beam: the forks before they
 * are redrawn, all slots when the lock ends.
 */
#include "guns/lightning_gun.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "match/enemy.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "progress/game_data.h"

namespace {
constexpr float kTick = 0.05f;
// Less than this counts as dead, so a rounding remainder such as 0.004 hit points draws no fork.
constexpr float kAliveHitPoints = 0.01f;
}  // namespace

void LightningGun::RemapRefs(const engine::ObjectMap& map) {
    BeamGun::RemapRefs(map);
    for (auto& bolt : rayLight) map.Remap(bolt);
}

void LightningGun::RefreshTables() { FillTablesFromRoster(indexGun); }

void LightningGun::Start() {
    RefreshTables();
    Gun::Start();
}

void LightningGun::OnMouseDown() {
    Gun::OnMouseDown();
    GameData::indexChooseGun = indexGun;
}

void LightningGun::Fire() {
    // SearchForks filters its circle by this mask, so it is set before the tick is scheduled.
    layerEnemy = engine::LayerMask::GetMask("Enemy");
    BeamGun::Fire();
    engine::GameObject* beam = TakeBeam();
    if (!beam) return;
    beam->SetActive(true);
    RotationObj(nullptr, barrel());
    CallLightLoop();
    // One tick per lock: a quick re-lock would otherwise leave the old tick beside the new one.
    CancelInvoke(&LightningGun::FireRepeat);
    InvokeRepeating(&LightningGun::FireRepeat, 0, kTick);
}

// The bolts are the beam's children by their first order; taking them all at once keeps each
// slot on its own bolt, however often they are detached and put back.
void LightningGun::TakeBolts() {
    boltsTaken_ = true;
    engine::GameObject* beam = currentBeam.get();
    for (int k = 0; k < kBolts && k < beam->childCount(); ++k) rayLight[static_cast<std::size_t>(k)] = beam->GetChild(k);
    // Slot 0 leaves the beam only after the loop, because detaching it earlier would shift the
    // child indices still being read. Its local position is zeroed while it has its parent, which
    // puts it at the beam's origin, not the world's.
    if (rayLight[0]) {
        rayLight[0]->SetLocalPosition({});
        rayLight[0]->SetParent(nullptr);
    }
}

void LightningGun::FireRepeat() {
    if (!LockHolds() || !currentBeam) {
        StopBolts();
        return;
    }
    if (!boltsTaken_) TakeBolts();
    MainBolt();
}

void LightningGun::MainBolt() {
    engine::GameObject* bolt = rayLight[0].get();
    if (bolt) {
        RotationScaleFlowTarget(bolt, targetToFire.get());
        bolt->SetActive(true);
    }
    LoseHitPointsTarget(damagePerLevel[static_cast<std::size_t>(levelIndex)], targetToFire.get());
    if (!targetToFire) {
        StopBolts();
        return;
    }
    SearchForks();
}

void LightningGun::SearchForks() {
    listEnemy.clear();
    engine::GameObject* target = targetToFire.get();
    // One search list for every gun: the guns search one at a time.
    static std::vector<engine::Collider2D*> found;
    engine::Engine::Get().physics().OverlapCircleAll(
        target->position(), boltForkRadius[static_cast<std::size_t>(levelIndex)], layerEnemy, found);
    listEnemy.assign(found.begin(), found.end());
    // The target normally lies in its own circle, so a single hit means no neighbour.
    if (listEnemy.size() <= 1) {
        ClearForks();
        return;
    }
    std::erase_if(listEnemy, [target](const engine::Ref<engine::Collider2D>& c) {
        return c && c->gameObject() == target;
    });
    RunForks();
}

// Reads targetToFire untested, so callers check the lock first; the || in RunForks does so by its
// order. Reach is measured from the target, not from the gun.
bool LightningGun::ForkFails(const engine::GameObject* candidate) const {
    if (!candidate || !candidate->activeInHierarchy()) return true;
    const Enemy* enemy = candidate->GetComponent<Enemy>();
    if (!enemy || enemy->hitPoints < kAliveHitPoints) return true;
    return engine::Vector3::Distance2D(candidate->position(), targetToFire->position()) > kForkReach;
}

void LightningGun::RunForks() {
    if (!targetToFire) {
        StopBolts();
        return;
    }
    if (listEnemy.empty()) {
        ClearForks();
        return;
    }
    // Forks of the last tick are hidden first; otherwise a drop from four forks to two would leave
    // two old bolts hanging.
    for (int k = 1; k < kBolts; ++k) PutBack(k);
    // The count includes the main bolt in slot 0: a value of 4 allows forks in slots 1 to 3 at
    // most. It must not exceed kBolts, since k indexes rayLight.
    const int bolts = boltsEachLevel[static_cast<std::size_t>(levelIndex)];
    for (int k = 1; k < bolts && k < static_cast<int>(listEnemy.size()); ++k) {
        engine::GameObject* bolt = rayLight[static_cast<std::size_t>(k)].get();
        if (!targetToFire) {
            StopBolts();
            return;
        }
        const auto& collider = listEnemy[static_cast<std::size_t>(k - 1)];
        engine::GameObject* candidate = collider ? collider->gameObject() : nullptr;
        if (ForkFails(candidate)) {
            // One failing candidate ends this tick's forking and hides the forks already drawn;
            // the next tick searches afresh.
            ClearForks();
            return;
        }
        if (bolt) {
            bolt->SetPosition(targetToFire->position());
            RotationScaleFlowTarget(bolt, candidate);
            bolt->SetActive(true);
        }
        LoseHitPointsTarget(damagePerLevel[static_cast<std::size_t>(levelIndex)], candidate);
        if (!targetToFire || ForkFails(candidate)) {
            ClearForks();
            return;
        }
    }
}

void LightningGun::PutBack(int slot) {
    engine::GameObject* bolt = rayLight[static_cast<std::size_t>(slot)].get();
    if (!bolt || !currentBeam) return;
    // Parent first, so that zero means the beam's origin.
    bolt->SetParent(currentBeam.get());
    bolt->SetLocalPosition({});
    bolt->SetActive(false);
}

void LightningGun::StopBolts() {
    StopLightLoop();
    OnOffAnimationGun("Off");
    for (int k = 0; k < kBolts; ++k) PutBack(k);
    CancelInvoke(&LightningGun::FireRepeat);
}

void LightningGun::ClearForks() {
    for (int k = 1; k < kBolts; ++k) PutBack(k);
    listEnemy.clear();
}

void LightningGun::CallLightLoop() {
    if (SoundManager::instance) SoundManager::instance->PlayLightLoop(clipFire, gunIndex);
}

void LightningGun::StopLightLoop() {
    if (SoundManager::instance) SoundManager::instance->StopLightLoop(clipFire, gunIndex);
}
