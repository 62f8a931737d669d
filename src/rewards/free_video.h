#pragma once

#include <functional>

// The menu's free video: 200 Gcoin for a watched video, once an hour (shared with the shop's video
// row). The wait is stored the moment it starts, so it survives the game being killed.
class FreeVideo {
public:
    static constexpr int kWaitSeconds = 3600;
    static constexpr const char* kWaitKey = "TimerVideo";
    static constexpr const char* kSavedAtKey = "TimerOut";

    // Seconds of the wait left now, 0 to 3600.
    static int SecondsLeft();
    static bool IsVideoAvailable() { return SecondsLeft() == 0; }
    // Starts a full wait now.
    static void SetVideo();
    // Keeps `seconds` of wait from now (the menu's countdown, when the menu is left).
    static void SaveWait(int seconds);
    // Asks for a video when one may be watched; a watched one pays and starts the wait. Tells the
    // caller whether it paid.
    static void Watch(std::function<void(bool paid)> onDone);
};
