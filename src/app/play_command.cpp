/*
 * Runs the game in a window. The command line becomes a PlayOptions, the folders and the display
 * are checked, and RunWindow installs the save, the shop and the notifications, loads the start
 * scene and hands a step function to the window. The same engine serves a player and a demo bot;
 * what changes is who steps it. The installed services are static and shared with the game, so the
 * save must be in use before anything reads it. With --record the frames also feed a recording,
 * which ends with the match or when the window closes.
 */
#include "app/play_command.h"

#include <SDL.h>

#include <chrono>
#include <iomanip>
#include <memory>
#include <optional>

#include "app/data_folder.h"
#include "app/desktop_flags.h"
#include "app/game_window.h"
#include "app/map_number.h"
#include "bots/match_bot.h"
#include "platform/application.h"
#include "platform/local_purchase_service.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/process_command_runner.h"
#include "platform/sqlite_settings_store.h"
#include "progress/game_data.h"
#include "replay/play_recording.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"
#include "scenes/game_scenes.h"
#include "scenes/outside_services.h"
#include "scenes/social_panels.h"
#include "platform/sdl/desktop_notifications.h"
#include "shop/purchase_confirm_panel.h"
#include "shop/purchaser.h"

namespace {

const char* kUsage =
    "usage: roadguard play [--map N] [--difficulty normal|hard|veryHard] [--data-dir DIR] [--fullscreen]\n"
    "                      [--content DIR] [--demo reference|idle] [--record FILE] [--quit-after SECONDS] [--timing]\n"
    "                      [--remote-config URL]\n"
    "The game in a window, from the start-up scene through the menu. Left mouse: touch; wheel: pinch;\n"
    "Escape or Backspace: back.\n"
    "  --map N             skips the menu: the first match opens on map N at once\n"
    "  --data-dir DIR      the save to play with (default: the player's, in $XDG_DATA_HOME/roadguard)\n"
    "  --demo BOT          a bot plays the match in the window (the window's input is not used); like\n"
    "                      --record, it opens the save's map at once\n"
    "  --record FILE       writes the replay of the first match (until it is won or lost, or the window\n"
    "                      closes) to FILE; \"roadguard replay FILE\" plays it again\n"
    "  --quit-after S      close after S seconds; --timing prints frame figures to stderr on close\n"
    "  --remote-config URL where the remote configuration is fetched from (http, https or file;\n"
    "                      default: the address in content/remote_config.json)\n";

// What the command line asked for. An empty path, an empty demo name or an unset optional means
// the flag was not given. RunPlayCommand fills in the two folders later, while an unset map or
// difficulty is left so and the saved value applies.
struct PlayOptions {
    std::optional<int> map;
    std::optional<Difficulty> difficulty;
    std::filesystem::path dataDir, contentDir, record;
    std::optional<std::string> remoteConfig;
    engine::sdl::WindowOptions window;
    std::string demo;
    bool timing = false;
};

std::optional<std::string> ParsePlay(const std::vector<std::string>& args, PlayOptions& o) {
    using desktop_flags::ParseNumber;
    // Each value handler returns whether its value is acceptable, mostly by storing it first and
    // testing it after the comma. With --map 7, ParseNumber fills m, o.map becomes 7 and the
    // result is true; when ParseNumber returns false, the && stops before o.map is touched. A
    // rejected value may stay in o, but RunPlayCommand ends on a problem and does not use it.
    return desktop_flags::Parse(
        args,
        {{"--map", [&](const std::string& v) { int m = 0; return ParseNumber(v, m) && (o.map = m, true); }},
         {"--difficulty", [&](const std::string& v) { return (o.difficulty = desktop_flags::ParseDifficulty(v)).has_value(); }},
         {"--data-dir", [&](const std::string& v) { return (o.dataDir = v, !v.empty()); }},
         {"--content", [&](const std::string& v) { return (o.contentDir = v, !v.empty()); }},
         {"--demo", [&](const std::string& v) { return (o.demo = v, MakeBot(v) != nullptr); }},
         {"--record", [&](const std::string& v) { return (o.record = v, !v.empty()); }},
         {"--remote-config", [&](const std::string& v) { return (o.remoteConfig = v, !v.empty()); }},
         {"--quit-after",
          [&](const std::string& v) { return ParseNumber(v, o.window.quitAfterSeconds) && o.window.quitAfterSeconds > 0; }}},
        {{"--fullscreen", [&] { o.window.fullscreen = true; }}, {"--timing", [&] { o.timing = true; }}});
}

// The end of the recording is seen as a change within one call: the early return covers the frames
// after it, so the message is printed once, on the frame whose AfterFrame finishes the recording.
void NoteFrame(PlayRecording& recording, const engine::Engine& engine, const std::filesystem::path& file, std::ostream& err) {
    if (recording.finished()) return;
    recording.AfterFrame(engine);
    if (recording.finished()) err << "roadguard play: the match is over; its replay is in " << file.string() << '\n';
}

void PrintTiming(std::ostream& err, const engine::sdl::WindowRunStats& s) {
    err << std::fixed << std::setprecision(2) << "roadguard play: " << s.frames << " frames, first frame after "
        << s.firstFrameMs << " ms, frame CPU mean " << s.meanFrameCpuMs << " ms, worst " << s.worstFrameCpuMs
        << " ms\n";
}

// A reminder still booked when the window closes goes to the user's service manager, which shows it
// later through "roadguard notify".
engine::ReminderHandOver::Setup ReminderHandOverSetup() {
    // The command to hand over is this program's own path followed by the word notify, so the
    // later reminder is shown by the same executable.
    return {"roadguard-reminder-", {engine::ProcessCommandRunner::ThisProgram().string(), "notify"}, {}};
}

// The match the window is about to play, as its replay records it.
MatchOptions RecordedMatch(const PlayOptions& o, std::uint32_t seed) {
    // The map falls back to the saved number, so PlayerPrefs must already be in use. With --map 5
    // this gives 5 even though RunWindow writes "Map" only afterwards; without the flag it gives
    // the saved map, or 1 when none is saved.
    MatchOptions m;
    m.map = o.map.value_or(engine::PlayerPrefs::GetInt("Map", 1));
    m.difficulty = o.difficulty.value_or(GameData::GetLevelMap());
    m.bot = o.demo.empty() ? "player" : o.demo;
    m.seed = seed;
    m.contentDir = o.contentDir;
    m.frameTime = engine::sdl::DesktopWindow::kFrameTime;
    m.maxSeconds = kMaxReplaySeconds;  // a player's match has no time limit but the replay's
    return m;
}

int RunWindow(const PlayOptions& o, Uint64 started, std::ostream& err) {
    // This comes first because the code below reads and writes the save through PlayerPrefs.
    engine::PlayerPrefs::Use(engine::SqliteSettingsStore::Open(o.dataDir / engine::SqliteSettingsStore::kFileName));
    const GameContent content = LoadGameContent(o.contentDir);
    // No script: the house ads fill as the ads record says and the player closes them. A recording
    // shows none, as its replay will not.
    const std::optional<engine::AdsAnswer> ads = o.record.empty() ? std::nullopt : std::optional(engine::AdsAnswer::nofill);
    const OutsideServices services(content.remoteConfig, o.remoteConfig, ads);
    // The window asks the player through its confirmation panel; the account lives beside the save.
    auto store = std::make_shared<engine::LocalPurchaseService>(engine::PurchaseAnswer::Ask, o.dataDir / "purchases.account");
    // With no panel in the scene there is nobody to ask, so the purchase is answered with false at
    // once instead of being left without an answer.
    store->SetAsker([](const std::string& productId, std::function<void(bool)> answer) {
        if (PurchaseConfirmPanel::instance) {
            PurchaseConfirmPanel::instance->Ask(productId, std::move(answer));
        } else {
            answer(false);
        }
    });
    Purchaser::UseService(store);
    const LocalSocialServices social(o.dataDir, content.services);
    engine::NotificationService::Use(engine::sdl::DesktopNotifications::Connect(
        std::make_shared<engine::ProcessCommandRunner>(), ReminderHandOverSetup()));
    // The same seed goes to the recording and to the engine; with two different ones a replay
    // would not repeat the match that was played.
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    std::optional<PlayRecording> recording;  // outlives the engine's run, as its tally must
    if (!o.record.empty()) recording.emplace(o.record, RecordedMatch(o, seed));
    // These writes come after the recording is built, so its constructor meets the save as it was
    // before them. They must come before the start scene loads, since a straight start opens the
    // stored map.
    if (o.difficulty) GameData::SetLevelMap(*o.difficulty);
    if (o.map) engine::PlayerPrefs::SetInt("Map", *o.map);
    // The demo bot drives a scripted runner; a person drives the engine through the window.
    engine::HeadlessRunner run(engine::EngineConfig{seed}, engine::sdl::DesktopWindow::kFrameTime);
    // The engine is the runner's in both cases, so the scenes and the window are set up once,
    // whoever drives.
    engine::Engine& engine = run.engine();
    // The runner reports the input of the frames it plays itself, which is the demo's path. A
    // player's frames do not go through RunFrame, so the step below calls BeforeFrame for them;
    // doing both on one path would record a frame twice.
    if (recording)
        run.SetInputObserver([&](std::uint64_t frame, const engine::InputState& input) { recording->BeforeFrame(frame, input); });
    // A map asked for by number, a demo and a recording open the match at once (replays start there
    // too); otherwise the game starts at the menu.
    const bool straightToMatch = o.map || !o.demo.empty() || !o.record.empty();
    RegisterGameScenes(engine, content, straightToMatch ? FirstMenuVisit::GoToStoredMap : FirstMenuVisit::ShowMenu);
    engine.scenes().LoadNow("Start");
    engine::sdl::WindowOptions options = o.window;
    // The counter was read on entry to the command, so a time measured from it takes in opening
    // the save and loading the content.
    options.startCounter = started;
    GameWindow window(options, engine, err);
    const auto bot = o.demo.empty() ? nullptr : MakeBot(o.demo);
    // Plays one frame and returns false once the game has asked to quit. On either path the
    // recording gets BeforeFrame, then the frame runs, then NoteFrame looks at the result; a
    // change to one branch must keep that order.
    const auto step = [&](engine::Engine& e, const engine::InputState& input) {
        if (bot) {
            bot->BeforeFrame(run);
            run.RunFrame();
        } else {
            if (recording) recording->BeforeFrame(e.frameCount(), input);
            engine::sdl::DesktopWindow::StepEngine(e, input);
        }
        if (recording) NoteFrame(*recording, e, o.record, err);
        return !engine::Application::quitRequested();
    };
    // A pause comes from the window and is not part of a frame's input, so it is recorded
    // separately with the frame count at which it arrived.
    const auto pause = [&](bool paused) {
        if (recording) recording->OnApplicationPause(engine.frameCount(), paused);
    };
    const auto stats = window.Run(step, pause);
    if (o.timing) PrintTiming(err, stats);
    // A recording that finished with its match needs nothing more. This is for a window closed
    // earlier, and it must run while the engine still exists, because Close looks at it.
    if (recording && !recording->finished()) {
        recording->Close(engine);
        err << "roadguard play: the window closed before the match ended; its replay so far is in " << o.record.string()
            << '\n';
    }
    // Being static, the services would outlast this call, so they are taken out here, the save
    // last.
    Purchaser::UseService(nullptr);
    engine::NotificationService::Use(nullptr);
    engine::PlayerPrefs::Use(nullptr);
    return 0;
}

}  // namespace

int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Uint64 started = SDL_GetPerformanceCounter();
    if (desktop_flags::WantsHelp(args)) {
        out << kUsage;
        return 0;
    }
    PlayOptions o;
    if (const auto problem = ParsePlay(args, o)) {
        err << "roadguard play: " << *problem << '\n' << kUsage;
        return 2;
    }
    if (o.contentDir.empty()) o.contentDir = FindContentDir();
    // The map count comes from the content folder, so that folder must be settled first. Without
    // --map the check is skipped.
    if (const auto problem = o.map ? MapNumberProblem(*o.map, o.contentDir) : std::nullopt) {
        err << "roadguard play: " << *problem << '\n';
        return 2;
    }
    try {
        const DataFolder data(o.dataDir, DataFolder::Default::playerSave);
        // From here on the options hold the resolved folder, which may be the default one;
        // RunWindow places the save and the purchase account in it.
        o.dataDir = data.path();
        // A log sink that is already set is kept. Failing to open the log file is reported but
        // does not stop the game.
        if (!engine::Log::HasSink() && !engine::Log::ToFile((data.path() / "roadguard.log").string()))
            err << "roadguard play: cannot write the log file in " << data.path().string() << "; playing without one\n";
        // Tested before RunWindow, so a machine without a display gets its advice and exit code 1
        // before the save is opened.
        if (!engine::sdl::DesktopWindow::HasDisplay()) {
            err << "roadguard play: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                   "Without a display, use the headless commands: \"roadguard simulate --map N\" plays a match\n"
                   "and prints its result; \"roadguard screenshot --map N --out FILE.png\" saves a frame.\n";
            return 1;
        }
        return RunWindow(o, started, err);
    } catch (const ContentError& e) {
        err << "roadguard play: bad content:\n" << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "roadguard play: " << e.what() << '\n';
    }
    // Reached only after an exception, which skips the closing lines of RunWindow, so the save is
    // taken out of use here as well.
    engine::PlayerPrefs::Use(nullptr);
    return 1;
}
