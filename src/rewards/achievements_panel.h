#pragma once

#include <vector>

#include "gameplay_ui/event_dispatcher.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/ui_button.h"
#include "rewards/reward_content.h"

// The achievement view: the quest cards again, over the same counters as the daily quests, so
// progress and claims are shared with them. It follows the match's events only to redraw; the
// quests popup's listener does the counting.
class AchievementsPanel : public engine::Behaviour<AchievementsPanel> {
public:
    static constexpr float kOpenSeconds = 0.3f;
    static engine::Ref<AchievementsPanel> instance;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> gridAchievement;  // child i is the card of quest i
    QuestList achievementData;
    std::vector<engine::SpriteHandle> icon;  // by reward kind
    engine::Ref<engine::GameObject> dot;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    static bool IsOpen() { return instance && instance->gameObject()->activeSelf(); }
    // The redraw on every progress event and the dot listener, once per panel.
    void Register();
    void SetData();
    void Show();
    void Hide();
    // A developer hook: erases every key of the settings store.
    static void ResetData();

private:
    void OnAchievement(const EventParam& param);
    void OnDot(const EventParam& param);
};
