/*
 * Counts the calls of Show in PlayerPrefs and opens the popup when the stored count has reached 3,
 * until a tap on the rate button stores a flag that ends the prompting.
 */
#include "rewards/rate_prompt.h"

#include "platform/player_prefs.h"
#include "services/store_page.h"

using engine::PlayerPrefs;

void RatePrompt::Start() {
    if (btnRate) btnRate->AddListener([this] { OnClickRate(); });
    if (btnClose) btnClose->AddListener([this] { OnClickClose(); });
}

void RatePrompt::RemapRefs(const engine::ObjectMap& map) {
    PopupBase::RemapRefs(map);
    map.Remap(btnRate);
    map.Remap(btnClose);
}

void RatePrompt::Show() {
    if (PlayerPrefs::GetInt(RATE_US, 0) != 0) return;
    const int count = PlayerPrefs::GetInt(RATE_US_COUNT, 0);
    if (count < kCallsBeforePrompt) {
        PlayerPrefs::SetInt(RATE_US_COUNT, count + 1);
        return;
    }
    PlayerPrefs::SetInt(RATE_US_COUNT, 0);
    // The base has to be named: a plain Show would call this method again.
    PopupBase::Show();
}

void RatePrompt::OnClickRate() {
    PlayerPrefs::SetInt(RATE_US, 1);
    OpenStoreDetailsPage();
    Hide();
}
