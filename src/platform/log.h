#pragma once

#include <functional>
#include <string>

namespace engine {

// The game's log lines. Quiet unless a sink is set: tests set one, --verbose sends the lines to stderr
// and the window writes them to a file beside the save.
class Log {
public:
    using Sink = std::function<void(bool isError, const std::string& line)>;

    static void Info(const std::string& line);
    static void Error(const std::string& line);
    static void SetSink(Sink sink);
    static bool HasSink();
    // Writes every line to stderr.
    static void ToStderr();
    // Writes every line to the file, started afresh, each with its UTC time; false when it cannot be
    // made (the log stays as it was).
    static bool ToFile(const std::string& path);
};

}  // namespace engine
