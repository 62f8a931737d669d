#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// How a program run went.
struct CommandResult {
    std::optional<int> exitCode;  // none when it could not be started or did not end in time
    std::string errorOutput;      // what it wrote to stderr, or why it did not run
    bool Succeeded() const { return exitCode == 0; }
};

// Runs other programs of the system and waits for them. The first word names the program, found on
// PATH; each further word reaches it as one argument, with no shell between.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    virtual CommandResult Run(const std::vector<std::string>& words) = 0;
};

}  // namespace engine
