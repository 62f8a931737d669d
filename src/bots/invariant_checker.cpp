/*
 * Looks over the running match after each frame and returns the first fault as text with the frame
 * number in front. The checks run from cheap to costly, and each later one is skipped once a fault
 * is found. Those on the game, enemies, guns and tree only read the present state. CheckItems also
 * compares it with the counts it stored on its previous call, so it has to run every frame for its
 * differences to cover just one.
 */
#include "bots/invariant_checker.h"

#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "items/item_uses.h"
#include "match/enemy.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/engine.h"
#include "progress/inventory.h"
#include <cstdio>

namespace {

// Drops trailing zeros, so 2.5 prints as 2.5 and not as 2.500000.
std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// A dead enemy is judged by its layer alone; the path and health rules below hold only for living
// ones.
std::optional<std::string> CheckEnemy(const engine::GameObject& object, const Enemy& enemy) {
    const std::string who = "enemy \"" + object.name() + "\"";
    if (enemy.isDead()) {
        if (object.layer == Enemy::kLayerEnemy) return who + " is dead but still on the enemy layer";
        return std::nullopt;
    }
    // The index counts from 0, so a path of 5 points allows 0 to 4.
    if (enemy.index < 0 || enemy.index >= enemy.pointCount())
        return who + " is at point " + std::to_string(enemy.index) + " of a path of " + std::to_string(enemy.pointCount());
    // Written as a negated comparison so that a health of NaN, which is not greater than 0, is
    // reported too.
    if (!(enemy.hitPoints > 0) || enemy.hitPoints > enemy.hitPointsMax)
        return who + " has health " + Num(enemy.hitPoints) + " outside (0, " + Num(enemy.hitPointsMax) + "]";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> InvariantChecker::AfterFrame() {
    // Without a game controller there is no match to check, and the stored item counts stay as
    // they are.
    if (!GameController::instance) return std::nullopt;
    auto fault = CheckGame();
    if (!fault) fault = CheckEnemies();
    if (!fault) fault = CheckGuns();
    if (!fault) fault = CheckItems();
    const engine::Engine& engine = engine::Engine::Get();
    // With kTreeEvery at 30 this runs on frames 30, 60, 90 and so on. The loop still goes over the
    // remaining roots after a fault but no longer walks them, so the first one is kept.
    if (engine.frameCount() % kTreeEvery == 0)
        for (const engine::GameObject* root : engine.Roots())
            if (!fault) fault = CheckTree(*root);
    if (!fault) return std::nullopt;
    return "frame " + std::to_string(engine::Engine::Get().frameCount()) + ": " + *fault;
}

std::optional<std::string> InvariantChecker::CheckGame() const {
    const GameController& game = *GameController::instance;
    if (game.money < 0) return "cash is " + std::to_string(game.money);
    if (game.health < 0) return "health is " + std::to_string(game.health);
    // A wave count of 0 gives no range to check against, so the wave is left alone then.
    if (game.numberWavesInMap > 0 && (game.wave < 1 || game.wave > game.numberWavesInMap))
        return "wave " + std::to_string(game.wave) + " of " + std::to_string(game.numberWavesInMap);
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::CheckEnemies() const {
    const WaveScheduler* waves = WaveScheduler::instance.get();
    if (!waves || !waves->enemyObjects) return std::nullopt;
    for (const engine::GameObject* object : waves->enemyObjects->children()) {
        const Enemy* enemy = object->GetComponent<Enemy>();
        // Set out (a path) and started (its start health is set the frame after it is released).
        if (!enemy || !object->activeInHierarchy() || !enemy->walkPath() || enemy->hitPointsMax <= 0) continue;
        if (auto fault = CheckEnemy(*object, *enemy)) return fault;
    }
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::CheckGuns() const {
    const MatchInput* buttons = MatchInput::instance.get();
    if (!buttons || !buttons->objectGunParent) return std::nullopt;
    for (const engine::GameObject* object : buttons->objectGunParent->children()) {
        const Gun* gun = object->GetComponent<Gun>();
        // Levels count from 0, so the highest one allowed is kGunLevels - 1.
        if (gun && (gun->levelIndex < 0 || gun->levelIndex >= kGunLevels))
            return "gun \"" + object->name() + "\" at level " + std::to_string(gun->levelIndex);
    }
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::CheckItems() {
    const GameController* game = GameController::instance.get();
    // Counts that went back mean the match scene was built anew (a restart), whatever its address.
    bool countedAnew = false;
    for (std::size_t i = 0; i < stocks_.size(); ++i)
        countedAnew = countedAnew || ItemUses::spent[i] < spent_[i] || ItemUses::given[i] < given_[i];
    // On the first call no match is stored, so this is false and the loop only takes the counts as
    // a baseline. The same happens after a restart.
    const bool sameMatch = itemsMatch_ == game && !countedAnew;
    itemsMatch_ = game;
    const bool lesson = game->mapIndex == 1;
    // Positive when the balance fell since the last call. The stored balance is replaced at once,
    // so a price is matched against this frame's drop only.
    const int gcoin = Inventory::GetCoin(), gcoinSpent = gcoin_ - gcoin;
    gcoin_ = gcoin;
    for (std::size_t i = 0; i < stocks_.size(); ++i) {
        const std::string item = "item" + std::to_string(i + 1);
        const auto button = static_cast<ItemButtons>(i);
        const int stock = Inventory::GetNumberItem(button);
        const int spent = ItemUses::spent[i], given = ItemUses::given[i];
        // Checked even when the counts are only being taken as a baseline, since a negative stock
        // is wrong in any match.
        if (stock < 0) return item + " stock is " + std::to_string(stock);
        const int used = spent - spent_[i], gifts = given - given_[i];
        // From 3 in stock, one used and one given make 3; in the lesson the use is not taken off,
        // which makes 4.
        int expected = stocks_[i] + gifts - (lesson ? 0 : used);
        // Bought in the shop over the match: the Gcoin went down by the price this frame.
        if (stock == expected + 1 && gcoinSpent == Inventory::GetItemPrice(button)) ++expected;
        // The stored counts move on before the verdict, also when a new match has begun, so the
        // next frame compares with this one. The old stock is kept for the message.
        const int before = stocks_[i];
        stocks_[i] = stock;
        spent_[i] = spent;
        given_[i] = given;
        if (sameMatch && stock != expected)
            return item + " stock went from " + std::to_string(before) + " to " + std::to_string(stock) + " with " +
                   std::to_string(used) + " used and " + std::to_string(gifts) + " given";
    }
    if (const MatchInput* buttons = MatchInput::instance.get(); buttons && (buttons->numberBombs < 0 || buttons->numberBombs > 5))
        return "the time-bomb stock is " + std::to_string(buttons->numberBombs);
    return std::nullopt;
}

// Goes depth first and checks that an object is alive before looking at its components and
// children. The first fault ends the walk.
std::optional<std::string> InvariantChecker::CheckTree(const engine::GameObject& object) const {
    if (!engine::IsAlive(object.id())) return "object \"" + object.name() + "\" is in the scene tree but not alive";
    for (const auto& component : object.components())
        if (component->gameObject() != &object) return "a component of \"" + object.name() + "\" names another owner";
    for (const engine::GameObject* child : object.children())
        if (auto fault = CheckTree(*child)) return fault;
    return std::nullopt;
}
