#pragma once

#include <chrono>
#include <filesystem>

#include "platform/command_runner.h"

namespace engine {

// Starts the program as a child process with posix_spawnp: stdin and stdout on /dev/null, stderr
// kept for the result. A program still running at the time limit is killed.
class ProcessCommandRunner final : public CommandRunner {
public:
    explicit ProcessCommandRunner(std::chrono::milliseconds timeLimit = std::chrono::seconds(5));
    CommandResult Run(const std::vector<std::string>& words) override;

    // The absolute path of the running program, empty when the system does not say.
    static std::filesystem::path ThisProgram();

private:
    std::chrono::milliseconds timeLimit_;
};

}  // namespace engine
