#pragma once

#include <vector>

#include "platform/clip_animator.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "rewards/reward_content.h"

// One day of the daily gift's grid: "DAY n", the reward's picture and amount, a check mark once
// claimed, the frame of the current day and an attention pulse. Its first child is its background.
class DailyGiftCard : public engine::Behaviour<DailyGiftCard> {
public:
    RewardKind kind = RewardKind::coin;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::GameObject> imgTick;
    int value = 0;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::GameObject> curr;
    engine::Ref<engine::ClipAnimator> ani;

    void RemapRefs(const engine::ObjectMap& map) override;

    void SetData(int day, RewardKind kindOfDay, int valueOfDay, const std::vector<engine::SpriteHandle>& icon);
    void Claim() const { GrantReward(kind, value, true); }

    void SetBackground(const engine::SpriteHandle& sprite);
    void SetTick(bool shown);
    void SetCurrent(bool shown);
    void SetAnimated(bool animated);
};
