/*
 * Records input to a replay file, plays the file back and checks that the game sees the same
 * thing. The first test writes hand-made frames with a ReplayRecorder and plays them through a
 * ReplayBot. The others use WindowRun, where a bot drives a HeadlessRunner whose observers pass
 * input and pauses to a PlayRecording; the file then goes through RunReplayCommand, and frame
 * counts and state hashes must agree. Player preferences and GameData are global, so WindowRun
 * sets them before the first scene loads and is destroyed before the replay starts.
 */
#include "replay/play_recording.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/replay_command.h"
#include "bots/match_bot.h"
#include "bots/replay_bot.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/temp_dir.h"
#include "progress/game_data.h"
#include "replay/replay_file.h"
#include "scenes/content_dir.h"
#include "scenes/game_scenes.h"

namespace {

using engine::InputState;
using engine::Vector3;

// Counts the application's pauses and resumes as a game component sees them.
class PauseCounter : public engine::Behaviour<PauseCounter> {
public:
    void OnApplicationPause(bool paused) override { (paused ? pauses : resumes) += 1; }
    int pauses = 0, resumes = 0;
};

// One frame of window input: the pointer ("d" pressed this frame, "u" released, "h" held after it),
// where it is, and the back key ("p" pressed this frame, "h" held after it).
InputState Frame(const std::string& pointer, Vector3 at, const std::string& back, Vector3 from) {
    // The delta is worked out from `from`, the place in the frame before, so the caller must carry
    // the last position along from step to step.
    InputState in;
    in.pointerDown = pointer.find('d') != std::string::npos;
    in.pointerUp = pointer.find('u') != std::string::npos;
    in.pointerHeld = pointer.find('h') != std::string::npos;
    in.pointerPosition = at;
    in.pointerDelta = at - from;
    in.backPressed = back.find('p') != std::string::npos;
    in.backHeld = back.find('h') != std::string::npos;
    return in;
}

// Text makes a mismatch readable and compares all the fields at once. Streams print six
// significant digits by default, enough for the values used here, such as 479.75.
std::string Describe(const InputState& s) {
    std::ostringstream text;
    text << (s.pointerDown ? "d" : "") << (s.pointerUp ? "u" : "") << (s.pointerHeld ? "h" : "") << " at "
         << s.pointerPosition.x << "," << s.pointerPosition.y << " moved " << s.pointerDelta.x << ","
         << s.pointerDelta.y << " back " << (s.backPressed ? "p" : "") << (s.backHeld ? "h" : "");
    return text.str();
}

TEST(ReplayInput, EveryFramesInputComesBackAsTheGameSawIt) {
    const Vector3 a{10.5f, 20.25f, 0}, b{300, 40, 0}, c{-3, 479.75f, 0};
    struct Step {
        std::string pointer;
        Vector3 at;
        std::string back;
    };
    // The frame number is the index in this list, so adding a step in front of another moves the
    // pauses below and the indexes checked at the end. Some frames differ only in what happened
    // inside them: "dh" and "duh" both end with the pointer held.
    const std::vector<Step> steps = {
        {"", a, ""},     {"dh", a, ""},  {"h", b, ""},    {"h", b, "ph"},  {"u", b, "h"},    {"", c, ""},
        {"dh", c, "p"},  // a press and a back key tapped within the frame
        {"u", c, "ph"},  {"dh", a, "ph"},  // the back key released and pressed again within the frame
        {"du", b, ""},   // pressed and released within the frame
        {"duh", a, ""},  // released, then pressed again within the frame
        {"u", a, ""},    {"", b, ""},
    };
    std::vector<InputState> frames;
    Vector3 last{};
    for (const Step& s : steps) {
        frames.push_back(Frame(s.pointer, s.at, s.back, last));
        last = s.at;
    }

    TempDir dir;
    const auto file = dir / "input.json";
    {
        Replay header;
        header.bot = "player";
        ReplayRecorder recorder(file, header);
        recorder.OnStart({});
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Pauses are reported ahead of the input of the same frame, since they happen between
            // frames. Frame 4 gets a pause and a resume, in that order, and frame 9 a pause that
            // is not resumed.
            if (i == 4) recorder.OnApplicationPause(i, true);
            if (i == 4) recorder.OnApplicationPause(i, false);
            if (i == 9) recorder.OnApplicationPause(i, true);
            recorder.OnFrameInput(i, frames[i]);
        }
    }

    engine::HeadlessRunner run;
    auto* pauses = run.engine().CreateObject("pauses")->AddComponent<PauseCounter>();
    std::vector<InputState> seen;
    run.SetInputObserver([&](std::uint64_t, const InputState& input) { seen.push_back(input); });
    ReplayBot bot(ReadReplay(file).events);
    std::vector<std::pair<int, int>> pausesBefore;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        bot.BeforeFrame(run);
        // The counts are taken after the bot has acted and before the frame runs, which shows that
        // a pause arrives ahead of its frame. Read after RunFrame they could not tell the two
        // apart.
        pausesBefore.emplace_back(pauses->pauses, pauses->resumes);
        run.RunFrame();
    }
    ASSERT_EQ(seen.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(Describe(seen[i]), Describe(frames[i])) << "frame " << i;
    EXPECT_EQ(pausesBefore[3], std::make_pair(0, 0));
    EXPECT_EQ(pausesBefore[4], std::make_pair(1, 1)) << "a pause and a resume before frame 4";
    EXPECT_EQ(pausesBefore[9], std::make_pair(2, 1));
}

// A window's run of the game as `roadguard play --record` makes it: the demo bot drives the runner,
// and the engine may be paused by the window between frames.
class WindowRun {
public:
    WindowRun(const std::filesystem::path& file, std::uint32_t seed, double maxSeconds = MatchOptions{}.maxSeconds) {
        engine::PlayerPrefs::Use(store_);
        // The coins are stored before the PlayRecording is made, so the recording starts from
        // them: the first match test finds gcoinBefore to be 77.
        store_->Set("Coin", 77);
        MatchOptions match;
        match.map = 1;
        match.seed = seed;
        match.bot = "reference";
        match.contentDir = FindContentDir();
        match.maxSeconds = maxSeconds;
        recording_.emplace(file, match);
        GameData::xGcoin = 1;  // as a fresh process has it
        GameData::SetLevelMap(Difficulty::normal);
        engine::PlayerPrefs::SetInt("Map", 1);
        run_ = std::make_unique<engine::HeadlessRunner>(engine::EngineConfig{seed});
        // Both observers are in place before the first scene is loaded and before a frame runs, so
        // the recording gets the input from frame 0 on.
        run_->SetInputObserver([this](std::uint64_t frame, const InputState& input) { recording_->BeforeFrame(frame, input); });
        run_->SetPauseObserver([this](std::uint64_t frame, bool paused) { recording_->OnApplicationPause(frame, paused); });
        RegisterGameScenes(run_->engine(), content_);
        run_->engine().scenes().LoadNow("Start");
    }
    ~WindowRun() {
        // The runner and its scenes go while the preferences still use this store. Then the global
        // preferences let go of it, so the next test does not start with these coins.
        run_.reset();
        engine::PlayerPrefs::Use(nullptr);
    }

    // Runs frames until the recording has finished or `frames` have run.
    void RunFrames(std::uint64_t frames) {
        // The check comes before each frame, so the frame in which the recording finishes is the
        // last one run, and a call after that runs none.
        for (std::uint64_t i = 0; i < frames && !recording_->finished(); ++i) {
            bot_->BeforeFrame(*run_);
            run_->RunFrame();
            recording_->AfterFrame(run_->engine());
        }
    }
    // As the window does when it loses or gets back the focus.
    void Pause(bool paused) { run_->SendApplicationPause(paused); }
    void Close() { recording_->Close(run_->engine()); }
    bool finished() const { return recording_->finished(); }

private:
    std::shared_ptr<engine::MemorySettingsStore> store_ = std::make_shared<engine::MemorySettingsStore>();
    std::optional<PlayRecording> recording_;
    GameContent content_ = LoadGameContent(FindContentDir());
    std::unique_ptr<engine::HeadlessRunner> run_;
    std::unique_ptr<MatchBot> bot_ = MakeBot("reference");
};

// Parsing throws if the command printed no result, so this suits files that get as far as being
// played. A match that went differently still prints one, with code 5.
nlohmann::json Replayed(const std::filesystem::path& file, int& code, std::string& err) {
    std::ostringstream out, errors;
    code = RunReplayCommand({file.string()}, out, errors);
    err = errors.str();
    return nlohmann::json::parse(out.str());
}

TEST(PlayRecording, AWindowsMatchPlayedToItsEndReplaysTheSame) {
    TempDir dir;
    const auto file = dir / "won.json";
    {
        WindowRun window(file, 5);
        // The number is only a ceiling that keeps the test from running on if the match does not
        // end; the assertion below tells the two cases apart.
        window.RunFrames(100000);
        ASSERT_TRUE(window.finished()) << "the match ends, and the recording with it";
        window.RunFrames(60);  // the game goes on, unrecorded
    }
    const Replay recorded = ReadReplay(file);
    EXPECT_EQ(recorded.bot, "reference");
    ASSERT_TRUE(recorded.outcome.has_value());
    EXPECT_EQ((*recorded.outcome)["result"], "win");
    EXPECT_EQ((*recorded.outcome)["gcoinBefore"], 77);
    EXPECT_GT((*recorded.outcome)["gcoinAfter"], 77);
    int code = 0;
    std::string err;
    const auto replayed = Replayed(file, code, err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(replayed["stateHash"], (*recorded.outcome)["stateHash"]);
    EXPECT_EQ(replayed["frames"], (*recorded.outcome)["frames"]);
}

TEST(PlayRecording, AWindowClosedMidMatchAfterAPauseReplaysToTheSameFrame) {
    TempDir dir;
    const auto file = dir / "closed.json";
    {
        WindowRun window(file, 6);
        window.RunFrames(1500);
        window.Pause(true);  // the settings panel opens and holds the match
        window.Pause(false);
        window.RunFrames(300);
        // Closing in mid-match still writes an outcome. Its result is "timeout", at frame 1500 +
        // 300 = 1800, and the replay has to stop at that same frame.
        window.Close();
        EXPECT_TRUE(window.finished());
    }
    const Replay recorded = ReadReplay(file);
    ASSERT_TRUE(recorded.outcome.has_value());
    EXPECT_EQ((*recorded.outcome)["result"], "timeout");
    EXPECT_EQ((*recorded.outcome)["frames"], 1800);
    int code = 0;
    std::string err;
    const auto replayed = Replayed(file, code, err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(replayed["frames"], 1800);
    EXPECT_EQ(replayed["stateHash"], (*recorded.outcome)["stateHash"]);

    // Without the pause the match goes differently, so the replay must carry it.
    auto text = nlohmann::ordered_json::parse(std::ifstream(file));
    auto& events = text["events"];
    // An event is a list with its kind in second place. Erasing gives back the iterator to the
    // following event, so the loop steps forward itself only past the events it keeps.
    for (auto it = events.begin(); it != events.end();)
        it = (*it)[1] == "pause" || (*it)[1] == "resume" ? events.erase(it) : it + 1;
    std::ofstream(dir / "no_pause.json") << text.dump();
    Replayed(dir / "no_pause.json", code, err);
    EXPECT_EQ(code, 5) << err;
}

TEST(PlayRecording, ARecordingStopsWhenItsTimeIsUpAndReplaysToTheSameFrame) {
    TempDir dir;
    const auto file = dir / "long.json";
    {
        // The time limit of 20 seconds ends the recording after 1200 frames, 60 to the second.
        WindowRun window(file, 8, 20);
        window.RunFrames(100000);
        ASSERT_TRUE(window.finished()) << "20 seconds are up long before the match ends";
        window.RunFrames(60);  // the game goes on, unrecorded
    }
    const Replay recorded = ReadReplay(file);
    EXPECT_DOUBLE_EQ(recorded.maxSeconds, 20);
    ASSERT_TRUE(recorded.outcome.has_value());
    EXPECT_EQ((*recorded.outcome)["result"], "timeout");
    EXPECT_EQ((*recorded.outcome)["frames"], 1200);
    int code = 0;
    std::string err;
    const auto replayed = Replayed(file, code, err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(replayed["frames"], 1200);
    EXPECT_EQ(replayed["stateHash"], (*recorded.outcome)["stateHash"]);
}

}  // namespace
