#pragma once

#include <functional>
#include <string>

namespace engine {

// The game's debug log lines. Quiet unless a sink is set (tests and --verbose set one).
class Log {
public:
    using Sink = std::function<void(bool isError, const std::string& line)>;

    static void Info(const std::string& line);
    static void Error(const std::string& line);
    static void SetSink(Sink sink);
    // Writes every line to stderr.
    static void ToStderr();
};

}  // namespace engine
