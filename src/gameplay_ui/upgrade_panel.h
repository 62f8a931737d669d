#pragma once

#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "platform/sprite.h"

// The permanent-upgrade panel of a match: the six gun kinds, the chosen kind's range, damage and
// fire speed now and after its next permanent level, its level badge and Gcoin price, and the buy
// button. It opens over a paused game; closing takes the pause back from whoever holds it.
class UpgradePanel : public engine::Behaviour<UpgradePanel> {
public:
    static constexpr int kMaxLevel = 4;
    static engine::Ref<UpgradePanel> instance;

    // Scene values.
    std::vector<engine::Ref<engine::GameObject>> weaponIcons;   // one per kind, in kind order
    engine::Ref<engine::SpriteRenderer> levelBadge;
    engine::Ref<engine::Text> textGcoin;
    engine::Ref<engine::GameObject> kindButtonsParent;          // the six kind rows, in kind order
    std::vector<engine::Ref<engine::Text>> kindNameTexts;       // the rows' name texts
    std::array<engine::SpriteHandle, kMaxLevel + 1> levelBadgeSprites{};
    std::array<engine::Ref<engine::Text>, 4> statTexts;          // name, range, damage, speed
    engine::Ref<engine::GameObject> chooseMarker;
    engine::Ref<engine::SpriteRenderer> buyButtonImage;
    engine::Color colorNotChosen{0.6f, 0.6f, 0.6f, 1};
    engine::Color colorWhite = engine::Color::White();

    // The chosen kind's name text, or none.
    engine::Ref<engine::Text> chosenNameText;

    void Awake() override;
    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void OnOffBoardInfo(bool isOn);
    // The panel's close button.
    void OnClickClose() { OnOffBoardInfo(false); }
    static bool IsOpen() { return instance && instance->gameObject()->activeSelf(); }

    // A kind row's tap: choose kind k (1..6) and show it.
    void ChooseKind(int k);
    void ShowGunInfo(int k);
    void SetLevelBadge(int k);
    void ShowWeapon(int k);
    void SetChosenColors();
    // The buy button: one permanent level of the chosen kind for its Gcoin price, or the shop on
    // its Gcoin tab when the balance is short.
    void BuyUpgrade();

private:
    void RecomputeGunsInPlay();
    engine::Routine Blink();
};
