#pragma once

#include <string>
#include <vector>

#include "gameplay_ui/event_dispatcher.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/ui_button.h"
#include "rewards/popup_base.h"
#include "rewards/reward_content.h"

// The daily quests: progress from the match's events, kept per quest kind in the settings store,
// starts again once per calendar date. The date is checked at menu start and before every event
// is counted, so progress made on a new date always counts toward that date.
class DailyQuestsPopup : public engine::Behaviour<DailyQuestsPopup, PopupBase> {
public:
    static constexpr const char* kProgressListener = "DailyQuestProgress";
    // Quests complete before the "All" quest advances.
    static constexpr int kQuestsForAll = 3;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> gridAchievement;  // child i is the card of quest i
    QuestList achievementDataTemp;
    std::vector<engine::SpriteHandle> icon;  // by reward kind
    engine::Ref<engine::GameObject> dot;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;
    void OnDestroy() override;

    // At menu start: the progress listener (one for the whole run), this popup's dot listener and
    // the cards.
    void Register();
    void SetData();
    void OnClickClose() { Hide(); }

    static int GetCurrentValue(QuestKind type);
    static void SetCurrentValue(QuestKind type, int value);
    static int GetCurrentIndex(QuestKind type);
    static void SetCurrentIndex(QuestKind type, int value);
    static std::string CurDay();
    static void SetCurDay(const std::string& day);
    // On a date other than the last reset's, every quest kind of the list starts again from 0.
    static bool ResetWhenNewDay(const QuestList& list);
    // One event of kind `type`: each kind's counter moves by one at most.
    static void Advance(const QuestList& list, QuestKind type);
    // A developer hook: erases every key of the settings store.
    static void ResetData();

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnDot(const EventParam& param);
};
