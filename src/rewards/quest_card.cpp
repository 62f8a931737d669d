/*
 * Fills quest cards from the quest list and the stored progress, and pays the reward on a claim.
 * FillQuestCards hands each quest to its card through SetData; Show then reads progress and stage
 * from DailyQuestsPopup, draws the card and sets the claim button, whose interactable flag is what
 * claimable reports. Changes to the dot go out as events through EventDispatcher.
 */
#include "rewards/quest_card.h"

#include <algorithm>

#include "gameplay_ui/event_dispatcher.h"
#include "platform/game_object.h"
#include "rewards/popup_base.h"
#include "rewards/daily_quests_popup.h"

namespace {
void PostDot(bool shown) {
    if (EventDispatcher::instance) EventDispatcher::instance->PostEvent(EventID::Dot, shown);
}

std::string WithTarget(std::string text, int target) {
    const std::string t = std::to_string(target);
    // The search resumes behind the inserted digits, so "Kill @" with target 50 becomes "Kill 50"
    // and the new text is not scanned again.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + t.size())) text.replace(at, 1, t);
    return text;
}
}  // namespace

void QuestCard::Start() {
    if (btnClaim) btnClaim->AddListener([this] { OnClickClaim(); });
}

void QuestCard::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(btnClaim);
    map.Remap(imgIcon);
    map.Remap(txtValue);
    map.Remap(slider);
    map.Remap(txtDes);
    map.Remap(txtCount);
}

void QuestCard::SetData(const std::vector<engine::SpriteHandle>& icon, const Quest& quest) {
    if (btnClaim) SetButtonInteractable(*btnClaim, false);
    value = quest.value;
    rewardKind = quest.rewardKind;
    des = quest.description;
    count = quest.count;
    kind = quest.kind;
    const auto k = static_cast<std::size_t>(rewardKind);
    if (imgIcon && k < icon.size()) imgIcon->sprite = icon[k];
    Show(true);
}

void QuestCard::SetData() { Show(false); }

bool QuestCard::Show(bool post) {
    if (count.empty() || value.empty()) return false;
    const int v = DailyQuestsPopup::GetCurrentValue(kind);
    const int s = DailyQuestsPopup::GetCurrentIndex(kind);
    // An index past the last target means no stage is left: the card goes on showing the last
    // target and reward, but the claim stays closed.
    const bool inside = s >= 0 && s < static_cast<int>(count.size());
    const int t = inside ? count[static_cast<std::size_t>(s)] : count.back();
    const int r = inside && s < static_cast<int>(value.size()) ? value[static_cast<std::size_t>(s)] : value.back();
    // Progress is capped for display: 70 against a target of 50 reads "50/50" with a full bar.
    const int shown = std::min(v, t);
    if (txtValue) txtValue->text = std::to_string(r);
    if (txtDes) txtDes->text = WithTarget(des, t);
    if (txtCount) txtCount->text = std::to_string(shown) + "/" + std::to_string(t);
    if (slider) slider->fillAmount = t > 0 ? static_cast<float>(shown) / static_cast<float>(t) : 0;
    currentCount = t;
    const bool open = v >= t && inside;
    if (btnClaim) SetButtonInteractable(*btnClaim, open);
    if (open && post) PostDot(true);
    return open;
}

void QuestCard::OnClickClaim() {
    // Show works out the state afresh, so a tap pays only while the claim is open; a true result
    // also means that value has a first entry.
    if (!Show(false)) return;
    GrantReward(rewardKind, value[0], false);
    // Index 1 lies past the single target of a one-stage quest, so the next Show closes the claim.
    DailyQuestsPopup::SetCurrentIndex(kind, 1);
    Show(false);
    PostDot(false);
}

namespace {
QuestCard* CardOf(const engine::GameObject* grid, std::size_t i) {
    engine::GameObject* card = grid ? grid->GetChild(static_cast<int>(i)) : nullptr;
    return card ? card->GetComponent<QuestCard>() : nullptr;
}
}  // namespace

void FillQuestCards(engine::GameObject* grid, const QuestList& list, const std::vector<engine::SpriteHandle>& icon,
                    bool isDailyQuest) {
    bool any = false;
    for (std::size_t i = 0; i < list.quests.size(); ++i) {
        QuestCard* card = CardOf(grid, i);
        if (!card) continue;
        card->isDailyQuest = isDailyQuest;
        card->SetData(icon, list.quests[i]);
        any = any || card->claimable();
    }
    // SetData posts only an open claim, so this event after the loop is the one that can clear the
    // dot.
    PostDot(any);
}

void ShowClaimDot(engine::GameObject& dot, const engine::GameObject* grid, std::size_t cards) {
    dot.SetActive(false);
    for (std::size_t i = 0; i < cards; ++i)
        if (QuestCard* card = CardOf(grid, i); card && card->claimable()) dot.SetActive(true);
}
