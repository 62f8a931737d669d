#pragma once

#include <string>

namespace engine {

// The application as a whole: a request to quit, which the frame loop that drives the engine
// (a window) honours after the frame. Every active component hears OnApplicationQuit at once.
class Application {
public:
    static void Quit();
    static bool quitRequested() { return quitRequested_; }
    // For a new run in the same process (tests).
    static void ClearQuitRequest() { quitRequested_ = false; }

    // The running application's identifier in the application stores.
    static std::string identifier() { return "com.roadguard.game"; }

private:
    static inline bool quitRequested_ = false;
};

}  // namespace engine
