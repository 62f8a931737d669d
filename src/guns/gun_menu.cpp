/*
 * Fills the gun menu's labels, pictures and colours from one set of values and slides the panel in
 * or out. GunParameters is the main path: it writes the texts, lets the helpers settle colours,
 * pauses and the Hell Fire bar, then asks for the panel to open. The helpers run in a set order
 * because later ones overwrite texts and colours left by earlier ones. Start must run before the
 * first boost is shown, since it records the bar's full width. Two coroutines move the panel, and
 * they share one handle so that a new move replaces the old.
 */
#include "guns/gun_menu.h"

#include <cmath>

#include "gameplay_ui/hud_effects.h"
#include "match/game_controller.h"
#include "match/kind_names.h"
#include "platform/format.h"
#include "platform/log.h"
#include "progress/game_data.h"

namespace {

constexpr float kBounceScale = 1.68f;
constexpr float kBounceSeconds = 0.12f;
// Shown as both the current and the next pause for a gun whose name has no table in ShowPauses.
constexpr float kBeamPause = 0.05f;
// Close enough to count as arrived: the ease-out never quite gets there.
constexpr float kArrived = 1e-5f;

// A label that is not assigned is skipped, so a panel may leave out some of its texts.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// An index outside the list leaves the previous sprite in place: with five sprites, both -1 and 5
// change nothing.
void ShowSprite(const engine::Ref<engine::SpriteRenderer>& renderer, const std::vector<engine::SpriteHandle>& list,
                int index) {
    if (renderer && index >= 0 && index < static_cast<int>(list.size()))
        renderer->sprite = list[static_cast<std::size_t>(index)];
}

}  // namespace

engine::Ref<GunMenu> GunMenu::instance;

void GunMenu::Start() {
    // The first menu to start keeps the slot; a later one does not replace it while the reference
    // still holds.
    if (!instance) instance = this;
    // The full width has to be read before ShowHellFireBar first shrinks the bar, or the shrunken
    // width would count as full from then on.
    if (obj_ScaleHellfire) scaleObjScaleHellfire = obj_ScaleHellfire->localScale().x;
    SetText(textTargetNearest, "Nearest Target");
    SetText(textTargetStrongest, "Strongest Target");
    SetText(textTargetWeak, "Weakest Target");
}

void GunMenu::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(posMenuButtonAppear);
    map.Remap(posMenuButtonEnable);
    map.Remap(menuButton);
    // The loop walks over addresses so that Remap receives the members themselves and not copies
    // of them.
    for (auto* t : {&textDamage, &textDamageUp, &textDamageNumber, &textDamageUpNumber, &textSpeedFireNumber,
                    &textSpeedFireNumberUp, &textMultiplierDamageHellfire, &textName, &textPriceSell, &textUpgrade,
                    &textHellFire, &textTargetNearest, &textTargetStrongest, &textTargetWeak})
        map.Remap(*t);
    map.Remap(obj_picHellfireItem6);
    map.Remap(obj_Level);
    map.Remap(sr_LevelGun);
    map.Remap(obj_ScaleHellfire);
    map.Remap(cameraButton);
    map.Remap(cameraZoomMove);
}

void GunMenu::PaintColorTextNormal(engine::Text* text) const {
    if (text) text->color = colorText;
}

void GunMenu::PaintColorTextCanChoose(engine::Text* text) const {
    if (text) text->color = colorTextChosen;
}

void GunMenu::Paint(const engine::Ref<engine::Text>& text, const engine::Color& color) const {
    if (text) text->color = color;
}

void GunMenu::ResetColorTextTarget() const {
    PaintColorTextNormal(textTargetNearest.get());
    PaintColorTextNormal(textTargetStrongest.get());
    PaintColorTextNormal(textTargetWeak.get());
}

// This measures where the panel stands now, not which way it is moving: a panel that is closing
// still counts as open until it leaves the tolerance. A missing panel or marker counts as closed.
bool GunMenu::IsOpen(float tolerance) const {
    if (!menuButton || !posMenuButtonAppear) return false;
    return engine::Vector3::Distance2D(menuButton->position(), posMenuButtonAppear->position()) <= tolerance;
}

// Takes a full snapshot of the gun, so a caller passes all values each time. PaintUpgrade comes
// after the texts because it may replace the price with "Level Max", and before ShowHellFireBar
// because during a boost the damage number must end in the boost colour, even with an upgrade
// running.
void GunMenu::GunParameters(const std::string& gunName, const std::string& nTarget,
                                               int pSell, int mUpgrade, bool isUpgrade, int pHellFire,
                                               bool isHellFire, float damage, float damageUp,
                                               float multiplierDamageHellfire, float hellfirePercent, int level,
                                               const std::string& textHellfire) {
    ShowLevels(level);
    SetText(textName, gunName);
    SetText(textPriceSell, "Sell " + std::to_string(pSell) + "$");
    SetText(textUpgrade, "Up Level " + std::to_string(mUpgrade) + "$");
    SetText(textHellFire, textHellfire + " " + std::to_string(pHellFire) + "%");
    PaintUpgrade(mUpgrade, isUpgrade, isHellFire, level);
    ShowPauses(gunName, level);
    ShowHellFireBar(multiplierDamageHellfire, isHellFire, isUpgrade, hellfirePercent);
    SetText(textMultiplierDamageHellfire,
            multiplierDamageHellfire != 1 ? "Damage * " + engine::FormatFloat(multiplierDamageHellfire) : std::string());
    // Rounds to two decimals with ties going to the even digit: 0.125 becomes 12.5, then 12, and
    // shows as 0.12, while 0.375 becomes 37.5, then 38, and shows as 0.38.
    const float shown = static_cast<float>(engine::RoundHalfEven(damage * 100)) / 100;
    SetText(textDamageNumber, engine::FormatFloat(shown));
    SetText(textDamageUpNumber, engine::FormatFloat(damageUp));
    // A full charge is offered only while no boost is running; the picture and the label colour
    // both follow this one flag.
    const bool ready = !isHellFire && pHellFire >= 100;
    if (obj_picHellfireItem6) obj_picHellfireItem6->SetActive(ready);
    Paint(textHellFire, ready ? colorTextChosen : colorText);
    // Clearing all three labels first keeps a formerly chosen mode from staying lit beside the new
    // one.
    ResetColorTextTarget();
    if (nTarget == "TargetNearest") PaintColorTextCanChoose(textTargetNearest.get());
    if (nTarget == "TargetWeak") PaintColorTextCanChoose(textTargetWeak.get());
    if (nTarget == "TargetStrong") PaintColorTextCanChoose(textTargetStrongest.get());
    OnOffMenuButton(true);
}

void GunMenu::ShowLevels(int level) {
    // The gun picture comes from GameData::indexChooseGun and not from the arguments, so that
    // index must already name the gun being shown. The level argument picks only the second
    // sprite.
    ShowSprite(sr_LevelGun, gunLevelSprites, GameData::GetLevelIndex(GameData::indexChooseGun));
    ShowSprite(obj_Level, levelSprites, level);
}

void GunMenu::PaintUpgrade(int mUpgrade, bool isUpgrade, bool isHellFire, int level) {
    // Without a game controller the money counts as 0, so any upgrade with a positive price is
    // refused.
    const int money = GameController::instance ? GameController::instance->GetMoney() : 0;
    if (level > 3) {
        SetText(textUpgrade, "Level Max");
        Paint(textUpgrade, colorText);
        return;
    }
    // Money equal to the price is enough: with a price of 100, 100 is accepted and 99 refused. A
    // running upgrade or boost refuses at any sum.
    const bool refused = money < mUpgrade || isUpgrade || isHellFire;
    const engine::Color next = refused ? colorText : colorTextChosen;
    Paint(textUpgrade, next);
    Paint(textDamageUpNumber, next);
    Paint(textSpeedFireNumberUp, next);
    // If the upgrade is refused while none is running, neither branch applies and the damage
    // number's colour is left to ShowHellFireBar.
    if (money >= mUpgrade && isUpgrade) {
        Paint(textDamageNumber, colorText);
        Paint(textSpeedFireNumber, colorText);
    } else if (!refused) {
        Paint(textDamageNumber, color_TextDamageNormal);
        Paint(textSpeedFireNumber, color_TextDamageNormal);
    }
}

void GunMenu::ShowPauses(const std::string& gunName, int level) {
    float now = kBeamPause, next = kBeamPause;
    const PerLevel<float>* table = nullptr;
    if (gunName == KindNames::nameFireNormal) table = &timeDelayTurnGunEachLevelNormal;
    if (gunName == KindNames::nameFireRocket) table = &timeDelayTurnGunEachLevelRocket;
    if (table && level >= 0 && level < kGunLevels) {
        now = (*table)[static_cast<std::size_t>(level)];
        // Level 2 shows slots 2 and 3. Level 4 has no successor, so it shows slot 4 twice instead
        // of reading past the table.
        next = (*table)[static_cast<std::size_t>(level < kGunLevels - 1 ? level + 1 : level)];
    }
    SetText(textSpeedFireNumber, engine::FormatFloat(now) + "s");
    SetText(textSpeedFireNumberUp, engine::FormatFloat(next) + "s");
}

void GunMenu::ShowHellFireBar(float multiplierDamageHellfire, bool isHellFire, bool isUpgrade,
                                          float hellfirePercent) {
    if (multiplierDamageHellfire == 1 || !isHellFire) {
        if (obj_ScaleHellfire) obj_ScaleHellfire->SetActive(false);
        // Clearing the flag lets the damage number bounce again at the next boost.
        isCheckClickHellfire = false;
        Paint(textMultiplierDamageHellfire, colorText);
        // During an upgrade the two numbers keep the colours that PaintUpgrade left.
        if (!isUpgrade) {
            Paint(textDamageNumber, color_TextDamageNormal);
            Paint(textSpeedFireNumber, color_TextDamageNormal);
        }
        return;
    }
    Paint(textMultiplierDamageHellfire, color_TextMultiplierDamage);
    Paint(textDamageNumber, color_TextMultiplierDamage);
    // The flag limits the bounce to once per boost, however often GunParameters refreshes the
    // panel.
    if (!isCheckClickHellfire && textDamageNumber) {
        HudEffects::SpringyObj(textDamageNumber->gameObject(), kBounceScale, kBounceSeconds);
        isCheckClickHellfire = true;
    }
    if (obj_ScaleHellfire) {
        obj_ScaleHellfire->SetActive(true);
        const engine::Vector3 s = obj_ScaleHellfire->localScale();
        // hellfirePercent is read on a scale of 0 to 10, and the bar shrinks as it grows. With a
        // full width of 1.5, a value of 0 gives 1.5, 4 gives 6 * 1.5 / 10 = 0.9, and 10 gives 0.
        obj_ScaleHellfire->SetLocalScale({(10 - hellfirePercent) * scaleObjScaleHellfire / 10, s.y, s.z});
    }
}

void GunMenu::OnOffMenuButton(bool on) {
    // Once the match has ended, even a request to open closes the panel, so a late GunParameters
    // call cannot bring it back.
    if (GameController::isEndGame) {
        engine::Log::Info("Off");
        OffMenuButton();
        return;
    }
    if (on) {
        OnMenuButton();
    } else {
        OffMenuButton();
    }
}

void GunMenu::OnMenuButton() {
    // Without this stop, an unfinished close would go on setting the position each frame against
    // the new move.
    StopCoroutine(moveMenu);
    moveMenu = StartCoroutine(MoveOpen());
}

void GunMenu::OffMenuButton() {
    StopCoroutine(moveMenu);
    moveMenu = StartCoroutine(MoveClose());
}

engine::Routine GunMenu::MoveOpen() {
    while (menuButton && posMenuButtonAppear) {
        const engine::Vector3 goal = posMenuButtonAppear->position();
        const engine::Vector3 at = menuButton->position();
        if ((goal - at).Magnitude() < kArrived) {
            menuButton->SetPosition(goal);
            co_return;
        }
        // Covers a fixed share of the remaining way each frame. At the default speed of 10 that is
        // a tenth: a gap of 5 becomes 4.5, then 4.05. The goal is read anew each frame, so a
        // moving marker is followed.
        menuButton->SetPosition(engine::Vector3::Lerp(at, goal, speedMoveMenuButton / 100));
        co_await engine::WaitForFrame{};
    }
}

engine::Routine GunMenu::MoveClose() {
    while (menuButton && posMenuButtonEnable) {
        const engine::Vector3 goal = posMenuButtonEnable->position();
        const engine::Vector3 at = menuButton->position();
        const engine::Vector3 way = goal - at;
        const float left = way.Magnitude();
        const float step = speedMoveMenuButton / 100;
        // Closing uses a fixed distance per frame, 0.1 at the default speed: a gap of 0.25 goes to
        // 0.15, then 0.05, then snaps to the goal. With a positive speed, this test also keeps the
        // division below from meeting a zero distance.
        if (left <= step) {
            menuButton->SetPosition(goal);
            co_return;
        }
        menuButton->SetPosition(at + way * (step / left));
        co_await engine::WaitForFrame{};
    }
}
