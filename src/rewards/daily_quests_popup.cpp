/*
 * Counts quest progress in the settings store and shows it on the popup's cards. Register starts
 * the flow: an Achievement event reaches Advance, which first clears the counters if the date has
 * changed, then raises the counter of that kind and perhaps the one of the "All" quest. The
 * counting functions are static and work from the store and a quest list, so they need no open
 * popup. Cards are refilled by SetData at registration and at each showing.
 */
#include "rewards/daily_quests_popup.h"

#include <algorithm>

#include "platform/game_clock.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "rewards/quest_card.h"
#include "services/ads.h"

using engine::PlayerPrefs;

namespace {
// Saved progress is found under these exact strings, so a change of spelling would lose it.
std::string CounterKey(QuestKind type) { return std::string(QuestKindName(type)) + "DailuQuest"; }
std::string StageKey(QuestKind type) { return CounterKey(type) + "current"; }
int FirstTarget(const Quest& q) { return q.count.empty() ? 0 : q.count[0]; }
// A quest without targets is not reached, whatever its counter says.
bool Reached(const Quest& q) { return !q.count.empty() && DailyQuestsPopup::GetCurrentValue(q.kind) >= q.count[0]; }
}  // namespace

int DailyQuestsPopup::GetCurrentValue(QuestKind type) { return PlayerPrefs::GetInt(CounterKey(type), 0); }
void DailyQuestsPopup::SetCurrentValue(QuestKind type, int value) { PlayerPrefs::SetInt(CounterKey(type), value); }
int DailyQuestsPopup::GetCurrentIndex(QuestKind type) { return PlayerPrefs::GetInt(StageKey(type), 0); }
void DailyQuestsPopup::SetCurrentIndex(QuestKind type, int value) { PlayerPrefs::SetInt(StageKey(type), value); }
std::string DailyQuestsPopup::CurDay() { return PlayerPrefs::GetString("DRCurDayDailyQuest", ""); }
void DailyQuestsPopup::SetCurDay(const std::string& day) { PlayerPrefs::SetString("DRCurDayDailyQuest", day); }
void DailyQuestsPopup::ResetData() { PlayerPrefs::DeleteAll(); }

bool DailyQuestsPopup::ResetWhenNewDay(const QuestList& list) {
    const std::string today = engine::GameClock::Today();
    if (CurDay() == today) return false;
    // The date is stored with the reset, so later calls on the same date return early and keep the
    // progress made since.
    SetCurDay(today);
    for (const Quest& q : list.quests) {
        SetCurrentValue(q.kind, 0);
        SetCurrentIndex(q.kind, 0);
    }
    return true;
}

void DailyQuestsPopup::Advance(const QuestList& list, QuestKind type) {
    ResetWhenNewDay(list);
    // The largest first target among the quests of this kind caps the counter. With targets 3 and
    // 5 it stops at 5. A kind missing from the list has a cap of 0 and is not counted.
    int target = 0;
    for (const Quest& q : list.quests)
        if (q.kind == type) target = std::max(target, FirstTarget(q));
    if (GetCurrentValue(type) < target) SetCurrentValue(type, GetCurrentValue(type) + 1);
    // Counted after the step above, so the event that completes the third quest also moves the
    // "All" counter, for example from 0 to 1. Once that quest meets its own first target, the
    // search below finds nothing and the counter rests.
    const auto reached = std::count_if(list.quests.begin(), list.quests.end(), Reached);
    if (reached < kQuestsForAll) return;
    const auto all = std::find_if(list.quests.begin(), list.quests.end(),
                                  [](const Quest& q) { return q.kind == QuestKind::All && !Reached(q); });
    if (all != list.quests.end()) SetCurrentValue(QuestKind::All, GetCurrentValue(QuestKind::All) + 1);
}

void DailyQuestsPopup::RemapRefs(const engine::ObjectMap& map) {
    PopupBase::RemapRefs(map);
    map.Remap(btnClose);
    map.Remap(gridAchievement);
    map.Remap(dot);
}

void DailyQuestsPopup::Start() {
    if (btnClose) btnClose->AddListener([this] { OnClickClose(); });
}

void DailyQuestsPopup::OnDestroy() {
    // The progress listener is left registered, as it holds its own list and does not touch this
    // object; the dot listener is bound to the popup and has to go.
    if (EventDispatcher::instance) EventDispatcher::instance->RemoveListener(EventID::Dot, this, &DailyQuestsPopup::OnDot);
    PopupBase::OnDestroy();
}

void DailyQuestsPopup::Register() {
    ResetWhenNewDay(achievementDataTemp);
    if (EventDispatcher* bus = EventDispatcher::instance.get()) {
        bus->RemoveListener(EventID::Achievement, kProgressListener);
        // The list is captured by value, so a later change to achievementDataTemp reaches the
        // counting when Register runs again. Removing the named listener first keeps an event from
        // being counted twice.
        bus->RegisterListener(EventID::Achievement, kProgressListener, [list = achievementDataTemp](const EventParam& p) {
            if (const auto* type = std::get_if<QuestKind>(&p)) Advance(list, *type);
        });
        bus->RemoveListener(EventID::Dot, this, &DailyQuestsPopup::OnDot);
        bus->RegisterListener(EventID::Dot, this, &DailyQuestsPopup::OnDot);
    }
    SetData();
}

void DailyQuestsPopup::SetData() { FillQuestCards(gridAchievement.get(), achievementDataTemp, icon, true); }

void DailyQuestsPopup::OnShow() {
    if (Ads::instance) Ads::instance->ShowBanner();
    // The date may have changed since Register with no event in between, and the cards would then
    // show the earlier date's progress.
    ResetWhenNewDay(achievementDataTemp);
    SetData();
}

void DailyQuestsPopup::OnDot(const EventParam&) {
    if (dot) ShowClaimDot(*dot, gridAchievement.get(), achievementDataTemp.quests.size());
}

void DailyQuestsPopup::OnHide() {
    if (Ads::instance) Ads::instance->HideBanner();
}
