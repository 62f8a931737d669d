/*
 * Turns presses on the menu's world objects into a difficulty change, a chosen map or the quit
 * popup. Update drops input while something else owns the screen, casts a ray at the pointer and
 * hands the object hit to OnHit. Difficulty buttons and the bonus map act on release, ButtonPlay
 * and the quit popup on press, and a map needs both without a drag between them. LevelMap and
 * ChooseMap end by closing the panel, and isSetSelectLevelMap tells its closing clip which scene
 * to load.
 */
#include "menu/menu_controller.h"

#include <charconv>
#include <cmath>
#include <string>

#include "audio/menu_sound.h"
#include "gameplay_ui/mission_line.h"
#include "menu/map_select_panel_hooks.h"
#include "platform/application.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/ray_collider.h"
#include "platform/ray_world.h"
#include "rewards/achievements_panel.h"
#include "rewards/popup_base.h"
#include "platform/ui_selection.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "services/ads.h"
#include "shop/purchase_confirm_panel.h"
#include "shop/shop_controller.h"
#include "shop/starter_pack_popup.h"

engine::Ref<MenuController> MenuController::instance;

namespace {

// In world units: a release this far or farther from its press counts as a drag.
constexpr float kTapSlack = 0.1f;
constexpr int kHighestMapNumber = 999;
constexpr int kMapMaxToOpenNext = 10;
// The share of the remaining way the popup covers in one frame.
constexpr float kPopupSlide = 0.68f;
constexpr float kSamePlace = 1e-5f;

// A name that is not a whole decimal number reads as 0.
int MapNumberOf(const std::string& name) {
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must be digits: "12" gives 12, while "12a", "MapBonus" and a number too big
    // for an int give 0.
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}

void SetPicture(const engine::Ref<engine::GameObject>& o, const engine::SpriteHandle& sprite) {
    if (!o) return;
    if (auto* renderer = o->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace

void MenuController::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(selectMap);
    map.Remap(target);
    map.Remap(cameraView);
    for (auto& b : difficultyButtons) map.Remap(b);
    map.Remap(objBtnLevelChoosing);
    map.Remap(pobUp);
    map.Remap(posAppearPobUp);
    map.Remap(posEnablePobUp);
}

void MenuController::Start() {
    instance = this;
    DrawDifficultyButtons();
    // After a match or a change of difficulty the player goes straight back to the map panel,
    // without pressing play again.
    if ((isBackFromGamePlay || GameData::isSetSelectLevelMap) && selectMap) selectMap->SetBool("isSelectMap", true);
}

void MenuController::OnApplicationPause(bool paused) {
    // MapBoard places the bonus map only while isBonus is set, so a pause gives the bonus up.
    if (paused) GameData::isBonus = false;
}

bool MenuController::DifficultyAvailable(int level) {
    if (level <= 1) return true;
    // The comparison is strict: the level before must have map 11 open, 10 is not enough.
    return GameState::GetMapMax(level - 1) > kMapMaxToOpenNext;
}

void MenuController::DrawDifficultyButtons() {
    // Comes first because the loop compares each level with levelGcoin.
    GameData::GetLevelMap();
    for (int level = 1; level <= 3; ++level) {
        const auto i = static_cast<std::size_t>(level - 1);
        const auto& button = difficultyButtons[i];
        if (!button) continue;
        const bool available = DifficultyAvailable(level);
        if (auto* collider = button->GetComponent<engine::RayCollider>()) collider->enabled = available;
        const bool active = level == GameData::levelGcoin;
        // Both the difficulty in use and the one tapped once get the chosen picture.
        const bool chosen = active || level == levelIndexChosen;
        SetPicture(button, !available ? spriteDifficultyLock : chosen ? spritesDifficultyChosen[i] : spritesDifficulty[i]);
        if (active && objBtnLevelChoosing) objBtnLevelChoosing->SetPosition(button->position());
    }
}

int MenuController::DifficultyButtonOf(const engine::GameObject& o) const {
    for (int level = 1; level <= 3; ++level)
        if (difficultyButtons[static_cast<std::size_t>(level - 1)] == &o) return level;
    return 0;
}

// A difficulty takes two taps: the first only marks it, the second on the same button switches to
// it.
void MenuController::TapDifficulty(int level) {
    if (!DifficultyAvailable(level)) return;
    if (levelIndexChosen != level) {
        levelIndexChosen = level;
        DrawDifficultyButtons();
        return;
    }
    GameData::isSetSelectLevelMap = true;
    // Levels run from 1 to 3 and Difficulty from 0, so level 3 becomes value 2.
    LevelMap(static_cast<Difficulty>(level - 1));
}

void MenuController::LevelMap(Difficulty level) {
    GameData::GetLevelMap();
    if (static_cast<int>(level) + 1 == GameData::levelGcoin) {
        // TapDifficulty has just set this flag. No scene change follows here, so leaving it set
        // would keep InputBlocked true.
        GameData::isSetSelectLevelMap = false;
        return;
    }
    // Stored before the panel closes, because the menu loaded after that reads the difficulty to
    // pick its board.
    GameData::SetLevelMap(level);
    DrawDifficultyButtons();
    if (selectMap) selectMap->SetBool("isClose", true);
}

bool MenuController::InputBlocked() const {
    if (isLoadScene || GameData::isSetSelectLevelMap || PopupBase::AnyShown() || AchievementsPanel::IsOpen()) return true;
    // The shop and its popups take the presses while they show.
    if (ShopController::isShopOn || PurchaseConfirmPanel::IsOpen() || StarterPackPopup::IsOpen()) return true;
    const engine::GameObject* selected = engine::UiSelection::current();
    // A selected UI control with "btn" in its name owns the press, so the world object behind it
    // must not react too.
    return selected && selected->name().find("btn") != std::string::npos;
}

void MenuController::PlayClick() {
    if (MenuSound::instance) MenuSound::instance->PlaySingle(clipButton);
}

void MenuController::Update() {
    // The back key is behind this test as well, so it can't open the quit popup over another
    // popup.
    if (InputBlocked() || !cameraView) return;
    if (engine::Input::GetBackKeyDown()) ToggleQuitPopup();
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const auto hit = engine::Raycast(*cameraView, pointer);
    if (!hit) {
        // A press that hits nothing draws attention to the mission line.
        if (engine::Input::GetMouseButtonDown() && MissionLine::instance) MissionLine::instance->FlickerTextMission();
        return;
    }
    OnHit(*hit->object, cameraView->ScreenToWorldPoint(pointer));
}

void MenuController::OnHit(engine::GameObject& hit, const engine::Vector3& world) {
    // Recorded for every press on an object, before the branches below can return, so that the
    // release has its own press to compare with.
    if (engine::Input::GetMouseButtonDown()) posClickDown_ = world;
    if (engine::Input::GetMouseButtonUp() && engine::Vector3::Distance2D(world, posClickDown_) < kTapSlack) {
        if (const int level = DifficultyButtonOf(hit)) {
            TapDifficulty(level);
            return;
        }
        if (hit.name() == "MapBonus") {
            GameData::isBonus = false;
            GameData::xGcoin = 2;
            if (target) target->gameObject()->SetPosition(hit.position());
            // The code runs on from here, but "MapBonus" reads as map number 0, so OnMapRelease
            // cannot choose a second map.
            ChooseMap(GameData::GetBonusMapIndex());
        }
    }
    engine::Log::Info(hit.name());
    // While the quit popup is away from its resting place it takes the presses, and maps and
    // ButtonPlay get none.
    if (!QuitPopupAtRest()) {
        if (engine::Input::GetMouseButtonDown()) OnQuitPopup(hit);
        return;
    }
    if (engine::Input::GetMouseButtonDown()) {
        if (hit.name() == "ButtonPlay") {
            // Turned off at once, so that a second press can't start the opening again.
            if (auto* collider = hit.GetComponent<engine::RayCollider>()) collider->enabled = false;
            PlayClick();
            if (selectMap) selectMap->SetBool("isSelectMap", true);
        } else {
            posMouseOld_ = world;
            isChooseMap = true;
        }
        return;
    }
    if (engine::Input::GetMouseButtonUp()) OnMapRelease(hit, world);
}

bool MenuController::QuitPopupAtRest() const {
    if (!pobUp || !posEnablePobUp) return true;
    // Whole-number heights are compared, so the popup counts as at rest before its slide has fully
    // ended: 0.4 and 0 both round to 0.
    return std::lround(pobUp->position().y) == std::lround(posEnablePobUp->position().y);
}

void MenuController::ToggleQuitPopup() {
    if (!pobUp || !posAppearPobUp || !posEnablePobUp) return;
    // A slide still running would pull the popup toward the other place, so it is stopped before a
    // new one starts.
    StopCoroutine(corPobUpQuit_);
    isQuitGame = !isQuitGame;
    // Forgets a map press made before the popup opened, so that its release chooses nothing.
    if (isQuitGame) isChooseMap = false;
    corPobUpQuit_ = StartCoroutine(PobQuitGame(isQuitGame ? posAppearPobUp : posEnablePobUp));
}

void MenuController::OnQuitPopup(engine::GameObject& hit) {
    if (hit.name() == "Yes") {
        engine::Application::Quit();
        return;
    }
    if (hit.name() == "Moregame") {
        if (Ads::instance) Ads::instance->MoreGame();
        return;
    }
    // A press on an object other than the two named above sends the popup back.
    StopCoroutine(corPobUpQuit_);
    isQuitGame = !isQuitGame;
    corPobUpQuit_ = StartCoroutine(PobQuitGame(posEnablePobUp));
}

// The place is passed by value and the popup copied to a local, as both are used over many frames.
// Each step leaves 32 percent of the gap, so 10 becomes 3.2, then about 1.02. The pace depends on
// the frame rate, and the loop ends once the gap is within kSamePlace.
engine::Routine MenuController::PobQuitGame(engine::Ref<engine::GameObject> place) {
    engine::Ref<engine::GameObject> popup = pobUp;
    while (popup && place && engine::Vector3::Distance(popup->position(), place->position()) > kSamePlace) {
        popup->SetPosition(engine::Vector3::Lerp(popup->position(), place->position(), kPopupSlide));
        co_await engine::WaitForFrame{};
    }
}

void MenuController::OnMapRelease(engine::GameObject& hit, const engine::Vector3& world) {
    const bool panelOpen = MapSelectPanelHooks::instance && MapSelectPanelHooks::instance->isSelectMap;
    // Each axis is checked alone, unlike the distance test in OnHit: a move of 0.08 on both axes
    // passes here though its length is about 0.11.
    if (!panelOpen || !isChooseMap || std::fabs(world.x - posMouseOld_.x) >= kTapSlack ||
        std::fabs(world.y - posMouseOld_.y) >= kTapSlack)
        return;
    const int number = MapNumberOf(hit.name());
    if (number < 1 || number > kHighestMapNumber) {
        engine::Log::Info("chọn map chua đúng map : " + std::to_string(number));
        return;
    }
    isChooseMap = false;
    // Maps above the highest open one are refused, and so is a choice while the panel is not set
    // open.
    if (number > GameState::GetMapMax() || !selectMap || !selectMap->GetBool("isSelectMap")) return;
    if (target) target->gameObject()->SetPosition(hit.position());
    // Resets the doubling that the bonus map sets.
    GameData::xGcoin = 1;
    ChooseMap(number);
}

// Commits to map n. Clearing isSetSelectLevelMap sends the closing clip to the loading scene
// instead of back to the menu, and isLoadScene blocks further input until then. The number is kept
// under "Map", the key MatchShortcut also reads.
void MenuController::ChooseMap(int n) {
    GameData::isSetSelectLevelMap = false;
    PlayClick();
    if (target) target->SetBool("isClicktarget", true);
    if (selectMap) selectMap->SetBool("isClose", true);
    isLoadScene = true;
    engine::PlayerPrefs::SetInt("Map", n);
}
