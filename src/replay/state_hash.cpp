/*
 * Feeds the state of the running match into one FnvHash: engine counters first, then the
 * controller's figures, then enemies and guns in the child order of their parent objects. The hash
 * depends on the order of the Add calls as well as on the values. Adding, dropping or reordering a
 * field therefore changes the results, and hashes stored earlier no longer compare.
 */
#include "replay/state_hash.h"

#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "match/enemy.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/engine.h"
#include "replay/fnv_hash.h"

namespace {

void AddPose(FnvHash& h, const engine::GameObject& object) {
    const engine::Vector3 p = object.position();
    h.Add(p.x);
    h.Add(p.y);
    h.Add(object.rotation());
}

void AddGame(FnvHash& h, const GameController& game) {
    for (const int value : {game.money, game.moneyTotal, game.health, game.healthDefault, game.wave, game.numberWavesInMap})
        h.Add(value);
    h.Add(GameController::isEndGame);
}

void AddEnemies(FnvHash& h, const engine::GameObject& field) {
    for (const engine::GameObject* object : field.children()) {
        const Enemy* enemy = object->GetComponent<Enemy>();
        // Inactive children add nothing, so objects that are switched off but still parented to
        // the field do not affect the hash.
        if (!enemy || !object->activeSelf()) continue;
        h.AddText(object->name());
        AddPose(h, *object);
        h.Add(enemy->hitPoints);
        h.Add(enemy->speedMove);
        h.Add(enemy->index);
        h.Add(object->layer);
    }
}

void AddGuns(FnvHash& h, const engine::GameObject& guns) {
    for (const engine::GameObject* object : guns.children()) {
        const Gun* gun = object->GetComponent<Gun>();
        if (!gun || !object->activeSelf()) continue;
        h.AddText(gun->name);
        AddPose(h, *object);
        for (const int value : {gun->levelIndex, gun->hellFire, gun->moneyUpLevel, gun->priceSell}) h.Add(value);
        h.Add(gun->isUpgrading);
        h.Add(gun->isHellFiring);
    }
}

}  // namespace

std::string MatchStateHash() {
    const engine::Engine* engine = engine::Engine::Current();
    // Sixteen zeros keep the length of a real digest, so callers can treat both alike.
    if (!engine || !GameController::instance) return std::string(16, '0');
    FnvHash h;
    h.Add(engine->frameCount());
    h.Add(static_cast<std::uint64_t>(engine->objectCount()));
    h.Add(engine->timeScale());
    AddGame(h, *GameController::instance);
    // Without a scheduler or an enemy field this part is left out, and the hash is still made from
    // the rest.
    if (const WaveScheduler* waves = WaveScheduler::instance.get(); waves && waves->enemyObjects)
        AddEnemies(h, *waves->enemyObjects);
    if (const MatchInput* buttons = MatchInput::instance.get(); buttons && buttons->objectGunParent)
        AddGuns(h, *buttons->objectGunParent);
    return h.Hex();
}
