/*
 * Follows a match from outside its frame loop and sums it up. AfterFrame collects what must be
 * caught as it happens, the kills and the decision, and Read joins these with the controller's and
 * the engine's current figures.
 */
#include "app/match_tally.h"

#include "app/state_hash.h"
#include "gameplay_ui/event_dispatcher.h"
#include "match/game_controller.h"

bool MatchDecided() {
    const GameController* game = GameController::instan.get();
    return game && GameController::isEndGame && game->youLose && game->youLose->activeSelf();
}

void MatchTally::AfterFrame() {
    if (!listening_ && EventDispatcher::Instance) {
        // The listener keeps this pointer, so the tally must outlive any dispatching of events.
        EventDispatcher::Instance->RegisterListener(EventID::Achie, "kills", [this](const EventParam& p) {
            if (std::get_if<TypeAchie>(&p) && std::get<TypeAchie>(p) == TypeAchie::KillEnemy) ++kills_;
        });
        listening_ = true;
    }
    // Once true it stays true, even if the end screen is hidden again in a later frame.
    decided_ = decided_ || MatchDecided();
}

MatchResult MatchTally::Read(const engine::Engine& engine) const {
    MatchResult r;
    // This stands when the match is undecided or no controller exists; the controller's figures
    // then keep their defaults.
    r.result = "timeout";
    if (const GameController* game = GameController::instan.get()) {
        const bool won = decided_ && game->helth > 0;
        if (decided_) r.result = won ? "win" : "lose";
        r.stars = won ? GameController::StarsFor(game->helth, game->helthDefault) : 0;
        r.helth = game->helth;
        r.helthDefault = game->helthDefault;
        r.wave = game->wave;
        r.waves = game->numberMaveInMap;
        r.moneyTotal = game->GetMoneyTotal();
        r.money = game->GetMoney();
    }
    r.kills = kills_;
    r.gameSeconds = engine.gameTime();
    r.frames = engine.frameCount();
    r.stateHash = MatchStateHash();
    return r;
}
