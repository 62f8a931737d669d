/*
 * Runs the reward calendar from three stored values: the list of claimed days, the current day
 * index and the date of the last claim. Showing the popup goes through LoadData, which reads the
 * records and marks the cards, and then SetData, which fills the cards and sets the claim button
 * and dot. CheckClaim does the same without the card marks. The records must be loaded before
 * CheckCurDay is asked, because a claim is judged from Days. OnClickClaim asks it again before it
 * writes anything.
 */
#include "rewards/daily_gift.h"

#include <exception>

#include "platform/game_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "progress/json_list.h"
#include "rewards/daily_gift_card.h"
#include "services/ads.h"

using engine::PlayerPrefs;

void to_json(nlohmann::ordered_json& j, const ClaimedDay& day) { j = {{"Claimed", day.Claimed}}; }
void from_json(const nlohmann::ordered_json& j, ClaimedDay& day) { day.Claimed = JsonList::GetInt(j, "Claimed"); }

namespace {
bool IsToday(const std::string& day) { return day == engine::GameClock::Today(); }
}  // namespace

int DailyGift::CurIndex() { return PlayerPrefs::GetInt("DRCurIndex", 0); }
void DailyGift::SetCurIndex(int index) { PlayerPrefs::SetInt("DRCurIndex", index); }
std::string DailyGift::CurDay() { return PlayerPrefs::GetString("DRCurDay", ""); }
void DailyGift::SetCurDay(const std::string& day) { PlayerPrefs::SetString("DRCurDay", day); }

void DailyGift::RemapRefs(const engine::ObjectMap& map) {
    PopupBase::RemapRefs(map);
    map.Remap(gridDailyUI);
    map.Remap(btnClaim);
    map.Remap(btnClose);
    map.Remap(dot);
}

void DailyGift::Start() {
    if (btnClaim) btnClaim->AddListener([this] { OnClickClaim(); });
    if (btnClose) btnClose->AddListener([this] { OnClickClose(); });
}

void DailyGift::OnShow() {
    if (Ads::instance) Ads::instance->ShowBanner();
    LoadData();
    SetData();
}

// Null when the grid, the child or its card component is missing. Callers then skip the drawing,
// while a claim is still paid.
DailyGiftCard* DailyGift::Card(std::size_t i) const {
    engine::GameObject* card = gridDailyUI ? gridDailyUI->GetChild(static_cast<int>(i)) : nullptr;
    return card ? card->GetComponent<DailyGiftCard>() : nullptr;
}

// Records the player cannot have made (text that is not a day list) are kept under their own key
// for a look later; the days before the current index were claimed, as the index only moves on
// past a claimed day, and the current one counts as claimed only when its date is today.
void DailyGift::LoadDataDay() {
    Days.clear();
    const std::string text = PlayerPrefs::GetString(DailyRewardFile, "");
    if (!text.empty()) {
        try {
            // Text that does not parse throws here, and the handler below rebuilds the list from
            // the index and date, which have keys of their own.
            Days = JsonList::FromJson<ClaimedDay>(text);
        } catch (const std::exception& e) {
            engine::Log::Info(std::string("daily gift: the stored days are not a day list (") + e.what() +
                              "); set aside under " + RejectedFile);
            PlayerPrefs::SetString(RejectedFile, text);
            PlayerPrefs::DeleteKey(DailyRewardFile);
            const int index = CurIndex();
            // With 7 days and index 3, days 0 to 2 are pushed as claimed. Day 3 follows as claimed
            // if the stored date is today and as open otherwise, and the loop after the handler
            // fills days 4 to 6 with 0.
            for (int i = 0; i < index && i < static_cast<int>(dailyData.days.size()); ++i) Days.push_back({1});
            if (index >= 0 && index < static_cast<int>(dailyData.days.size()))
                Days.push_back({!CurDay().empty() && IsToday(CurDay()) ? 1 : 0});
        }
    }
    while (Days.size() < dailyData.days.size()) Days.push_back({0});
}

// An index outside the list counts as not claimed, so AdvanceWhenDue leaves such an index alone.
bool DailyGift::CurrentClaimed() const {
    const int index = CurIndex();
    return index >= 0 && index < static_cast<int>(Days.size()) && Days[static_cast<std::size_t>(index)].Claimed != 0;
}

// The index moves at the first check on another date, not at the claim itself. If index 2 was
// claimed on an earlier date, it becomes 3; a second call changes nothing, since day 3 is still
// open. The last index stays where it is, which ends the calendar.
void DailyGift::AdvanceWhenDue() {
    if (CurrentClaimed() && !IsToday(CurDay()) && CurIndex() < static_cast<int>(Days.size()) - 1)
        SetCurIndex(CurIndex() + 1);
}

bool DailyGift::CheckCurDay() {
    AdvanceWhenDue();
    const int index = CurIndex();
    // The stored list may be longer or shorter than the calendar's own, so both bounds are tested.
    // OnClickClaim indexes both lists relying on this.
    if (index < 0 || index >= static_cast<int>(Days.size()) || index >= static_cast<int>(dailyData.days.size())) return false;
    if (CurrentClaimed()) return false;
    // Even an open day is refused while the last claim's date is today, which holds the player to
    // one claim per date.
    return !IsToday(CurDay());
}

void DailyGift::CheckClaim() {
    LoadDataDay();
    SetData();
}

void DailyGift::SetData() {
    for (std::size_t i = 0; i < dailyData.days.size(); ++i)
        if (DailyGiftCard* card = Card(i)) card->SetData(static_cast<int>(i) + 1, dailyData.days[i].kind, dailyData.days[i].value, iconItem);
    // This call may move the stored index on, so it is more than a question.
    const bool claimable = CheckCurDay();
    if (btnClaim) SetButtonInteractable(*btnClaim, claimable);
    if (dot) dot->SetActive(claimable);
}

void DailyGift::LoadData() {
    LoadDataDay();
    // Backgrounds and ticks are drawn for the index as stored, before a due move, while the frame
    // and pulse below follow the moved one. With index 2 claimed on an earlier date, cards 0 to 2
    // look reached and card 3 gets the frame and pulse.
    Redraw(false);
    AdvanceWhenDue();
    const int index = CurIndex();
    const bool claimed = CurrentClaimed();
    for (std::size_t i = 0; i < Days.size(); ++i) {
        DailyGiftCard* card = Card(i);
        if (!card) continue;
        const bool current = static_cast<int>(i) == index;
        card->SetCurrent(current);
        card->SetAnimated(current && !claimed);
    }
}

void DailyGift::Redraw(bool afterClaim) {
    const int index = CurIndex();
    for (std::size_t i = 0; i < Days.size(); ++i) {
        DailyGiftCard* card = Card(i);
        if (!card) continue;
        const bool reached = static_cast<int>(i) <= index;
        card->SetBackground(iconBG[reached ? 0 : 1]);
        card->SetTick(reached && Days[i].Claimed != 0);
        card->SetAnimated(false);
        // On loading, LoadData sets the frame itself once the index has settled, so it is left
        // alone here.
        if (afterClaim) card->SetCurrent(static_cast<int>(i) == index);
    }
}

void DailyGift::OnClickClaim() {
    if (!CheckCurDay()) return;
    const auto index = static_cast<std::size_t>(CurIndex());
    // The record and the date are both set before the reward is granted, so a further CheckCurDay
    // already answers false and the same day cannot be claimed twice.
    Days[index].Claimed = 1;
    SetCurDay(engine::GameClock::Today());
    PlayerPrefs::SetString(DailyRewardFile, JsonList::ToJson(Days));
    if (btnClaim) SetButtonInteractable(*btnClaim, false);
    if (DailyGiftCard* card = Card(index)) card->Claim();
    else GrantReward(dailyData.days[index].kind, dailyData.days[index].value, true);
    Redraw(true);
    if (dot) dot->SetActive(false);
}

void DailyGift::OnHide() {
    if (Ads::instance) Ads::instance->HideBanner();
}
