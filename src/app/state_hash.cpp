/*
 * Boils the running match down to one short text, so that two runs can be compared. MatchStateHash
 * feeds one FnvHash with the engine's counters, then the game's figures, the enemies and the guns.
 * The hash depends on the order of what is added, so changing the fields or their order makes
 * hashes differ from those stored before.
 */
#include "app/state_hash.h"

#include "app/fnv_hash.h"
#include "gameplay_ui/button_game.h"
#include "guns/parent_fire_creacker.h"
#include "match/enemy.h"
#include "match/enemy_move_controller.h"
#include "match/game_controller.h"
#include "platform/engine.h"

namespace {

// Only x and y count; a change in z alone leaves the hash as it was.
void AddPose(FnvHash& h, const engine::GameObject& object) {
    const engine::Vector3 p = object.position();
    h.Add(p.x);
    h.Add(p.y);
    h.Add(object.rotation());
}

void AddGame(FnvHash& h, const GameController& game) {
    for (const int value : {game.money, game.moneyTotal, game.helth, game.helthDefault, game.wave, game.numberMaveInMap})
        h.Add(value);
    h.Add(GameController::isEndGame);
}

void AddEnemies(FnvHash& h, const engine::GameObject& field) {
    for (const engine::GameObject* object : field.children()) {
        const Enemy* enemy = object->GetComponent<Enemy>();
        // Inactive children and those without an Enemy add nothing. The others are added in child
        // order, so the same enemies in another order give another hash.
        if (!enemy || !object->activeSelf()) continue;
        h.AddText(object->name());
        AddPose(h, *object);
        h.Add(enemy->heart);
        h.Add(enemy->speedMove);
        h.Add(enemy->index);
        h.Add(object->layer);
    }
}

void AddGuns(FnvHash& h, const engine::GameObject& guns) {
    for (const engine::GameObject* object : guns.children()) {
        const ParentFireCreacker* gun = object->GetComponent<ParentFireCreacker>();
        if (!gun || !object->activeSelf()) continue;
        h.AddText(gun->name);
        AddPose(h, *object);
        for (const int value : {gun->levelIndex, gun->hellFire, gun->moneyUpLevel, gun->priceSell}) h.Add(value);
        h.Add(gun->isUpleveling);
        h.Add(gun->isHellFiring);
    }
}

}  // namespace

std::string MatchStateHash() {
    const engine::Engine* engine = engine::Engine::Current();
    // Without an engine or a game there is nothing to hash, and sixteen zeros stand for that.
    if (!engine || !GameController::instan) return std::string(16, '0');
    FnvHash h;
    h.Add(engine->frameCount());
    h.Add(static_cast<std::uint64_t>(engine->objectCount()));
    h.Add(engine->timeScale());
    AddGame(h, *GameController::instan);
    // A missing parent object adds nothing, just like one without active children; the same goes
    // for the guns below.
    if (const EnemyMoveController* waves = EnemyMoveController::instan.get(); waves && waves->enemyObjects)
        AddEnemies(h, *waves->enemyObjects);
    if (const ButtonGame* buttons = ButtonGame::instan.get(); buttons && buttons->objectFireCreackerParent)
        AddGuns(h, *buttons->objectFireCreackerParent);
    return h.Hex();
}
