/*
 * Draws one calendar day and keeps the kind and amount that Claim pays. SetData must run before
 * Claim, which would otherwise grant the defaults, a coin reward of 0. The other setters change
 * looks alone, and each skips a part that is not there.
 */
#include "rewards/daily_gift_card.h"

#include "platform/game_object.h"

void DailyGiftCard::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(txtCoin);
    map.Remap(txtDay);
    map.Remap(imgTick);
    map.Remap(imgIcon);
    map.Remap(curr);
    map.Remap(ani);
}

void DailyGiftCard::SetData(int day, RewardKind kindOfDay, int valueOfDay, const std::vector<engine::SpriteHandle>& icon) {
    kind = kindOfDay;
    value = valueOfDay;
    if (txtDay) txtDay->text = "DAY " + std::to_string(day);
    if (txtCoin) txtCoin->text = "x" + std::to_string(value);
    const auto k = static_cast<std::size_t>(kind);
    // A kind without a picture in the list leaves the previous sprite in place.
    if (imgIcon && k < icon.size()) imgIcon->sprite = icon[k];
}

void DailyGiftCard::SetBackground(const engine::SpriteHandle& sprite) {
    engine::GameObject* back = gameObject()->GetChild(0);
    if (auto* image = back ? back->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

void DailyGiftCard::SetTick(bool shown) {
    if (imgTick) imgTick->SetActive(shown);
}

void DailyGiftCard::SetCurrent(bool shown) {
    if (curr) curr->SetActive(shown);
}

void DailyGiftCard::SetAnimated(bool animated) {
    if (ani) ani->Play(animated ? "Pulse" : "Still");
}
