/*
 * Shows a gun kind's stats at its permanent level and the next, and sells that next level for
 * Gcoin. The chosen kind lives in GameData::indexChooseGun, so a row tap, reopening the panel and
 * a purchase all work on the same kind. ShowGunInfo redraws the panel from GameData and GunRoster
 * and ends in SetLevelBadge. A purchase pays, raises the stored level, redraws, and then has the
 * guns in play refresh their tables.
 */
#include "gameplay_ui/upgrade_panel.h"

#include <string>

#include "gameplay_ui/coroutine_util.h"
#include "gameplay_ui/info_board.h"
#include "gameplay_ui/match_input.h"
#include "guns/follows_permanent_levels.h"
#include "guns/gun_roster.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/log.h"
#include "progress/game_data.h"
#include "progress/inventory.h"
#include "shop/shop_controller.h"

engine::Ref<UpgradePanel> UpgradePanel::instance;

namespace {

constexpr float kBlinkSeconds = 0.1f;
constexpr const char* kGreen = "<color=#00ff00ff>";
constexpr const char* kRed = "<color=#ff0000ff>";
constexpr const char* kEnd = "</color>";

// v in single precision, rounded half to even and shown in hundredths.
std::string Hundredths(float v) { return engine::FormatFloat(static_cast<float>(engine::RoundHalfEven(v)) / 100); }
// The cast comes before the division, so 25 becomes 0.25; integer division would give 0.
std::string Speed(int v) { return engine::FormatFloat(static_cast<float>(v) / 100); }

std::string NowAndNext(const char* label, const std::string& now, const std::string& next) {
    return std::string(label) + kGreen + now + kEnd + " => " + kRed + next + kEnd;
}
std::string Maximum(const char* label, const std::string& value) { return std::string(label) + kRed + value + kEnd; }

}  // namespace

void UpgradePanel::Awake() {
    if (!instance) instance = this;
}

void UpgradePanel::Start() {
    for (std::size_t i = 0; i < kindNameTexts.size(); ++i)
        if (kindNameTexts[i]) kindNameTexts[i]->text = GameData::GetGunName(static_cast<int>(i) + 1);
    ShowGunInfo(GameData::indexChooseGun);
}

void UpgradePanel::RemapRefs(const engine::ObjectMap& map) {
    for (auto& icon : weaponIcons) map.Remap(icon);
    for (auto& text : kindNameTexts) map.Remap(text);
    for (auto& text : statTexts) map.Remap(text);
    map.Remap(levelBadge);
    map.Remap(textGcoin);
    map.Remap(kindButtonsParent);
    map.Remap(chooseMarker);
    map.Remap(buyButtonImage);
    map.Remap(chosenNameText);
}

void UpgradePanel::OnOffBoardInfo(bool isOn) {
    gameObject()->SetActive(isOn);
    if (isOn) {
        ShowGunInfo(GameData::indexChooseGun);
        return;
    }
    // With no match buttons the panel still hides, but the time scale is left as it is.
    if (!MatchInput::instance) return;
    // Closing bypasses the pause toggle: it takes the pause back from whoever holds it.
    MatchInput& buttons = *MatchInput::instance;
    buttons.isPause = true;
    buttons.typePauseOld.reset();
    engine::Time::SetTimeScale(buttons.timeOld);
}

void UpgradePanel::ChooseKind(int k) {
    GameData::indexChooseGun = k;
    ShowGunInfo(k);
    if (chosenNameText) chosenNameText->color = colorWhite;
}

void UpgradePanel::ShowWeapon(int k) {
    // Icon i belongs to kind i + 1; a k with no icon switches them all off.
    for (std::size_t i = 0; i < weaponIcons.size(); ++i)
        if (weaponIcons[i]) weaponIcons[i]->SetActive(k == static_cast<int>(i) + 1);
}

void UpgradePanel::SetChosenColors() {
    for (auto& text : kindNameTexts)
        if (text) text->color = colorNotChosen;
    if (chosenNameText) chosenNameText->color = colorWhite;
}

void UpgradePanel::ShowGunInfo(int k) {
    ShowWeapon(k);
    // For k = 0 the cast turns -1 into a huge index, so the one size check below also rejects it
    // and leaves no chosen text.
    const auto row = static_cast<std::size_t>(k - 1);
    // Must be set before SetChosenColors, which dims every name and then whitens this one.
    chosenNameText = row < kindNameTexts.size() ? kindNameTexts[row] : engine::Ref<engine::Text>();
    SetChosenColors();
    const GunRosterRow r = GunRoster::getInfoGun(k);
    const float x = GameData::GetGunLevelMultiplier(k);
    const int level = GameData::GetLevelIndex(k);
    const float m = GameData::GetDamageMultiplier(k);
    const auto l = static_cast<std::size_t>(level);
    std::array<std::string, 4> texts;
    texts[0] = r.name;
    // Below level 4 the next entry is read too: at level 3 that is index 4. From level 4 on only
    // the current value is shown.
    if (level < kMaxLevel) {
        // Range is scaled by x before rounding: a table value of 250 with x = 1.1 gives 275, shown
        // as 2.75. Damage is also scaled by m, while speed takes no multiplier.
        texts[1] = NowAndNext("Ranger: ", Hundredths(x * static_cast<float>(r.ranges[l])),
                              Hundredths(x * static_cast<float>(r.ranges[l + 1])));
        texts[2] = NowAndNext("Damage: ", Hundredths(x * static_cast<float>(r.damages[l]) * m),
                              Hundredths(m * (x * static_cast<float>(r.damages[l + 1]))));
        texts[3] = NowAndNext("Speed: ", Speed(r.gunSpeeds[l]), Speed(r.gunSpeeds[l + 1]));
    } else {
        texts[1] = Maximum("Ranger: ", Hundredths(x * static_cast<float>(r.ranges[l])));
        texts[2] = Maximum("Damage: ", Hundredths(x * static_cast<float>(r.damages[l]) * m));
        texts[3] = Maximum("Speed: ", Speed(r.gunSpeeds[l]));
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (statTexts[i]) statTexts[i]->text = texts[i];
    SetLevelBadge(k);
}

void UpgradePanel::SetLevelBadge(int k) {
    const int level = GameData::GetLevelIndex(k);
    if (levelBadge) levelBadge->sprite = levelBadgeSprites[static_cast<std::size_t>(std::min(level, kMaxLevel))];
    // Kind k is child k - 1; for a k outside 1 to the child count the marker stays where it was.
    engine::GameObject* row = kindButtonsParent && k >= 1 && k <= kindButtonsParent->childCount()
                                  ? kindButtonsParent->GetChild(k - 1)
                                  : nullptr;
    if (chooseMarker && row) {
        chooseMarker->SetPosition(row->position() + engine::Vector3{0, 0, -0.05f});
        chooseMarker->SetParent(row);
    }
    if (textGcoin) textGcoin->text = level >= kMaxLevel ? "MAX" : std::to_string(InfoBoard::GetGunPrice(k));
}

void UpgradePanel::BuyUpgrade() {
    if (InfoBoard::instance) InfoBoard::instance->PlayClick();
    const int k = GameData::indexChooseGun;
    const int price = InfoBoard::GetGunPrice(k);
    const int level = GameData::GetLevelIndex(k);
    // A balance equal to the price is enough. At the top level neither branch buys, blinks or
    // opens the shop.
    if (Inventory::GetCoin() < price) {
        if (level < kMaxLevel) {
            StartCoroutine(Blink());
            if (ShopController::instance) {
                ShopController::instance->OnOffShop(true);
                ShopController::instance->OnBuyGcoin();
            }
        }
    } else if (level < kMaxLevel) {
        Inventory::AddCoin(-price);
        if (GameController::instance) {
            GameController::instance->DisplayTextGcoin(-10);
            GameController::instance->CallSoundSingle(GameController::instance->clipGCoinWin);
        }
        // The level is raised first because the badge and the stat texts read it back from
        // GameData.
        GameData::AddGunLevel(k);
        SetLevelBadge(k);
        ShowGunInfo(k);
        RecomputeGunsInPlay();
        StartCoroutine(Blink());
    }
    if (chosenNameText) chosenNameText->color = colorWhite;
}

void UpgradePanel::RecomputeGunsInPlay() {
    engine::GameObject* parent = MatchInput::instance ? MatchInput::instance->GetGunParent() : nullptr;
    // Without a gun parent the purchase still stands; only the refresh is skipped.
    if (!parent) {
        engine::Log::Info("DANG UPDATE PHAO O SCENE KHONG PHAI SCENE PLAY");
        return;
    }
    // Looks only at direct children and the components on them; the cast skips those that don't
    // implement FollowsPermanentLevels.
    for (engine::GameObject* gun : parent->children())
        for (const auto& component : gun->components())
            if (auto* follower = dynamic_cast<FollowsPermanentLevels*>(component.get())) follower->RefreshTables();
}

engine::Routine UpgradePanel::Blink() {
    if (buyButtonImage) buyButtonImage->color.a = 0;
    // Waits in real time because the panel opens over a paused game, where a wait in scaled time
    // could hang with the button invisible.
    co_await CoroutineUtil::WaitForRealSeconds(kBlinkSeconds);
    if (buyButtonImage) buyButtonImage->color.a = 1;
}
