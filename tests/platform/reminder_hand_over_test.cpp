/*
 * Checks what happens to booked reminders when the program ends: destroying a ReminderTimer passes
 * what is still booked to systemd-run through a ReminderHandOver, and booking or cancelling first
 * stops a timer left by an earlier run. Most tests use a recording runner and a clock moved by
 * hand, then compare whole command lines and log lines. Others carry a reminder through its show
 * arguments and back, or put scripts in place of the systemd programs on PATH to see the words
 * that really arrive.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/process_command_runner.h"
#include "platform/reminder_hand_over.h"
#include "platform/reminder_timer.h"
#include "platform/temp_dir.h"

namespace {

using Words = std::vector<std::string>;
using namespace std::chrono_literals;

// Keeps every command it is asked to run and answers as told.
class RecordingRunner final : public engine::CommandRunner {
public:
    engine::CommandResult Run(const Words& words) override {
        runs.push_back(words);
        // The prepared answer goes to systemd-run alone; any other program succeeds, so a refused
        // hand-over can be tested while the stop command still works. An empty command would break
        // front().
        return words.front() == "systemd-run" ? timerAnswer : engine::CommandResult{0, ""};
    }
    std::vector<Words> Of(const std::string& program) const {
        std::vector<Words> found;
        for (const Words& run : runs)
            if (run.front() == program) found.push_back(run);
        return found;
    }

    std::vector<Words> runs;
    engine::CommandResult timerAnswer{0, ""};
};

// The steady clock from the start of the test, moved on only by the test.
class TestClock {
public:
    std::chrono::steady_clock::time_point Now() const { return start_ + std::chrono::milliseconds(passedMs_.load()); }
    void Advance(std::chrono::milliseconds time) { passedMs_ += time.count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    // Atomic, so that another thread may read the clock while the test moves it on.
    std::atomic<long long> passedMs_{0};
};

// A "$" in the path stays: the program is looked up as it is, only its arguments are expanded.
const Words kShowCommand{"/opt/road$guard/bin/roadguard", "notify"};
const std::string kTrickyTitle = "Road \"guard\" 'tower'";
const std::string kTrickyMessage = "Come back; now $(rm -rf ~) `id` ${HOME} $USER & | > x";

// The id is fixed at 1, which is why the expected unit names below end in reminder-1.
engine::RepeatingNotification Reminder(long long firstDelayMs, long long repeatMs) {
    engine::RepeatingNotification n;
    n.id = 1;
    n.firstDelayMs = firstDelayMs;
    n.repeatMs = repeatMs;
    n.title = kTrickyTitle;
    n.message = kTrickyMessage;
    return n;
}

// The systemd-run command of reminder 1 with the tricky texts, after the timing words given.
Words TimerCommand(const Words& timing) {
    // The unit name is the prefix given to ReminderHandOver followed by the reminder's id.
    Words words{"systemd-run", "--user", "--quiet", "--collect", "--unit=roadguard-reminder-1"};
    words.insert(words.end(), timing.begin(), timing.end());
    words.push_back("--timer-property=AccuracySec=1s");
    words.insert(words.end(), kShowCommand.begin(), kShowCommand.end());
    // The service manager reads "$$" as "$": the message reaches the show command as it was.
    words.insert(words.end(), {"--title", kTrickyTitle, "--message",
                               "Come back; now $$(rm -rf ~) `id` $${HOME} $$USER & | > x"});
    return words;
}

// The unit name of TimerCommand with .timer added. The two must stay in step, or a later start
// would stop a unit that does not exist.
const Words kStopReminder1{"systemctl", "--user", "stop", "roadguard-reminder-1.timer"};

class ReminderHandOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the log
        // vector goes.
        engine::Log::SetSink([this](bool, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { engine::Log::SetSink(nullptr); }

    // The clock is read through this fixture, so a timer made here must not outlive the test. No
    // variables are kept, which leaves the commands free of --setenv words.
    std::unique_ptr<engine::ReminderTimer> Timer(engine::ReminderTimer::Show show = [](const engine::RepeatingNotification&) {}) {
        engine::ReminderHandOver handOver(runner, {"roadguard-reminder-", kShowCommand, {}});
        return std::make_unique<engine::ReminderTimer>(std::move(show), std::move(handOver), [this] { return clock.Now(); });
    }

    // Shared with the hand-over inside the timer, so the recorded commands can still be read after
    // the timer is destroyed.
    std::shared_ptr<RecordingRunner> runner = std::make_shared<RecordingRunner>();
    TestClock clock;
    std::vector<std::string> log;
};

TEST_F(ReminderHandOverTest, AReminderBookedWhenTheProgramEndsIsHandedOverOnceWithTheTimeLeftSinceBooking) {
    auto timer = Timer();
    timer->Book(Reminder(60'000, 86'400'000));
    clock.Advance(15s);
    // Destroying the timer is what starts the hand-over; up to here nothing has been sent to
    // systemd-run.
    timer.reset();
    ASSERT_EQ(runner->Of("systemd-run").size(), 1u);
    // 60 s booked less 15 s passed leaves 45 s for the first showing. The repeat is not shortened:
    // 86,400,000 ms stays 86400 s.
    EXPECT_EQ(runner->Of("systemd-run")[0], TimerCommand({"--on-active=45s", "--on-unit-active=86400s"}));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "notifications: reminder 1 handed over to the user's service manager as roadguard-reminder-1.timer");
}

TEST_F(ReminderHandOverTest, ACancelledReminderIsNotHandedOver) {
    auto timer = Timer();
    timer->Book(Reminder(60'000, 60'000));
    timer->Cancel(1);
    timer.reset();
    // Looks at systemd-run alone, because booking and cancelling also send a systemctl stop.
    EXPECT_TRUE(runner->Of("systemd-run").empty());
}

// What an earlier run handed over is stopped when this run books the id again (once) or cancels it.
TEST_F(ReminderHandOverTest, BookingOrCancellingTakesBackTheTimerOfAnEarlierRun) {
    auto timer = Timer();
    // Nothing was booked in this run, yet the stop is sent, since a timer of an earlier run could
    // still be waiting under this id.
    timer->Cancel(1);
    EXPECT_EQ(runner->runs, std::vector<Words>{kStopReminder1}) << "the first request of the next start stops it";
    runner->runs.clear();

    // A second timer on the same runner plays the next start. It has not taken back id 1 yet, so
    // its first booking must send the stop again.
    auto later = Timer();
    later->Book(Reminder(60'000, 60'000));
    // Booking a known id replaces the entry, so one command with 30 s is expected at the end and
    // not two.
    later->Book(Reminder(30'000, 60'000));
    EXPECT_EQ(runner->runs, std::vector<Words>{kStopReminder1}) << "booked twice, taken back once";
    later.reset();
    ASSERT_EQ(runner->Of("systemd-run").size(), 1u);
    EXPECT_EQ(runner->Of("systemd-run")[0], TimerCommand({"--on-active=30s", "--on-unit-active=60s"}))
        << "the later booking replaced the first";
    // The one line is the hand-over itself, written when the timer was destroyed.
    EXPECT_EQ(log.size(), 1u) << "taking back says nothing";
}

TEST_F(ReminderHandOverTest, AManagerThatIsMissingOrRefusesCostsOneLogLineAndTheReminder) {
    // Without an exit code the runner's reason is passed on as it is. With one, the text names the
    // program and the code and keeps the first line of stderr, so "more" is dropped and the log
    // entry stays on one line.
    const std::vector<std::pair<engine::CommandResult, std::string>> cases{
        {{std::nullopt, "systemd-run is not on PATH"}, "(systemd-run is not on PATH)"},
        {{1, "Failed to connect to bus: No medium found\nmore\n"}, "(systemd-run exited with 1: Failed to connect to bus: No medium found)"},
        {{std::nullopt, "systemd-run did not finish within 5000 ms"}, "(systemd-run did not finish within 5000 ms)"},
    };
    for (const auto& [answer, reason] : cases) {
        log.clear();
        // Must be set before the timer is destroyed, because systemd-run is called from there.
        runner->timerAnswer = answer;
        auto timer = Timer();
        timer->Book(Reminder(60'000, 60'000));
        timer.reset();
        ASSERT_EQ(log.size(), 1u) << reason;
        EXPECT_EQ(log[0], "notifications: reminder 1 could not be handed over " + reason + "; it goes with the program");
    }
}

// The program's own timer shows what falls due while it runs; what is left goes on at close.
TEST_F(ReminderHandOverTest, AReminderDueWhileTheProgramRunsIsShownByItAndTheRestHandedOver) {
    const struct {
        long long repeatMs;
        std::size_t handedOver;
    } cases[] = {{60'000, 1}, {0, 0}};
    for (const auto& c : cases) {
        // Drops the commands of the round before, as the runner is shared by both cases.
        runner->runs.clear();
        // The showing arrives while the test thread waits, so the counter needs a lock. These
        // three are declared before the timer, which makes them outlive it and its callback.
        std::mutex mutex;
        std::condition_variable shown;
        int showings = 0;
        auto timer = Timer([&](const engine::RepeatingNotification& n) {
            EXPECT_EQ(n.message, kTrickyMessage);
            std::lock_guard lock(mutex);
            ++showings;
            shown.notify_all();
        });
        // A first delay of 0 makes the reminder due at once, without moving the test clock.
        timer->Book(Reminder(0, c.repeatMs));
        {
            std::unique_lock lock(mutex);
            // The 10 s are real time and not test clock time; they merely bound the wait if no
            // showing comes.
            ASSERT_TRUE(shown.wait_for(lock, 10s, [&] { return showings > 0; }));
        }
        clock.Advance(20s);
        // The next showing is 60 s after the first and 20 s have passed, so 40 s are handed over.
        // With a repeat of 0 the reminder is finished after its showing and nothing is left to
        // send.
        timer.reset();
        EXPECT_EQ(showings, 1) << "repeat " << c.repeatMs;
        ASSERT_EQ(runner->Of("systemd-run").size(), c.handedOver) << "repeat " << c.repeatMs;
        if (c.handedOver) {
            EXPECT_EQ(runner->Of("systemd-run")[0], TimerCommand({"--on-active=40s", "--on-unit-active=60s"}));
        }
    }
}

TEST_F(ReminderHandOverTest, TheShowCommandGetsTheKeptVariablesThatAreSet) {
    ::setenv("ROADGUARD_TEST_BUS", "unix:path=/run/user/1000/bus", 1);
    ::unsetenv("ROADGUARD_TEST_UNSET");
    // One of the two variables is set and the other is not; the unset one must leave no --setenv
    // word at all, not one with an empty value.
    engine::ReminderHandOver handOver(runner, {"roadguard-reminder-", kShowCommand, {"ROADGUARD_TEST_BUS", "ROADGUARD_TEST_UNSET"}});
    // The time left is passed separately and wins over the 5 s first delay. It is written in whole
    // seconds, so 1500 ms becomes 2s and not 1s, and a repeat of 0 adds no --on-unit-active word.
    EXPECT_TRUE(handOver.HandOver(Reminder(5'000, 0), 1500ms));
    ::unsetenv("ROADGUARD_TEST_BUS");
    const Words expected = [] {
        Words words = TimerCommand({"--on-active=2s"});
        // Five fixed words, one timing word and the accuracy word fill places 0 to 6. Place 7 is
        // therefore just before the show command, where systemd-run still reads its own options.
        words.insert(words.begin() + 7, "--setenv=ROADGUARD_TEST_BUS=unix:path=/run/user/1000/bus");
        return words;
    }();
    EXPECT_EQ(runner->runs, std::vector<Words>{expected});
}

TEST(ReminderShowArguments, ReadBackTheReminderTheyCarry) {
    engine::RepeatingNotification sent = Reminder(1, 1);
    sent.largeIcon = "/usr/share/icons/road guard.png";
    sent.soundName = "message-new-instant";
    sent.sound = false;
    // An action and the title look like options on purpose: the reader must take the word after an
    // option as its value, whatever it starts with.
    sent.actions = {"--silent", "open"};
    sent.title = "--message";
    engine::RepeatingNotification read;
    std::string error;
    // Reads into a fresh notification, so each field compared below must have come through the
    // words.
    ASSERT_TRUE(engine::ReminderHandOver::ReadShowArguments(engine::ReminderHandOver::ShowArguments(sent), read, error)) << error;
    EXPECT_EQ(read.title, sent.title);
    EXPECT_EQ(read.message, kTrickyMessage);
    EXPECT_EQ(read.largeIcon, sent.largeIcon);
    EXPECT_EQ(read.soundName, sent.soundName);
    EXPECT_FALSE(read.sound);
    EXPECT_EQ(read.actions, sent.actions);
}

TEST(ReminderShowArguments, BadWordsAreRefusedWithTheReason) {
    const std::pair<Words, std::string> cases[] = {
        {{}, "--message is missing"},
        {{"--title", "t"}, "--message is missing"},
        {{"--message"}, "--message needs a value"},
        {{"--message", "m", "--colour", "red"}, "unknown argument \"--colour\""},
        {{"--message", "m", "--action"}, "--action needs a value"},
    };
    // The first two rows show that a message is required even when other words are good; the rest
    // fail on a word itself. The error text has to match in full.
    for (const auto& [words, reason] : cases) {
        engine::RepeatingNotification n;
        std::string error;
        EXPECT_FALSE(engine::ReminderHandOver::ReadShowArguments(words, n, error)) << reason;
        EXPECT_EQ(error, reason);
    }
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that cannot be opened yields an empty text, so a program that was never called shows
    // up as having no arguments.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// A systemd-run and a systemctl on PATH that write each argument they get, each ended by a NUL.
class FakeSystemd {
public:
    // PATH is copied before it is changed, because setenv may make the pointer from getenv
    // invalid.
    FakeSystemd() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        for (const char* program : {"systemd-run", "systemctl"}) {
            const auto script = dir_ / program;
            // The stream is a temporary and closes at the end of the statement, so the script is
            // complete before anything runs it. Arguments are appended with >>, so several calls
            // of one program would follow one another in its .args file.
            std::ofstream(script) << "#!/bin/sh\nprintf '%s\\0' \"$@\" >> '" << (dir_ / program).string() << ".args'\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        ::setenv("PATH", (dir_.path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeSystemd() { ::setenv("PATH", oldPath_.c_str(), 1); }

    Words ArgumentsOf(const std::string& program) const {
        const std::string text = ReadFile(dir_ / (program + ".args"));
        Words words;
        // Cuts at each NUL, which ends an argument and does not just separate two. The bytes "a",
        // NUL, NUL thus give "a" and an empty word, so empty arguments are not lost.
        for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
            words.push_back(text.substr(start, end - start));
        return words;
    }

private:
    TempDir dir_;
    std::string oldPath_;
};

TEST(ReminderHandOverProcess, TheCommandsReachTheProgramsOnPathWordForWord) {
    // Declared first so that PATH already leads to the scripts when the timer runs its commands,
    // and is put back after the timer is gone.
    const FakeSystemd systemd;
    TestClock clock;
    auto timer = std::make_unique<engine::ReminderTimer>(
        [](const engine::RepeatingNotification&) {},
        engine::ReminderHandOver(std::make_shared<engine::ProcessCommandRunner>(), {"roadguard-reminder-", kShowCommand, {}}),
        [&] { return clock.Now(); });
    timer->Book(Reminder(90'000, 3'600'000));
    // Booking has already run systemctl; this runs systemd-run, so both .args files exist
    // afterwards.
    timer.reset();
    // The scripts write "$@", which leaves out the program name, so the expected words are
    // compared from the second on.
    EXPECT_EQ(systemd.ArgumentsOf("systemctl"), Words(kStopReminder1.begin() + 1, kStopReminder1.end()));
    const Words sent = TimerCommand({"--on-active=90s", "--on-unit-active=3600s"});
    EXPECT_EQ(systemd.ArgumentsOf("systemd-run"), Words(sent.begin() + 1, sent.end()));
}

}  // namespace
