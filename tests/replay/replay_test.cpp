/*
 * Records a short match with the simulate command, or builds replay text and input frames by hand,
 * and checks what reading and replaying them gives. RunCommand captures a command's exit code,
 * JSON output and error text, and the tests compare these with the recording. The RecordedMatch
 * tests share one recording made before the first of them runs. They write changed copies under
 * other names in the same directory, so the shared file must stay as it was recorded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/replay_command.h"
#include "app/simulate_command.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"
#include "replay/replay_file.h"
#include "replay/replay_recorder.h"
#include "scenes/content_dir.h"

namespace {

using Json = nlohmann::ordered_json;

struct Outcome {
    int code;
    Json result;
    std::string err;
};

using Command = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

// The headless replay command, as the command line runs it.
int HeadlessReplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // No frame loop is passed here, so asking for --window ends with code 1, as CommandLineErrors
    // checks.
    return RunReplayCommand(args, out, err);
}

Outcome RunCommand(const Command& command, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = command(args, out, err);
    // Parsing an empty text would throw, so a command that printed nothing gives a null result.
    // Its code and error text can then still be checked.
    return {code, out.str().empty() ? Json() : Json::parse(out.str()), err.str()};
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// read. An existing file is replaced.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// The fields not set here keep their defaults, and BadFilesAreRefusedWithAReason depends on that:
// it searches the header text for map 1 and an empty store. Another default would make those
// searches fail.
Replay Header(const std::string& bot) {
    Replay r;
    r.build = ReplayBuildId();
    r.contentHash = "00";
    r.bot = bot;
    return r;
}

engine::InputState Pointer(bool down, bool held, bool up, engine::Vector3 at, engine::Vector3 delta) {
    engine::InputState in;
    in.pointerDown = down;
    in.pointerHeld = held;
    in.pointerUp = up;
    in.pointerPosition = at;
    in.pointerDelta = delta;
    return in;
}

// The pointer rests at the given place and its delta is left at the default, so the recorder test
// expects back events from these frames and no pointer moves.
engine::InputState Back(bool held, bool pressed, engine::Vector3 at) {
    engine::InputState in;
    in.pointerPosition = at;
    in.backHeld = held;
    in.backPressed = pressed;
    return in;
}

// A save that is not empty, with a value of every kind, so the replay must carry the store.
void FillSave(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    auto store = engine::SqliteSettingsStore::Open(dataDir / engine::SqliteSettingsStore::kFileName);
    store->Set("Coin", 1234);
    // 0.3 has no exact binary form, so a text form that rounded too far would show up when the
    // value is read back.
    store->Set("VolumeMusic", 0.3f);
    store->Set("NameUser", std::string("tester"));
}

// One short recorded match, shared by the tests that edit a copy of it.
class RecordedMatch : public ::testing::Test {
protected:
    // Runs once for the whole suite, since playing a match is the slow part. The directory comes
    // first because the save, the arguments and File() all need it. Thirty seconds are too few to
    // decide this match, so it is recorded as a timeout.
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        FillSave(dir_->path() / "save");
        recorded_ = new Outcome(RunCommand(RunSimulateCommand, {"--map", "1", "--seed", "3", "--max-seconds", "30", "--data-dir",
                                                         (dir_->path() / "save").string(), "--record", File().string()}));
    }
    static void TearDownTestSuite() {
        delete recorded_;
        delete dir_;
    }
    static std::filesystem::path File() { return dir_->path() / "match.json"; }
    // Puts the file ahead of the options. Within the fixture this name hides the global Replay
    // type, which is why the tests write ::Replay for the parsed file.
    static Outcome Replay(const std::filesystem::path& file, std::vector<std::string> more = {}) {
        more.insert(more.begin(), file.string());
        return RunCommand(HeadlessReplay, more);
    }

    // These are static because googletest builds a new fixture object for each test, while the
    // recording has to outlive them.
    static TempDir* dir_;
    static Outcome* recorded_;
};
TempDir* RecordedMatch::dir_ = nullptr;
Outcome* RecordedMatch::recorded_ = nullptr;

TEST_F(RecordedMatch, ReplayGivesTheSameResultWithItsStateHash) {
    // Simulate answers 3 for a match stopped by its time limit. The replay below answers 0 for the
    // same match, because its code tells whether the replay agreed with the recording, not how the
    // match ended.
    ASSERT_EQ(recorded_->code, 3) << recorded_->err;
    EXPECT_EQ(recorded_->result["gcoinBefore"], 1234);
    const Outcome replay = Replay(File(), {"--check"});
    ASSERT_EQ(replay.code, 0) << replay.err;
    EXPECT_EQ(replay.err, "");
    Json expected = recorded_->result;
    // The wall time differs from run to run, so it is taken out of both results. The replay also
    // has a stateHash that the simulate result lacks, so that is checked by itself and removed
    // before the comparison.
    expected.erase("wallMs");
    Json got = replay.result;
    got.erase("wallMs");
    ASSERT_TRUE(got.contains("stateHash"));
    EXPECT_EQ(got["stateHash"].get<std::string>().size(), 16u);
    got.erase("stateHash");
    // ordered_json keeps its keys in a sequence, so this comparison also fails if the same fields
    // come in another order.
    EXPECT_EQ(got, expected);
    EXPECT_EQ(replay.result.back(), replay.result["stateHash"]) << "stateHash comes last";
}

TEST_F(RecordedMatch, TheFileHoldsTheStoreTheInputAndTheOutcome) {
    const ::Replay r = ReadReplay(File());
    EXPECT_EQ(r.build, ReplayBuildId());
    EXPECT_EQ(r.map, 1);
    EXPECT_EQ(r.seed, 3u);
    EXPECT_EQ(r.bot, "reference");
    EXPECT_DOUBLE_EQ(r.maxSeconds, 30);
    EXPECT_FALSE(r.cutShort);
    const std::vector<engine::PrefEntry> store = r.store;
    // The entries come back ordered by key (Coin, NameUser, VolumeMusic), not in the order
    // FillSave wrote them, so index 1 is the name and index 2 the volume.
    ASSERT_EQ(store.size(), 3u);
    EXPECT_EQ(store[0].key, "Coin");
    EXPECT_EQ(store[0].value, engine::PrefValue(1234));
    EXPECT_EQ(store[1].value, engine::PrefValue(std::string("tester")));
    EXPECT_EQ(store[2].value, engine::PrefValue(0.3f)) << "a float comes back with the same bits";
    EXPECT_GT(r.events.size(), 4u) << "the bot's drags to buy guns";
    ASSERT_TRUE(r.outcome.has_value());
    EXPECT_EQ((*r.outcome)["result"], "timeout");
    EXPECT_FALSE(r.outcome->contains("wallMs"));
}

// A different build or content hash is a warning on the error stream. The exit code depends on the
// outcome, which is unchanged here, so it stays 0.
TEST_F(RecordedMatch, AnotherBuildOrOtherContentIsReportedAndTheReplayStillPlays) {
    Json j = Json::parse(ReadText(File()));
    j["build"] = "0.0.1";
    j["contentHash"] = "0123456789abcdef";
    const auto edited = dir_->path() / "other_build.json";
    WriteText(edited, j.dump());
    const Outcome replay = Replay(edited);
    EXPECT_EQ(replay.code, 0) << replay.err;
    EXPECT_NE(replay.err.find("recorded by roadguard 0.0.1, this is roadguard " + ReplayBuildId()), std::string::npos) << replay.err;
    EXPECT_NE(replay.err.find("recorded with content 0123456789abcdef"), std::string::npos) << replay.err;
}

// Two fields are changed to show that the comparison goes on after the first difference. The
// values are printed as JSON, so the number stands bare and the hash is in quotes.
TEST_F(RecordedMatch, AMatchThatGoesDifferentlyFailsAndNamesWhatChanged) {
    Json j = Json::parse(ReadText(File()));
    j["outcome"]["stateHash"] = "ffffffffffffffff";
    j["outcome"]["kills"] = 999;
    const auto edited = dir_->path() / "changed.json";
    WriteText(edited, j.dump());
    const Outcome replay = Replay(edited);
    EXPECT_EQ(replay.code, 5);
    EXPECT_NE(replay.err.find("kills: recorded 999, replayed"), std::string::npos) << replay.err;
    EXPECT_NE(replay.err.find("stateHash: recorded \"ffffffffffffffff\""), std::string::npos) << replay.err;
}

TEST_F(RecordedMatch, AnEarlyRecordingWithTheOldHealthKeysStillComparesEqual) {
    Json j = Json::parse(ReadText(File()));
    Json outcome = Json::object();
    // Rebuilds the object key by key so that the old names stand at the places of the new ones.
    // The reader is expected to turn them back into the new names.
    for (const auto& [key, value] : j["outcome"].items()) {
        if (key == "health") outcome["helth"] = value;
        else if (key == "healthDefault") outcome["helthDefault"] = value;
        else outcome[key] = value;
    }
    j["outcome"] = outcome;
    const auto early = dir_->path() / "early.json";
    WriteText(early, j.dump());
    ASSERT_TRUE(ReadReplay(early).outcome->contains("health"));
    const Outcome replay = Replay(early);
    EXPECT_EQ(replay.code, 0) << replay.err;
    EXPECT_TRUE(replay.result.contains("health"));
    EXPECT_FALSE(replay.result.contains("helth"));

    // Shows that the old key is really compared and not just skipped: a wrong value under it fails
    // the replay, and the message uses the new name.
    j["outcome"]["helth"] = 1;
    WriteText(early, j.dump());
    const Outcome changed = Replay(early);
    EXPECT_EQ(changed.code, 5);
    EXPECT_NE(changed.err.find("health: recorded 1, replayed"), std::string::npos) << changed.err;
}

TEST_F(RecordedMatch, AFileCutShortPlaysTheEventsItHolds) {
    const std::string text = ReadText(File());
    // The recorder puts events on lines of their own and closes the list on a new line. This
    // position is therefore just past the last whole event, and the newline before it, found next,
    // is where that event's line starts.
    const std::size_t eventsEnd = text.find("\n],\"outcome\"");
    ASSERT_NE(eventsEnd, std::string::npos);
    const std::size_t lastEvent = text.rfind('\n', eventsEnd - 1);
    const std::size_t events = ReadReplay(File()).events.size();
    // Cut after the header, after the last whole event, inside the last event, and before the outcome's end.
    const std::pair<std::size_t, std::size_t> cuts[] = {
        {text.find("\"events\":[") + 11, 0}, {eventsEnd, events}, {lastEvent + 5, events - 1}, {text.size() - 20, events}};
    // With n events in the file, the four cuts must give 0, n, n - 1 and n. The third keeps four
    // characters of the last event, which is dropped. The fourth ends inside the outcome, which is
    // dropped whole while the events stay.
    for (const auto& [cut, expected] : cuts) {
        const ::Replay r = ParseReplay(text.substr(0, cut));
        EXPECT_TRUE(r.cutShort) << cut;
        EXPECT_FALSE(r.outcome.has_value());
        EXPECT_EQ(r.events.size(), expected) << cut;
    }
    const auto cutFile = dir_->path() / "cut.json";
    WriteText(cutFile, text.substr(0, eventsEnd));
    const Outcome replay = Replay(cutFile);
    EXPECT_EQ(replay.code, 0) << replay.err;
    EXPECT_NE(replay.err.find("cut short"), std::string::npos) << replay.err;
    // The header still holds the map, seed, store and time limit, so the match runs as long as
    // before and ends with the same kills. There is no outcome to compare with, hence code 0 and a
    // warning.
    EXPECT_EQ(replay.result["kills"], recorded_->result["kills"]);
}

TEST_F(RecordedMatch, AWindowLoopPlaysTheSameMatchAndClosingItEarlyComparesNothing) {
    std::uint64_t framesShown = 0;
    // A frame loop calls frame() until it returns false, and returns whether the match was played
    // to its end. The false from closedEarly stands for a closed window: the result is then
    // "closed", and ten frames are not held against the thirty recorded seconds.
    const FrameLoop wholeMatch = [&](engine::HeadlessRunner&, const std::function<bool()>& frame) {
        while (frame()) ++framesShown;
        return true;
    };
    const FrameLoop closedEarly = [](engine::HeadlessRunner&, const std::function<bool()>& frame) {
        for (int i = 0; i < 10; ++i) frame();
        return false;
    };
    const auto inWindow = [](const FrameLoop& loop) {
        // The loop is captured by value because the returned command outlives this call's
        // parameter.
        return [loop](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
            return RunReplayCommand(args, out, err, loop);
        };
    };
    const Outcome whole = RunCommand(inWindow(wholeMatch), {File().string(), "--window"});
    EXPECT_EQ(whole.code, 0) << whole.err;
    EXPECT_EQ(whole.result["stateHash"], Replay(File()).result["stateHash"]);
    EXPECT_GT(framesShown, 0u);
    const Outcome closed = RunCommand(inWindow(closedEarly), {File().string(), "--window"});
    EXPECT_EQ(closed.code, 0) << closed.err;
    EXPECT_EQ(closed.result["result"], "closed");
    EXPECT_EQ(closed.result["frames"], 10);
    EXPECT_NE(closed.err.find("the window was closed at frame 10"), std::string::npos) << closed.err;
}

TEST(ReplayFile, BadFilesAreRefusedWithAReason) {
    // The header text stops inside the open events list and the end text closes it, so header +
    // events + end is a whole file. Offsets found in the header also fit the dumped text, because
    // ordered_json keeps the key order and dump() adds no spaces.
    const std::string header = ReplayHeaderText(Header("idle"));
    const std::string end = ReplayEndText(Json::object());
    const std::pair<std::string, const char*> bad[] = {
        {"hello", "not a replay file (not JSON)"},
        {"{\"format\":\"something\"}", "not a replay file"},
        {Json::parse(header + end).dump().replace(header.find("\"version\":1") + 10, 1, "2"), "format version 2 is not supported"},
        {header + "[0,\"wiggle\"]" + end, "event 0: unknown kind \"wiggle\""},
        {header + "[5,\"backDown\"],\n[4,\"backUp\"]" + end, "event 1: frames go backwards"},
        {header + "[0,\"down\",1]" + end, "event 0: a pointer event needs x and y"},
        {header + "7" + end, "event 0: not [frame, kind, ...]"},
        {Json::parse(header + end).dump().replace(header.find("\"store\":[]"), 10, R"("store":[{"key":"a","kind":"blob","value":1}])"),
         "unknown kind \"blob\""},
        {Json::parse(header + end).dump().replace(header.find("\"map\":1"), 7, "\"map\":0"), "out of range"},
    };
    for (const auto& [text, message] : bad) {
        try {
            // Reaching the next line means a bad text was accepted.
            ParseReplay(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(ReplayRecorder, EachFramesInputBecomesItsEvents) {
    TempDir dir;
    const auto file = dir / "input.json";
    ReplayRecorder recorder(file, Header("player"));
    recorder.OnStart({});
    const engine::Vector3 a{10.5f, 20.25f, 0}, b{30, 40, 0}, still{};
    const engine::InputState frames[] = {
        Pointer(true, true, false, a, a),
        Pointer(false, true, false, a, still),  // held still: nothing new
        Pointer(false, true, false, b, b - a),
        Pointer(false, false, true, b, still),
        Back(true, true, b),
        Back(true, false, b),   // still held
        Back(false, false, b),  // released
        // A window may see a press and a release in one frame.
        Pointer(true, false, true, a, a - b),
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) recorder.OnFrameInput(i, frames[i]);
    using K = ReplayEventKind;
    // Frames 1 and 5 repeat the state before them and give no event. Frame 7 gives two, the press
    // before the release. The jump from b to a in that frame needs no move, since the press
    // carries its own position.
    const std::vector<ReplayEvent> expected = {{0, K::Down, a.x, a.y}, {2, K::Move, b.x, b.y}, {3, K::Up, b.x, b.y},
                                               {4, K::BackDown}, {6, K::BackUp}, {7, K::Down, a.x, a.y}, {7, K::Up, a.x, a.y}};
    // The recorder is still open here, so this also checks that events reach the file as they
    // happen and that a run which breaks off leaves a readable recording.
    const ::Replay cut = ReadReplay(file);
    EXPECT_TRUE(cut.cutShort) << "nothing finished it yet";
    EXPECT_EQ(cut.events, expected);
    MatchResult won;
    won.result = "win";
    recorder.Finish(ReplayMatchOptions(cut, "content"), won);
    const ::Replay done = ReadReplay(file);
    EXPECT_FALSE(done.cutShort);
    EXPECT_EQ(done.events, expected);
    EXPECT_EQ((*done.outcome)["result"], "win");
}

// Code 2 is for a command line that can't be understood. Code 1 is for one that is understood but
// can't be carried out.
TEST(ReplayCommand, CommandLineErrors) {
    TempDir dir;
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{}, "which replay file?"},
        {{"a.json", "b.json"}, "unexpected \"b.json\""},
        {{"a.json", "--speed"}, "unexpected \"--speed\""},
        {{"a.json", "--content"}, "--content needs a value"},
    };
    for (const auto& [args, message] : bad) {
        const Outcome run = RunCommand(HeadlessReplay, args);
        EXPECT_EQ(run.code, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    const Outcome missing = RunCommand(HeadlessReplay, {(dir / "none.json").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    // This test makes no a.json, yet the message is about the window: that check comes before the
    // file is read.
    const Outcome window = RunCommand(HeadlessReplay, {"a.json", "--window"});
    EXPECT_EQ(window.code, 1);
    EXPECT_NE(window.err.find("--window is not available in this build"), std::string::npos) << window.err;
}

}  // namespace
