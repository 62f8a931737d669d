/*
 * Checks replay files from both ends: what ReplayRecorder writes, what ReadReplay and ParseReplay
 * take or refuse, and what RunReplayCommand does with a file. RunCommand turns a command's run
 * into an Outcome of exit code, parsed result and error text. The RecordedMatch tests share one
 * simulated match and write their edits to files of other names, so that the shared one stays as
 * recorded. The bad-file tests instead start from GoodReplay and change it through an edit on its
 * Json. In the replay command 0 means played without a difference, 1 refused, 2 wrong arguments
 * and 5 a different outcome.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/replay_command.h"
#include "app/simulate_command.h"
#include "bots/replay_bot.h"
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
    return RunReplayCommand(args, out, err);
}

// An empty output becomes a null Json, because parsing an empty text would throw. A refused run
// can therefore still be checked by its code and error text.
Outcome RunCommand(const Command& command, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = command(args, out, err);
    return {code, out.str().empty() ? Json() : Json::parse(out.str()), err.str()};
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the caller's next line reads it. An existing file is replaced.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Map, seed, store, time limit and the rest keep the defaults of Replay; a test sets what it needs
// on the copy it gets. The build is this build's own, so no difference in build is reported.
Replay Header(const std::string& bot) {
    Replay r;
    r.build = ReplayBuildId();
    r.contentHash = "00";
    r.bot = bot;
    return r;
}

// The delta is passed in because the helper does not know the frame before; the caller has to keep
// it in step with the positions.
engine::InputState Pointer(bool down, bool held, bool up, engine::Vector3 at, engine::Vector3 delta) {
    engine::InputState in;
    in.pointerDown = down;
    in.pointerHeld = held;
    in.pointerUp = up;
    in.pointerPosition = at;
    in.pointerDelta = delta;
    return in;
}

// The pointer's place is given even though only the back key matters. Left at zero, it would look
// as if the pointer had jumped to the corner between two frames.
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
    // The store is a local, so this function has let go of it before the simulate command is
    // started on the same folder.
    auto store = engine::SqliteSettingsStore::Open(dataDir / engine::SqliteSettingsStore::kFileName);
    store->Set("Coin", 1234);
    store->Set("VolumeMusic", 0.3f);
    store->Set("NameUser", std::string("tester"));
}

// One short recorded match, shared by the tests that edit a copy of it.
class RecordedMatch : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The folder must come first, since File()
    // reads dir_. The 30 seconds are too few for this match to end, so its result is "timeout",
    // and the save with 1234 coins is what the recording has to carry.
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
    // The file goes in front of the other arguments. Inside the fixture this name hides the Replay
    // type, which is why the tests of this suite write ::Replay when they mean the parsed file.
    static Outcome Replay(const std::filesystem::path& file, std::vector<std::string> more = {}) {
        more.insert(more.begin(), file.string());
        return RunCommand(HeadlessReplay, more);
    }

    static TempDir* dir_;
    static Outcome* recorded_;
};
TempDir* RecordedMatch::dir_ = nullptr;
Outcome* RecordedMatch::recorded_ = nullptr;

TEST_F(RecordedMatch, ReplayGivesTheSameResultWithItsStateHash) {
    // The simulate command ends with 3 here because the time ran out, while the replay of the same
    // match ends with 0: there the code tells whether the replay agreed with the recording.
    ASSERT_EQ(recorded_->code, 3) << recorded_->err;
    EXPECT_EQ(recorded_->result["gcoinBefore"], 1234);
    const Outcome replay = Replay(File(), {"--check"});
    ASSERT_EQ(replay.code, 0) << replay.err;
    EXPECT_EQ(replay.err, "");
    Json expected = recorded_->result;
    // wallMs may differ between two runs of the same match, so it is taken out of both sides. The
    // stateHash is in the replay's result but not in the simulate command's, so it is checked by
    // itself and then removed. An ordered Json also compares the order of its keys, so the
    // remaining fields must come in the same order too.
    expected.erase("wallMs");
    Json got = replay.result;
    got.erase("wallMs");
    ASSERT_TRUE(got.contains("stateHash"));
    EXPECT_EQ(got["stateHash"].get<std::string>().size(), 16u);
    got.erase("stateHash");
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
    // The entries come back sorted by key, not in the order FillSave set them: Coin, NameUser,
    // VolumeMusic. The indexes below rely on that.
    const std::vector<engine::PrefEntry> store = r.store;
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

TEST_F(RecordedMatch, AnotherBuildOrOtherContentIsReportedAndTheReplayStillPlays) {
    Json j = Json::parse(ReadText(File()));
    j["build"] = "0.0.1";
    j["contentHash"] = "0123456789abcdef";
    const auto edited = dir_->path() / "other_build.json";
    WriteText(edited, j.dump());
    const Outcome replay = Replay(edited);
    // A difference in build or content is reported but does not decide the exit code. The outcome
    // still agrees, so the code is 0.
    EXPECT_EQ(replay.code, 0) << replay.err;
    EXPECT_NE(replay.err.find("recorded by roadguard 0.0.1, this is roadguard " + ReplayBuildId()), std::string::npos) << replay.err;
    EXPECT_NE(replay.err.find("recorded with content 0123456789abcdef"), std::string::npos) << replay.err;
}

TEST_F(RecordedMatch, AMatchThatGoesDifferentlyFailsAndNamesWhatChanged) {
    Json j = Json::parse(ReadText(File()));
    j["outcome"]["stateHash"] = "ffffffffffffffff";
    j["outcome"]["kills"] = 999;
    const auto edited = dir_->path() / "changed.json";
    WriteText(edited, j.dump());
    const Outcome replay = Replay(edited);
    // Two fields are changed and both must be named, so the comparison may not stop at the first
    // difference. Values are printed as Json: the number bare, the hash in quotes.
    EXPECT_EQ(replay.code, 5);
    EXPECT_NE(replay.err.find("kills: recorded 999, replayed"), std::string::npos) << replay.err;
    EXPECT_NE(replay.err.find("stateHash: recorded \"ffffffffffffffff\""), std::string::npos) << replay.err;
}

TEST_F(RecordedMatch, AnEarlyRecordingWithTheOldHealthKeysStillComparesEqual) {
    Json j = Json::parse(ReadText(File()));
    Json outcome = Json::object();
    // The object is built anew so that the renamed keys keep their places among the others.
    // Erasing and adding them again would move them to the end of an ordered Json.
    for (const auto& [key, value] : j["outcome"].items()) {
        if (key == "health") outcome["helth"] = value;
        else if (key == "healthDefault") outcome["helthDefault"] = value;
        else outcome[key] = value;
    }
    j["outcome"] = outcome;
    const auto early = dir_->path() / "early.json";
    WriteText(early, j.dump());
    // The old keys are already renamed when the file is read, so the comparison and its messages
    // know only the new names.
    ASSERT_TRUE(ReadReplay(early).outcome->contains("health"));
    const Outcome replay = Replay(early);
    EXPECT_EQ(replay.code, 0) << replay.err;
    EXPECT_TRUE(replay.result.contains("health"));
    EXPECT_FALSE(replay.result.contains("helth"));

    // The second half shows that an old key is really compared and not passed over: a wrong value
    // under "helth" gives code 5 and is reported as "health".
    j["outcome"]["helth"] = 1;
    WriteText(early, j.dump());
    const Outcome changed = Replay(early);
    EXPECT_EQ(changed.code, 5);
    EXPECT_NE(changed.err.find("health: recorded 1, replayed"), std::string::npos) << changed.err;
}

TEST_F(RecordedMatch, AFileCutShortPlaysTheEventsItHolds) {
    const std::string text = ReadText(File());
    // The recorder puts each event on a line of its own and the closing bracket of the list on
    // another, so this text marks the end of the last event. The newline found before it is where
    // that last event begins.
    const std::size_t eventsEnd = text.find("\n],\"outcome\"");
    ASSERT_NE(eventsEnd, std::string::npos);
    const std::size_t lastEvent = text.rfind('\n', eventsEnd - 1);
    const std::size_t events = ReadReplay(File()).events.size();
    // Cut after the header, after the last whole event, inside the last event, and before the outcome's end.
    const std::pair<std::size_t, std::size_t> cuts[] = {
        {text.find("\"events\":[") + 11, 0}, {eventsEnd, events}, {lastEvent + 5, events - 1}, {text.size() - 20, events}};
    // Each pair is a length to keep and the number of events expected from it. `"events":[` is 10
    // characters, so adding 11 keeps the newline after it and no event. Five characters from the
    // last newline on leave that event broken, and it is dropped: one event fewer. Losing the last
    // 20 characters breaks the outcome, which is dropped whole, but not the events.
    for (const auto& [cut, expected] : cuts) {
        const ::Replay r = ParseReplay(text.substr(0, cut));
        EXPECT_TRUE(r.cutShort) << cut;
        EXPECT_FALSE(r.outcome.has_value());
        EXPECT_EQ(r.events.size(), expected) << cut;
    }
    const auto cutFile = dir_->path() / "cut.json";
    // The shortened file has all the events but no outcome, so there is nothing to compare and the
    // code is 0. The kills are checked against the recorded run instead, to show that the events
    // were really played.
    WriteText(cutFile, text.substr(0, eventsEnd));
    const Outcome replay = Replay(cutFile);
    EXPECT_EQ(replay.code, 0) << replay.err;
    EXPECT_NE(replay.err.find("cut short"), std::string::npos) << replay.err;
    EXPECT_EQ(replay.result["kills"], recorded_->result["kills"]);
}

TEST_F(RecordedMatch, AWindowLoopPlaysTheSameMatchAndClosingItEarlyComparesNothing) {
    std::uint64_t framesShown = 0;
    // A loop calls frame() to run one frame and gets false back when there are no more. Its own
    // result tells the command whether the match was played out (true) or the window was closed
    // before that (false).
    const FrameLoop wholeMatch = [&](engine::HeadlessRunner&, const std::function<bool()>& frame) {
        while (frame()) ++framesShown;
        return true;
    };
    const FrameLoop closedEarly = [](engine::HeadlessRunner&, const std::function<bool()>& frame) {
        for (int i = 0; i < 10; ++i) frame();
        return false;
    };
    // Binds a loop as the fourth argument, so that a windowed replay has the shape RunCommand
    // expects. The returned lambda holds its own copy of the loop, since the reference it came by
    // lasts only for this call.
    const auto inWindow = [](const FrameLoop& loop) {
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
    // A closed window gives the result "closed" with the 10 frames shown. That differs from the
    // recorded outcome, yet the code is 0, because an early end is not compared.
    EXPECT_EQ(closed.result["result"], "closed");
    EXPECT_EQ(closed.result["frames"], 10);
    EXPECT_NE(closed.err.find("the window was closed at frame 10"), std::string::npos) << closed.err;
}

// A whole replay file as the recorder writes it: one store entry of each kind, a pointer event, an outcome.
Json GoodReplay() {
    // The edits below count on this layout: the three store entries have indexes 0 to 2, and
    // events[0] is [frame, kind, x, y] with frame 3. The outcome's 10 frames become the replay's
    // stopFrame.
    Replay r = Header("idle");
    r.store = {{"Coin", 5}, {"VolumeMusic", 0.5f}, {"NameUser", std::string("tester")}};
    const std::string text = ReplayHeaderText(r) + ReplayEventText({3, ReplayEventKind::Down, 1, 2}) +
                             ReplayEndText(Json{{"result", "timeout"}, {"frames", 10}});
    return Json::parse(text);
}

// `what` only labels a failure. `edit` changes a fresh copy of the good file, or replaces it by a
// string, which is then written as the raw text of the file. `message` is a part that the error
// text must contain, not the whole of it.
struct BadReplay {
    const char* what;
    std::function<void(Json&)> edit;
    const char* message;
};

// The good file as text, with `value` in place of its outcome's "result".
std::string WithResult(const std::string& value) {
    // The 9 characters replaced are "timeout" with its quotes. Working on the text lets `value` be
    // something that is not valid Json, and brackets nested very deep need not be built as a Json
    // value first.
    std::string text = GoodReplay().dump();
    return text.replace(text.find("\"timeout\""), 9, value);
}

// Gives a list with a single entry, so the messages for it speak of store entry 0.
Json Store(const char* kind, Json value) { return Json::array({{{"key", "Coin"}, {"kind", kind}, {"value", std::move(value)}}}); }

// Many rows sit just past a limit: 2147483648 is one more than the largest int, 4294967296 one
// more than the largest seed, 14401 one second too long. The last frame, 3456000, is 14400 seconds
// at 240 frames a second. A value such as 1e20 must be refused before it is turned into a whole
// number it does not fit. Versions 1.0 and "1" are refused as well, since the version has to be
// the whole number 1.
const BadReplay kBadReplays[] = {
    {"not JSON", [](Json& j) { j = "hello"; }, "not a replay file"},
    {"a list", [](Json& j) { j = Json::array({1, 2}); }, "not a replay file (no \"format\": \"roadguard-replay\")"},
    {"another format", [](Json& j) { j = Json{{"format", "something"}}; }, "not a replay file"},
    {"a format that is a number", [](Json& j) { j["format"] = 5; }, "not a replay file"},
    {"version 2", [](Json& j) { j["version"] = 2; }, "replay format version 2 is not supported (this build reads version 1)"},
    {"version 1.9", [](Json& j) { j["version"] = 1.9; }, "replay format version 1.9 is not supported"},
    {"version 1.0", [](Json& j) { j["version"] = 1.0; }, "replay format version 1.0 is not supported"},
    {"version \"1.9\"", [](Json& j) { j["version"] = "1.9"; }, "replay format version \"1.9\" is not supported"},
    {"version \"2\"", [](Json& j) { j["version"] = "2"; }, "replay format version \"2\" is not supported"},
    {"version \"1\"", [](Json& j) { j["version"] = "1"; }, "replay format version \"1\" is not supported"},
    {"no version", [](Json& j) { j.erase("version"); }, "\"version\" is missing"},
    {"no build", [](Json& j) { j.erase("build"); }, "\"build\" is missing"},
    {"a build that is a number", [](Json& j) { j["build"] = 3; }, "\"build\" must be a text, not 3"},
    {"map 0", [](Json& j) { j["map"] = 0; }, "\"map\" must be a whole number from 1 to 2147483647, not 0"},
    {"map 1e20", [](Json& j) { j["map"] = 1e20; }, "\"map\" must be a whole number from 1 to 2147483647, not 1e+20"},
    {"map 2.5", [](Json& j) { j["map"] = 2.5; }, "\"map\" must be a whole number from 1 to 2147483647, not 2.5"},
    {"map 2147483648", [](Json& j) { j["map"] = 2147483648u; }, "\"map\" must be a whole number"},
    {"map \"one\"", [](Json& j) { j["map"] = "one"; }, "\"map\" must be a whole number from 1 to 2147483647, not \"one\""},
    {"difficulty 3", [](Json& j) { j["difficulty"] = 3; }, "\"difficulty\" must be a text, not 3"},
    {"difficulty easy", [](Json& j) { j["difficulty"] = "easy"; }, "unknown difficulty \"easy\""},
    {"seed -1", [](Json& j) { j["seed"] = -1; }, "\"seed\" must be a whole number from 0 to 4294967295, not -1"},
    {"seed 2^32", [](Json& j) { j["seed"] = 4294967296u; }, "\"seed\" must be a whole number from 0 to 4294967295"},
    {"frame time 1e-9", [](Json& j) { j["frameTime"] = 1e-9; }, "\"frameTime\" must be from 1/240 to 1/10 of a second, not 1e-09"},
    {"frame time 0", [](Json& j) { j["frameTime"] = 0; }, "\"frameTime\" must be from 1/240 to 1/10 of a second, not 0"},
    {"frame time 1", [](Json& j) { j["frameTime"] = 1; }, "\"frameTime\" must be from 1/240 to 1/10 of a second, not 1"},
    {"frame time \"fast\"", [](Json& j) { j["frameTime"] = "fast"; }, "\"frameTime\" must be a number, not \"fast\""},
    {"max seconds 1e300", [](Json& j) { j["maxSeconds"] = 1e300; }, "\"maxSeconds\" must be more than 0 and at most 14400, not 1e+300"},
    {"max seconds 0", [](Json& j) { j["maxSeconds"] = 0; }, "\"maxSeconds\" must be more than 0"},
    {"max seconds 14401", [](Json& j) { j["maxSeconds"] = 14401; }, "\"maxSeconds\" must be more than 0 and at most 14400"},
    {"a store that is an object", [](Json& j) { j["store"] = Json::object(); }, "\"store\" must be a list, not an object"},
    {"a store entry that is a number", [](Json& j) { j["store"] = {7}; }, "store entry 0: must be {\"key\", \"kind\", \"value\"}, not 7"},
    {"a store entry with no value", [](Json& j) { j["store"][1].erase("value"); }, "store entry 1: \"value\" is missing"},
    {"a store entry with no key", [](Json& j) { j["store"][2].erase("key"); }, "store entry 2: \"key\" is missing"},
    {"a store kind blob", [](Json& j) { j["store"] = Store("blob", 1); }, "store entry 0: has unknown kind \"blob\""},
    {"a stored int of 1e20", [](Json& j) { j["store"] = Store("int", 1e20); },
     "store entry 0: \"value\" must be a whole number from -2147483648 to 2147483647, not 1e+20"},
    {"a stored int of 2^31", [](Json& j) { j["store"] = Store("int", 2147483648u); }, "store entry 0: \"value\" must be a whole number"},
    {"a stored int of 1.5", [](Json& j) { j["store"] = Store("int", 1.5); }, "store entry 0: \"value\" must be a whole number"},
    {"a stored int that is a text", [](Json& j) { j["store"] = Store("int", "5"); }, "store entry 0: \"value\" must be a whole number"},
    {"a stored float of 1e300", [](Json& j) { j["store"] = Store("float", 1e300); }, "store entry 0: \"value\" is out of the range of a float: 1e+300"},
    {"a stored string that is a number", [](Json& j) { j["store"] = Store("string", 5); }, "store entry 0: \"value\" must be a text, not 5"},
    {"no events", [](Json& j) { j.erase("events"); }, "\"events\" is missing"},
    {"events that are a text", [](Json& j) { j["events"] = "none"; }, "\"events\" must be a list, not \"none\""},
    {"an event that is a number", [](Json& j) { j["events"] = {7}; }, "event 0: not [frame, kind, ...]"},
    {"an unknown event kind", [](Json& j) { j["events"] = {{0, "wiggle"}}; }, "event 0: unknown kind \"wiggle\""},
    {"an event kind that is a number", [](Json& j) { j["events"] = {{0, 3}}; }, "event 0: the kind must be a text, not 3"},
    {"frames going backwards", [](Json& j) { j["events"] = {{5, "backDown"}, {4, "backUp"}}; }, "event 1: frames go backwards"},
    {"a pointer event with no y", [](Json& j) { j["events"] = {{0, "down", 1}}; }, "event 0: a pointer event needs x and y"},
    {"a finger event with no finger", [](Json& j) { j["events"] = {{0, "fingerDown", 10, 20}}; }, "event 0: a finger event needs the finger, x and y"},
    {"a finger event for the pointer", [](Json& j) { j["events"] = {{0, "fingerMove", 0, 10, 20}}; }, "event 0: the finger must be a whole number from 1 to 9, not 0"},
    {"a finger at y = 1e300", [](Json& j) { j["events"] = {{0, "fingerUp", 1, 10, 1e300}}; }, "event 0: y must be a number from -1000000 to 1000000"},
    {"an event frame of -1", [](Json& j) { j["events"][0][0] = -1; }, "event 0: the frame must be a whole number from 0 to 3456000, not -1"},
    {"an event frame of 1e20", [](Json& j) { j["events"][0][0] = 1e20; }, "event 0: the frame must be a whole number from 0 to 3456000, not 1e+20"},
    {"an event frame of 1.5", [](Json& j) { j["events"][0][0] = 1.5; }, "event 0: the frame must be a whole number"},
    {"an event frame past the last", [](Json& j) { j["events"][0][0] = kMaxReplayFrames + 1; }, "event 0: the frame must be a whole number"},
    {"an event frame that is a text", [](Json& j) { j["events"][0][0] = "3"; }, "event 0: the frame must be a whole number"},
    {"a pointer at x = 1e300", [](Json& j) { j["events"][0][2] = 1e300; }, "event 0: x must be a number from -1000000 to 1000000, not 1e+300"},
    {"a pointer at y \"top\"", [](Json& j) { j["events"][0][3] = "top"; }, "event 0: y must be a number, not \"top\""},
    {"a pointer at x = [[1]]", [](Json& j) { j["events"][0][2] = {{1}}; }, "lists and objects nest deeper than in a replay (3 levels)"},
    {"an outcome nested 100000 deep",
     [](Json& j) { j = WithResult(std::string(100000, '[') + std::string(100000, ']')); }, "lists and objects nest deeper"},
    {"a file cut short 100000 deep",
     [](Json& j) {
         // The cut drops the outcome and the end of the list, and an event that is not closed
         // follows. Files cut short are normally accepted, so this makes sure that the depth limit
         // holds for them too. Text from dump() has no newline before the bracket, unlike the
         // recorder's, hence the different search text.
         const std::string text = WithResult("");
         j = text.substr(0, text.find("],\"outcome\"")) + ",[0,\"down\"," + std::string(100000, '[');
     },
     "lists and objects nest deeper"},
    {"an outcome that is a list", [](Json& j) { j["outcome"] = Json::array(); }, "\"outcome\" must be an object, not a list"},
    {"an outcome holding a list", [](Json& j) { j["outcome"]["kills"] = {1}; }, "outcome \"kills\" must be a plain value, not a list"},
    {"outcome frames of 1e20", [](Json& j) { j["outcome"]["frames"] = 1e20; },
     "outcome \"frames\" must be a whole number from 0 to 3456000, not 1e+20"},
    {"outcome frames of -1", [](Json& j) { j["outcome"]["frames"] = -1; }, "outcome \"frames\" must be a whole number"},
};

TEST(ReplayFile, BadFilesAreRefusedInOurWordsNamingTheFile) {
    TempDir dir;
    for (const BadReplay& bad : kBadReplays) {
        Json j = GoodReplay();
        bad.edit(j);
        const auto file = dir / "bad.json";
        // An edit that left a string has given the text of the whole file. Dumping it would put it
        // in quotes and turn it into valid Json.
        WriteText(file, j.is_string() ? j.get<std::string>() : j.dump());
        try {
            ReadReplay(file);
            ADD_FAILURE() << bad.what << " was read";
        } catch (const ReplayError& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so the message
            // must begin with the file's name.
            EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << bad.what << ": " << message;
            EXPECT_NE(message.find(bad.message), std::string::npos) << bad.what << ": " << message;
            // The Json library's own messages contain "json.exception"; finding that here would
            // mean that one of them got through in place of ours.
            EXPECT_EQ(message.find("json.exception"), std::string::npos) << bad.what << ": " << message;
        }
    }
}

TEST(ReplayFile, TheGoodFileAndItsEdgesAreRead) {
    const Replay plain = ParseReplay(GoodReplay().dump());
    EXPECT_EQ(plain.store[0].value, engine::PrefValue(5));
    // The replay stops at the number of frames in the recorded outcome, which is 10 in the good
    // file.
    EXPECT_EQ(plain.stopFrame, 10u);
    // The limits themselves are allowed, so these rows stand just inside the ones refused above; a
    // change from "at most" to "less than" would show here. A float that is not a number is stored
    // as null, because Json has no way to write it.
    const std::pair<const char*, std::function<void(Json&)>> edges[] = {
        {"the highest frame rate", [](Json& j) { j["frameTime"] = 1.0 / kMaxReplayFrameRate; }},
        {"the lowest frame rate", [](Json& j) { j["frameTime"] = 1.0 / kMinReplayFrameRate; }},
        {"the longest match", [](Json& j) { j["maxSeconds"] = kMaxReplaySeconds; }},
        {"the last frame", [](Json& j) { j["events"][0][0] = kMaxReplayFrames; }},
        {"the farthest pointer", [](Json& j) { j["events"][0][2] = -kMaxReplayPointer; }},
        {"the extreme ints", [](Json& j) { j["store"] = Store("int", INT_MIN); }},
        {"a seed of 2^32 - 1", [](Json& j) { j["seed"] = 4294967295u; }},
        {"a float that is not a number", [](Json& j) { j["store"] = Store("float", nullptr); }},
    };
    for (const auto& [what, edit] : edges) {
        Json j = GoodReplay();
        edit(j);
        EXPECT_NO_THROW(ParseReplay(j.dump())) << what;
    }
}

TEST(ReplayFile, TooManyEventsOrTooLongAFileOrAFolderIsRefused) {
    TempDir dir;
    std::string events = ReplayHeaderText(Header("idle"));
    // The loop runs one past the limit and makes 1000001 events. They all have frame 0, which is
    // allowed, because frames may repeat but not go backwards; that leaves the count as the only
    // reason to refuse.
    for (std::size_t i = 0; i <= kMaxReplayEvents; ++i) events += i == 0 ? "[0,\"backDown\"]" : ",[0,\"backDown\"]";
    EXPECT_THROW(
        {
            try {
                ParseReplay(events + ReplayEndText(Json::object()));
            } catch (const ReplayError& e) {
                EXPECT_NE(std::string(e.what()).find("1000001 events are more than a replay holds (1000000)"), std::string::npos)
                    << e.what();
                // The inner catch checks the wording and then throws the same error on, because
                // EXPECT_THROW has to see it to check its type.
                throw;
            }
        },
        ReplayError);

    const auto huge = dir / "huge.json";
    WriteText(huge, "{");
    // The limit of 67108864 bytes is 64 x 1024 x 1024, and the file is one byte longer. Its
    // content is not a replay either, so getting the message about the size shows that the size is
    // looked at before the text.
    std::filesystem::resize_file(huge, kMaxReplayFileBytes + 1);  // sparse: nothing is written
    const std::pair<std::filesystem::path, std::string> files[] = {
        {huge, huge.string() + ": 67108865 bytes are more than a replay holds (67108864)"},
        {dir.path(), "cannot read " + dir.path().string() + ": it is a folder"},
    };
    for (const auto& [file, message] : files) {
        // These go through the command to check what a user sees: code 1 and a single line with
        // the command's name in front, and nothing else.
        const Outcome run = RunCommand(HeadlessReplay, {file.string()});
        EXPECT_EQ(run.code, 1) << message;
        EXPECT_EQ(run.err, "roadguard replay: " + message + "\n");
    }
}

// Replays that would play for ever are refused before a frame runs; the loop stops them on a build that
// plays them, so this test ends either way.
TEST(ReplayCommand, EndlessReplaysAreRefusedNotPlayed) {
    TempDir dir;
    std::uint64_t framesRun = 0;
    const FrameLoop thousandFrames = [&](engine::HeadlessRunner&, const std::function<bool()>& frame) {
        // The count goes up only when frame() has returned true, so a total of 0 at the end means
        // that no frame was played for either file.
        for (int i = 0; i < 1000 && frame(); ++i) ++framesRun;
        return false;
    };
    const std::pair<const char*, std::function<void(Json&)>> endless[] = {
        {"frameTime", [](Json& j) { j["frameTime"] = 1e-9; }},
        {"maxSeconds", [](Json& j) {
             j["maxSeconds"] = 1e300;
             j["events"] = Json::array();
         }},
    };
    for (const auto& [field, edit] : endless) {
        Json j = GoodReplay();
        j.erase("outcome");  // nothing stops it at a recorded frame
        edit(j);
        const auto file = dir / (std::string(field) + ".json");
        WriteText(file, j.dump());
        std::ostringstream out, err;
        EXPECT_EQ(RunReplayCommand({file.string(), "--window"}, out, err, thousandFrames), 1) << field;
        // The wording after "must be" differs between the two fields, so only the shared part is
        // looked for, together with the file and the field at fault.
        EXPECT_NE(err.str().find("roadguard replay: " + file.string() + ": \"" + field + "\" must be"), std::string::npos)
            << err.str();
    }
    EXPECT_EQ(framesRun, 0u);
}

TEST(ReplayRecorder, EachFramesInputBecomesItsEvents) {
    TempDir dir;
    const auto file = dir / "input.json";
    ReplayRecorder recorder(file, Header("player"));
    recorder.OnStart({});
    const engine::Vector3 a{10.5f, 20.25f, 0}, b{30, 40, 0}, still{};
    // The index is the frame number. Frames 1 and 5 repeat what was already so and must leave no
    // event. In frame 7 the pointer has gone from b to a, but no Move is expected, since the Down
    // carries the new place itself.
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
    const std::vector<ReplayEvent> expected = {{0, K::Down, a.x, a.y}, {2, K::Move, b.x, b.y}, {3, K::Up, b.x, b.y},
                                               {4, K::BackDown}, {6, K::BackUp}, {7, K::Down, a.x, a.y}, {7, K::Up, a.x, a.y}};
    // The file is read while the recorder is still open. The events must already be in it, so that
    // a run which stops without Finish leaves a replay that can be played up to there.
    const ::Replay cut = ReadReplay(file);
    EXPECT_TRUE(cut.cutShort) << "nothing finished it yet";
    EXPECT_EQ(cut.events, expected);
    MatchResult won;
    won.result = "win";
    // Finish adds the outcome to the same file. The events read afterwards must be the same as
    // before, and the file no longer counts as cut short.
    recorder.Finish(ReplayMatchOptions(cut, "content"), won);
    const ::Replay done = ReadReplay(file);
    EXPECT_FALSE(done.cutShort);
    EXPECT_EQ(done.events, expected);
    EXPECT_EQ((*done.outcome)["result"], "win");
}

TEST(ReplayRecorder, AMatchOutOfAReplaysBoundsIsNotRecorded) {
    TempDir dir;
    const auto file = dir / "long.json";
    Replay header = Header("idle");
    // One second over the limit that readers accept. The recorder applies the same bounds when it
    // is made, so it cannot write a file that would be refused later.
    header.maxSeconds = kMaxReplaySeconds + 1;
    try {
        ReplayRecorder recorder(file, header);
        ADD_FAILURE() << "recorded";
    } catch (const ReplayError& e) {
        // The limit is held as a floating-point number, which Json prints with its fraction:
        // 14401.0, where a file that says 14401 is quoted without it.
        EXPECT_EQ(std::string(e.what()), "cannot record the replay " + file.string() +
                                             ": \"maxSeconds\" must be more than 0 and at most 14400, not 14401.0");
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The frames' touches as the game reads them: finger, place and phase.
std::vector<std::string> TouchLog(engine::HeadlessRunner& run, int frames, MatchBot* bot = nullptr) {
    std::vector<std::string> log;
    for (int i = 0; i < frames; ++i) {
        // The bot has to act before the frame, since it supplies that frame's input. Without one,
        // the runner plays the input queued on it beforehand. The touches are read after the
        // frame, when the engine holds what the game was given.
        if (bot) bot->BeforeFrame(run);
        run.RunFrame();
        std::ostringstream line;
        for (const engine::Touch& t : run.engine().input().touches)
            line << t.fingerId << "@" << t.position.x << "," << t.position.y << ":" << static_cast<int>(t.phase) << " ";
        log.push_back(line.str());
    }
    return log;
}

TEST(ReplayRecorder, APinchPlaysBackFingerForFinger) {
    TempDir dir;
    const auto file = dir / "pinch.json";
    ReplayRecorder recorder(file, Header("player"));
    recorder.OnStart({});
    engine::HeadlessRunner recording;
    recording.SetInputObserver([&](std::uint64_t frame, const engine::InputState& in) { recorder.OnFrameInput(frame, in); });
    // Each queued step takes a frame of its own unless SameFrame joins the next one to it. So
    // frame 0 has both fingers landing, frame 1 both moving, frame 2 the second finger moving
    // alone, and frames 3 and 4 the two lifting one after the other. The pointer is finger 0.
    recording.PointerDown({300, 240});
    recording.SameFrame();
    recording.FingerDown(1, {400, 240});
    recording.PointerMove({280, 240});
    recording.SameFrame();
    recording.FingerMove(1, {420, 250});
    recording.FingerMove(1, {440, 260});  // the pointer holds still
    recording.FingerUp(1, {440, 260});
    recording.PointerUp({280, 240});
    const auto played = TouchLog(recording, 7);
    // The number after the colon is the phase: 0 began, 1 moved, 2 held still, 3 ended. In frames
    // 2 and 3 the pointer is still listed with phase 2 although nothing was queued for it, and the
    // replay has to give that back as well.
    EXPECT_EQ(played[0], "0@300,240:0 1@400,240:0 ");
    EXPECT_EQ(played[2], "0@280,240:2 1@440,260:1 ");
    EXPECT_EQ(played[3], "0@280,240:2 1@440,260:3 ");
    EXPECT_EQ(played[4], "0@280,240:3 ");
    const ::Replay replay = ReadReplay(file);
    ReplayBot bot(replay.events);
    engine::HeadlessRunner replaying;
    // Seven frames are two more than the gesture needs, so a finger that stayed down after the end
    // would show up in the comparison.
    EXPECT_EQ(TouchLog(replaying, 7, &bot), played);
}

TEST(ReplayCommand, CommandLineErrors) {
    TempDir dir;
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{}, "which replay file?"},
        {{"a.json", "b.json"}, "unexpected \"b.json\""},
        {{"a.json", "--speed"}, "unexpected \"--speed\""},
        {{"a.json", "--content"}, "--content needs a value"},
    };
    for (const auto& [args, message] : bad) {
        // No a.json is made for this test, yet the code is 2: the arguments are checked before a
        // file is opened. A file that cannot be read gives 1 instead, as the next check shows.
        const Outcome run = RunCommand(HeadlessReplay, args);
        EXPECT_EQ(run.code, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    const Outcome missing = RunCommand(HeadlessReplay, {(dir / "none.json").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    // HeadlessReplay passes no loop to the command, and that is what makes --window unavailable.
    // The command says so, and does not complain about a.json.
    const Outcome window = RunCommand(HeadlessReplay, {"a.json", "--window"});
    EXPECT_EQ(window.code, 1);
    EXPECT_NE(window.err.find("--window is not available in this build"), std::string::npos) << window.err;
}

}  // namespace
