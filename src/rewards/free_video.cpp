/*
 * Limits the rewarded video with a stored wait: its length and the moment it was saved, from which
 * the time left is worked out on demand.
 */
#include "rewards/free_video.h"

#include <algorithm>

#include "platform/local_clock.h"
#include "platform/player_prefs.h"
#include "progress/inventory.h"
#include "services/ads.h"

using engine::PlayerPrefs;

int FreeVideo::SecondsLeft() {
    // The sum is taken in 64 bits because two ints near their limit could overflow. A wait of 3600
    // saved at second 1000 leaves 3000 at second 1600. The clamp keeps a clock set back from
    // stretching the wait beyond the full hour.
    const std::int64_t left = static_cast<std::int64_t>(PlayerPrefs::GetInt(kWaitKey)) + PlayerPrefs::GetInt(kSavedAtKey) -
                              engine::LocalClock::NowSeconds();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, kWaitSeconds));
}

void FreeVideo::SetVideo() { SaveWait(kWaitSeconds); }

// The moment is stored as an int of seconds, as the save has always held it.
void FreeVideo::SaveWait(int seconds) {
    PlayerPrefs::SetInt(kWaitKey, seconds);
    PlayerPrefs::SetInt(kSavedAtKey, static_cast<int>(engine::LocalClock::NowSeconds()));
}

void FreeVideo::Watch(std::function<void(bool)> onDone) {
    if (!IsVideoAvailable() || !Ads::instance || !Ads::instance->IsRewardVideoAvailable()) {
        if (onDone) onDone(false);
        return;
    }
    Ads::instance->ShowRewardedVideo([onDone = std::move(onDone)](bool rewarded) {
        // An unrewarded video starts no wait, so the player may try again at once.
        if (rewarded) {
            Inventory::AddCoin(Inventory::gcoinWhenSceneVideo);
            SetVideo();
        }
        if (onDone) onDone(rewarded);
    });
}
