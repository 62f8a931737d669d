/*
 * Passes log lines to a single sink shared by the whole program, with a flag that tells errors
 * from information. Without a sink, lines are dropped. Setting a sink replaces the one before, so
 * ToStderr and ToFile do not add up.
 */
#include "platform/log.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {
// Made on first use, so logging works even during static initialization.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Info(const std::string& line) {
    if (CurrentSink()) CurrentSink()(false, line);
}

void Log::Error(const std::string& line) {
    if (CurrentSink()) CurrentSink()(true, line);
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

bool Log::HasSink() { return static_cast<bool>(CurrentSink()); }

void Log::ToStderr() {
    SetSink([](bool isError, const std::string& line) { std::cerr << (isError ? "error: " : "") << line << '\n'; });
}

bool Log::ToFile(const std::string& path) {
    // Shared because std::function needs a copyable callable and a stream cannot be copied.
    auto file = std::make_shared<std::ofstream>(path, std::ios::trunc);
    if (!*file) return false;
    // Service threads (the fetch, the reminder timer) write too.
    auto mutex = std::make_shared<std::mutex>();
    SetSink([file, mutex](bool isError, const std::string& line) {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
        // Held for the whole line, so lines from two threads do not mix.
        std::lock_guard lock(*mutex);
        *file << stamp << ' ' << (isError ? "error: " : "") << line << std::endl;
    });
    return true;
}

}  // namespace engine
