/*
 * Counts a match's kills and reads its other figures off the running game into a MatchResult.
 * AfterFrame subscribes to the kill events once and takes a single snapshot when the match is
 * decided. Read hands out that snapshot, or live figures before it exists, and adds the kills,
 * lessons, game time, frames and state hash as they stand at the call.
 */
#include "bots/match_tally.h"

#include "gameplay_ui/event_dispatcher.h"
#include "items/item_uses.h"
#include "match/game_controller.h"
#include "replay/state_hash.h"
#include "tutorial/tutorial.h"

bool MatchDecided() {
    const GameController* game = GameController::instance.get();
    // This panel marks the end for a win as well as a loss; ReadGame tells them apart by the
    // health left.
    return game && GameController::isEndGame && game->youLose && game->youLose->activeSelf();
}

void MatchTally::AfterFrame() {
    if (!listening_ && EventDispatcher::instance) {
        EventDispatcher::instance->RegisterListener(EventID::Achievement, "kills", [this](const EventParam& p) {
            if (std::get_if<QuestKind>(&p) && std::get<QuestKind>(p) == QuestKind::KillEnemy) ++kills_;
        });
        listening_ = true;
    }
    if (decided_ || !MatchDecided()) return;
    // Set before ReadGame runs, since ReadGame reports "timeout" and no stars while this is false.
    decided_ = true;
    ended_ = ReadGame();
}

MatchResult MatchTally::ReadGame() const {
    MatchResult r;
    r.result = "timeout";
    if (const GameController* game = GameController::instance.get()) {
        const bool won = decided_ && game->health > 0;
        if (decided_) r.result = won ? "win" : "lose";
        r.stars = won ? GameController::StarsFor(game->health, game->healthDefault) : 0;
        r.health = game->health;
        r.healthDefault = game->healthDefault;
        r.wave = game->wave;
        r.waves = game->numberWavesInMap;
        r.moneyTotal = game->GetMoneyTotal();
        r.money = game->GetMoney();
    }
    r.itemsUsed = ItemUses::spent;
    r.itemsGiven = ItemUses::given;
    return r;
}

MatchResult MatchTally::Read(const engine::Engine& engine) const {
    MatchResult r = decided_ ? ended_ : ReadGame();
    r.kills = kills_;
    r.tutorialLessons = Tutorial::lessonsCompleted;
    r.gameSeconds = engine.gameTime();
    r.frames = engine.frameCount();
    r.stateHash = MatchStateHash();
    return r;
}
