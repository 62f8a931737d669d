/*
 * Plays one match without a window and gathers its figures. PlayMatch installs the settings store,
 * loads the content, sets map and difficulty, and then alternates the bot and the engine's frames
 * until the match is decided or its game time runs out. The settings are in place before the Start
 * scene loads, and the store is let go only after the final coins are read.
 */
#include "app/match_session.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "gameplay_ui/event_dispatcher.h"
#include "match/enemy_move_controller.h"
#include "match/game_controller.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "progress/game_data.h"
#include "progress/save_item.h"
#include "scenes/game_scenes.h"

namespace {

// Indexed by the numeric value of EnumLevelMap, so the order must follow the enum's, and a value
// above 2 would read past the end.
constexpr const char* kDifficultyNames[] = {"normal", "hard", "veryHard"};

// The end flag alone is not enough: the youLose object must also be showing. It counts for a won
// match too, since Read tells a win from a loss by helth.
bool Decided() {
    const GameController* game = GameController::instan.get();
    return game && GameController::isEndGame && game->youLose && game->youLose->activeSelf();
}

// Stars are given for a win only: an undecided match with helth left is a "timeout" with 0 stars,
// and a decided one with helth 0 is a "lose".
MatchResult Read(const GameController& game, bool decided) {
    MatchResult r;
    const bool won = decided && game.helth > 0;
    r.result = !decided ? "timeout" : won ? "win" : "lose";
    r.stars = won ? GameController::StarsFor(game.helth, game.helthDefault) : 0;
    r.helth = game.helth;
    r.helthDefault = game.helthDefault;
    r.wave = game.wave;
    r.waves = game.numberMaveInMap;
    r.moneyTotal = game.GetMoneyTotal();
    r.money = game.GetMoney();
    return r;
}

}  // namespace

MatchResult PlayMatch(const MatchOptions& options, MatchBot& bot) {
    const auto wallStart = std::chrono::steady_clock::now();
    std::filesystem::create_directories(options.dataDir);
    engine::PlayerPrefs::Use(engine::SqliteSettingsStore::Open(options.dataDir / engine::SqliteSettingsStore::kFileName));
    const GameContent content = LoadGameContent(options.contentDir);
    GameData::xGcoin = 1;
    GameData::SetLevelMap(options.difficulty);
    engine::PlayerPrefs::SetInt("Map", options.map);
    const int gcoinBefore = SaveItem::GetCoin();

    // The listener below holds this by reference, so it is declared outside the block and outlives
    // the engine.
    int kills = 0;
    MatchResult result;
    {
        engine::HeadlessRunner run(engine::EngineConfig{options.seed});
        RegisterGameScenes(run.engine(), content);
        run.engine().scenes().LoadNow("Start");
        bool listening = false;
        bool decided = false;
        // The clock is tested before a frame, so the last frame may end slightly past maxSeconds.
        while (!decided && run.engine().gameTime() < options.maxSeconds) {
            // The dispatcher may not exist yet, so this is tried before each frame until it does;
            // the flag keeps a second listener from counting every kill twice.
            if (!listening && EventDispatcher::Instance) {
                EventDispatcher::Instance->RegisterListener(EventID::Achie, "kills", [&kills](const EventParam& p) {
                    if (std::get_if<TypeAchie>(&p) && std::get<TypeAchie>(p) == TypeAchie::KillEnemy) ++kills;
                });
                listening = true;
            }
            if (GameController::instan) bot.BeforeFrame(run);
            run.RunFrame();
            decided = Decided();
        }
        if (GameController::instan) result = Read(*GameController::instan, decided);
        result.gameSeconds = run.engine().gameTime();
        result.frames = run.engine().frameCount();
    }
    result.kills = kills;
    result.gcoinBefore = gcoinBefore;
    // Read after the block has destroyed the engine, but while the store is still installed.
    result.gcoinAfter = SaveItem::GetCoin();
    engine::PlayerPrefs::Use(nullptr);
    result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

// The ordered JSON type keeps the keys in the order they are added here. The state hash is left
// out; the replay command adds it to its own output.
std::string MatchResultJson(const MatchOptions& o, const MatchResult& r) {
    nlohmann::ordered_json j;
    j["map"] = o.map;
    j["difficulty"] = kDifficultyNames[static_cast<int>(o.difficulty)];
    j["seed"] = o.seed;
    j["bot"] = o.bot;
    j["result"] = r.result;
    j["stars"] = r.stars;
    j["helth"] = r.helth;
    j["helthDefault"] = r.helthDefault;
    j["wave"] = r.wave;
    j["waves"] = r.waves;
    j["kills"] = r.kills;
    j["moneyTotal"] = r.moneyTotal;
    j["money"] = r.money;
    j["gcoinBefore"] = r.gcoinBefore;
    j["gcoinAfter"] = r.gcoinAfter;
    // Rounded to three decimals: 12.34567 becomes 12346 and then 12.346. wallMs keeps one.
    j["gameSeconds"] = std::round(r.gameSeconds * 1000) / 1000;
    j["frames"] = r.frames;
    j["wallMs"] = std::round(r.wallMs * 10) / 10;
    return j.dump();
}
