/*
 * Counts wins in PlayerPrefs and opens the rate prompt when enough have passed without a rating.
 * ShowPrompt goes through PopupBase, with its animation, when the prompt has that component, and
 * switches the object directly otherwise.
 */
#include "rewards/rate_us.h"

#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "rewards/popup_base.h"
#include "services/store_page.h"

using engine::PlayerPrefs;

bool RateUs::IsRated() { return PlayerPrefs::GetInt("ISRated", 0) == 1; }
void RateUs::SetRated(bool rated) { PlayerPrefs::SetInt("ISRated", rated ? 1 : 0); }
int RateUs::CountRate() { return PlayerPrefs::GetInt("CountRate", 0); }
void RateUs::SetCountRate(int count) { PlayerPrefs::SetInt("CountRate", count); }

void RateUs::CheckRate() {
    if (IsRated()) return;
    if (CountRate() < kWinsBeforePrompt) {
        SetCountRate(CountRate() + 1);
        return;
    }
    SetCountRate(0);
    ShowPrompt(true);
}

// The prompt stays up after rating: the player leaves it with "no".
void RateUs::OnClickRate() {
    OpenStoreDetailsPage();
    SetRated(true);
}

void RateUs::OnClickNo() {
    // Opening set the count to 0, so a "no" makes it 1: the next win raises it to 2 and the one
    // after prompts again.
    SetCountRate(CountRate() + 1);
    ShowPrompt(false);
}

bool RateUs::shown() const {
    if (!prompt) return false;
    const auto* popup = prompt->GetComponent<PopupBase>();
    return popup ? popup->isShown() : prompt->activeSelf();
}

void RateUs::ShowPrompt(bool shown) {
    // Built only on a request to show; hiding a prompt that was never made does nothing.
    if (!prompt && shown && buildPrompt) prompt = buildPrompt(*this);
    if (!prompt) return;
    auto* popup = prompt->GetComponent<PopupBase>();
    if (!popup) prompt->SetActive(shown);
    else if (shown) popup->Show();
    else popup->Hide();
}
