/*
 * Runs real child processes through ProcessCommandRunner and compares the exit code and error text
 * it reports, so sh and sleep must be on PATH. A result holds an exit code when the program ended
 * by itself; otherwise errorOutput holds the runner's own reason in place of the program's stderr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/process_command_runner.h"

namespace {

using namespace std::chrono_literals;

TEST(ProcessCommandRunner, RunsTheProgramWithEachWordAsOneArgumentAndKeepsItsStderr) {
    // In the printf row the second sh becomes $0, so "$@" starts at a b. The bar after each
    // argument makes the empty one visible as two bars in a row.
    const struct {
        std::vector<std::string> words;
        std::optional<int> exitCode;
        std::string errorOutput;
    } cases[] = {
        {{"sh", "-c", "echo oops >&2; exit 3"}, 3, "oops\n"},
        {{"sh", "-c", "echo to stdout"}, 0, ""},
        {{"sh", "-c", "printf '%s|' \"$@\" >&2", "sh", "a b", "$(false)", ";", "\"q\" 'r'", "", "*"}, 0,
         "a b|$(false)|;|\"q\" 'r'||*|"},
        {{"roadguard-no-such-program", "x"}, std::nullopt, "roadguard-no-such-program is not on PATH"},
        {{}, std::nullopt, "no program to run"},
        {{"sh", "-c", "kill -TERM $$"}, std::nullopt, "sh ended by signal 15"},
    };
    engine::ProcessCommandRunner runner;
    for (const auto& c : cases) {
        const engine::CommandResult result = runner.Run(c.words);
        const std::string name = c.words.empty() ? "(none)" : c.words.back();
        EXPECT_EQ(result.exitCode, c.exitCode) << name;
        EXPECT_EQ(result.errorOutput, c.errorOutput) << name;
    }
}

TEST(ProcessCommandRunner, AProgramStillRunningAtTheTimeLimitIsStopped) {
    // The limit lies far below the 30 s sleep, so a runner that merely waited would return a
    // normal exit code.
    engine::ProcessCommandRunner runner(100ms);
    const engine::CommandResult result = runner.Run({"sleep", "30"});
    EXPECT_FALSE(result.exitCode.has_value());
    EXPECT_EQ(result.errorOutput, "sleep did not finish within 100 ms");
}

TEST(ProcessCommandRunner, ThisProgramIsTheRunningExecutable) {
    const auto program = engine::ProcessCommandRunner::ThisProgram();
    EXPECT_TRUE(program.is_absolute());
    EXPECT_EQ(program.filename(), "roadguard_tests");
}

}  // namespace
