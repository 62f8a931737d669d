/*
 * Runs a match headless and hands control to the caller after each frame. The bot is asked just
 * before a frame, and only while a game controller exists and useBot agrees; `after` then sees the
 * finished frame and may end the run.
 */
#include "bots/match_frames.h"

#include <filesystem>

#include "match/game_controller.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "progress/game_data.h"
#include "scenes/game_scenes.h"
#include "scenes/outside_services.h"

namespace {

// Releases the store however the run ends.
struct StoreInUse {
    explicit StoreInUse(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        engine::PlayerPrefs::Use(engine::SqliteSettingsStore::Open(folder / engine::SqliteSettingsStore::kFileName));
    }
    ~StoreInUse() { engine::PlayerPrefs::Use(nullptr); }
    // A copy's destructor would release the store while the original still needs it.
    StoreInUse(const StoreInUse&) = delete;
    StoreInUse& operator=(const StoreInUse&) = delete;
};

}  // namespace

void RunMatchFrames(const MatchOptions& options, MatchBot& bot, const std::function<bool(MatchFrame&)>& after,
                    const std::function<bool()>& useBot) {
    // Declared before the runner, so it is destroyed after it and the scenes are torn down with
    // the store still in place.
    StoreInUse store(options.dataDir);
    const GameContent content = LoadGameContent(options.contentDir);
    const OutsideServices services(content.remoteConfig, options.remoteConfig, options.ads);
    GameData::xGcoin = 1;
    GameData::SetLevelMap(options.difficulty);
    engine::PlayerPrefs::SetInt("Map", options.map);
    engine::HeadlessRunner run(engine::EngineConfig{options.seed});
    RegisterGameScenes(run.engine(), content);
    run.engine().scenes().LoadNow("Start");
    double matchStart = -1;
    // Game time stands still at the end of a match and while it is paused; frames are bounded too.
    const auto maxFrames = static_cast<std::uint64_t>(options.maxSeconds / run.frameTime()) * 2;
    // The frame bound ends a run whose game time has stopped: 10 seconds at 1/60 allow 600 * 2 =
    // 1200 frames.
    while (run.engine().gameTime() < options.maxSeconds && run.engine().frameCount() < maxFrames) {
        const bool inMatch = GameController::instance != nullptr;
        // Taken before the frame runs, so the first match frame already reports the time it
        // advanced.
        if (inMatch && matchStart < 0) matchStart = run.engine().gameTime();
        if (inMatch && useBot()) bot.BeforeFrame(run);
        run.RunFrame();
        MatchFrame frame{run, matchStart < 0 ? -1 : run.engine().gameTime() - matchStart, MatchDecided()};
        if (!after(frame)) return;
    }
}
