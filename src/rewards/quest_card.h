#pragma once

#include <string>
#include <vector>

#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/ui_button.h"
#include "rewards/reward_content.h"

// One quest of the quests popup: the reward, the description with its target, the progress as a
// bar and as "v/t", and the claim button once the target is reached.
class QuestCard : public engine::Behaviour<QuestCard> {
public:
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtCount;
    std::vector<int> value;
    RewardKind rewardKind = RewardKind::coin;
    std::string des;
    std::vector<int> count;
    QuestKind kind{};
    int currentCount = 0;
    bool isDailyQuest = true;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void SetData(const std::vector<engine::SpriteHandle>& icon, const Quest& quest);
    // Shows the stored quest again.
    void SetData();
    void OnClickClaim();
    bool claimable() const { return btnClaim && btnClaim->interactable; }

private:
    // Whether the claim is open; posts the dot when `post`.
    bool Show(bool post);
};

// Child i of `grid` shows quest i of the list; posts the dot with whether any claim is open.
void FillQuestCards(engine::GameObject* grid, const QuestList& list, const std::vector<engine::SpriteHandle>& icon,
                    bool isDailyQuest);
// A panel's dot: shown while any card of its grid offers a claim.
void ShowClaimDot(engine::GameObject& dot, const engine::GameObject* grid, std::size_t cards);
