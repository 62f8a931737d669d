/*
 * Hands each line to the single installed sink and drops it when there is none.
 */
#include "platform/log.h"

#include <iostream>
#include <utility>

namespace engine {
namespace {
// Being local to the function, the sink is constructed on first use, even during static
// initialisation.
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

void Log::ToStderr() {
    SetSink([](bool isError, const std::string& line) { std::cerr << (isError ? "error: " : "") << line << '\n'; });
}

}  // namespace engine
