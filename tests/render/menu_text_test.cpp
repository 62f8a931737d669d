/*
 * Drives the menu without a window to one screen per test case, draws a single 854 x 480 frame and
 * compares each drawn text's rectangle with the picture it stands on. A Screen value carries the
 * whole recipe: it fills the settings store before the menu is built, then names the route, the
 * popup and any last player action before the drawing. Texts whose holder has no known picture are
 * passed over, and at least one text per screen must have had a holder. The menu also reads static
 * state, which is set to the same values before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "bots/gift_code_player.h"
#include "bots/menu_run.h"
#include "gameplay_ui/mission_line.h"
#include "menu/map_board.h"
#include "menu/menu_controller.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/drawing_components.h"
#include "platform/house_ads.h"
#include "platform/memory_settings_store.h"
#include "platform/sdl/camera_view.h"
#include "platform/sdl/offscreen_canvas.h"
#include "progress/game_data.h"
#include "render/asset_dirs.h"
#include "render/game_renderer.h"
#include "scenes/content_dir.h"
#include "services/ads.h"
#include "shop/shop_controller.h"

namespace {

using engine::GameObject;

constexpr int kWidth = 854, kHeight = 480;

// Edges in output pixels with y growing downwards, so top is the smaller number. They stay
// fractional because scaled art rarely ends on a whole pixel.
struct PixelBox {
    float left, top, right, bottom;
};

// The camera that draws an object: for what lives in a canvas region, the camera of the overlay
// canvas nearest to it (the house ads have their own, above the scene's).
const engine::Camera* CameraOf(const GameObject& o) {
    // Canvas objects are told from scene objects by height alone: whatever lies above half the
    // canvas origin's y counts as canvas.
    const bool inCanvas = o.position().y > engine::Canvas::kOrigin.y / 2;
    const engine::Camera* best = nullptr;
    for (const engine::Camera* camera : engine::Camera::all()) {
        const GameObject* eye = camera->gameObject();
        const bool canvasCamera = eye->parent() && eye->parent()->GetComponent<engine::Canvas>();
        if (canvasCamera != inCanvas) continue;
        // Outside the canvas region the first scene camera found is taken, with no comparison of
        // distances.
        if (!inCanvas) return camera;
        const auto gap = [&](const engine::Camera* c) { return std::abs(c->gameObject()->position().y - o.position().y); };
        // Only the vertical gap counts. With canvas cameras at y 1000 and 2000, an object at 1900
        // has gaps of 900 and 100 and gets the second; on a tie the earlier camera stays.
        if (!best || gap(camera) < gap(best)) best = camera;
    }
    return best;
}

// A SpriteRenderer's picture goes before an Image's. The empty string means no picture, and
// ContainerBox relies on that to try the first child instead.
std::string PictureOf(const GameObject& o) {
    if (const auto* s = o.GetComponent<engine::SpriteRenderer>(); s && s->sprite) return s->sprite->name;
    if (const auto* i = o.GetComponent<engine::Image>(); i && i->sprite) return i->sprite->name;
    return "";
}

// The output rectangle of the picture a text stands on: its parent's (a button, a strip, a plate),
// or for a card without a picture of its own, its background (the card's first child).
std::optional<PixelBox> ContainerBox(engine::sdl::FrameRenderer& r, const GameObject& text) {
    const GameObject* holder = text.parent();
    if (holder && PictureOf(*holder).empty() && holder->childCount() > 0) holder = holder->GetChild(0);
    const std::string picture = holder ? PictureOf(*holder) : "";
    const engine::sdl::ArtInfo* info = picture.empty() ? nullptr : r.art().Info(picture);
    const engine::Camera* camera = holder ? CameraOf(*holder) : nullptr;
    // No parent, no picture, no art entry or no camera all end here, and the test skips the text
    // rather than failing it.
    if (!info || !camera) return std::nullopt;
    const engine::sdl::CameraView view(*camera, r.letterbox());
    const engine::sdl::PixelPoint at = view.ToOutput(holder->position());
    // Art pixels become world units, then output pixels. If kPixelsPerUnit were 100 and the view
    // gave 48 pixels per unit, art 200 wide at scale 0.5 would cover 200 / 100 * 0.5 * 48 = 48
    // pixels.
    const float w = info->width / engine::sdl::FrameRenderer::kPixelsPerUnit * holder->lossyScale().x * view.pixelsPerUnit();
    const float h = info->height / engine::sdl::FrameRenderer::kPixelsPerUnit * holder->lossyScale().y * view.pixelsPerUnit();
    // The pivot is a fraction measured from the bottom while output y runs down, hence 1 - pivotY.
    // With h 40, pivotY 0.25 and at.y 100, the top is 70 and the bottom 110.
    const float left = at.x - info->pivotX * w, top = at.y - (1 - info->pivotY) * h;
    return PixelBox{left, top, left + w, top + h};
}

// The cases below fill this by position, so a new field belongs at the end with a default.
struct Screen {
    // Becomes the last part of the test's name, so it must be unique within its suite and hold no
    // spaces or punctuation.
    const char* name;
    std::function<void(engine::MemorySettingsStore&)> save;
    bool openMapSelect;
    int mapInView;  // 0: where the board puts itself
    bool quitPopup = false;
    const char* popupButton = nullptr;  // the canvas button whose popup is opened
    std::function<void(MenuRun&)> then = {};  // what the player does before the picture
    bool adsFill = false;
};

class MenuTexts : public ::testing::TestWithParam<Screen> {
protected:
    // These are statics that outlive a test, so a value left by one case would otherwise change
    // where the next one starts.
    void SetUp() override {
        GameData::isBonus = true;
        GameData::isSetSelectLevelMap = false;
        MenuController::isBackFromGamePlay = false;
        MissionLine::isStartGame = false;  // the line shows as on every visit after the first
        MapBoard::mapTargetOld = -1;
    }
};

TEST_P(MenuTexts, NoTextLeavesItsButtonOrPanel) {
    auto store = std::make_shared<engine::MemorySettingsStore>();
    // The store is filled before MenuRun gets it, so the menu starts up with the saved progress
    // already there.
    GetParam().save(*store);
    if (GetParam().adsFill) engine::UseAdsNetworks(engine::HouseAdsThatAlwaysFill());
    MenuRun menu(store, FindContentDir());
    ASSERT_TRUE(GetParam().openMapSelect ? menu.OpenMapSelect() : menu.RunToMenu());
    if (GetParam().mapInView && MapBoard::instance) MapBoard::instance->BringToDisplay(GetParam().mapInView);
    if (GetParam().quitPopup) menu.run().PressBack();
    menu.run().RunFrames(45);
    if (GetParam().popupButton) {
        const GameObject* button = menu.engine().FindByName(GetParam().popupButton);
        ASSERT_TRUE(button && menu.Tap(*button));
        menu.run().RunFrames(45);
    }
    if (GetParam().then) GetParam().then(menu);
    // The canvas is declared before the renderer that draws on it, so it is destroyed after it.
    engine::sdl::OffscreenCanvas canvas(kWidth, kHeight);
    GameRenderer renderer(canvas.renderer(), menu.engine(), FindArtDir());
    renderer.Draw();
    const auto& texts = renderer.frames().drawnTexts();
    ASSERT_FALSE(texts.empty());
    int contained = 0;
    for (const auto& drawn : texts) {
        const SDL_Rect& t = drawn.rect;
        const std::string what = "\"" + drawn.object->GetComponent<engine::Text>()->text + "\" (" + drawn.object->name() + ")";
        const auto box = ContainerBox(renderer.frames(), *drawn.object);
        if (!box) continue;
        // Counted before the off-screen skip, so a holder beyond the side edges still counts as
        // found.
        ++contained;
        // Off-screen buttons are cut by the screen edge, not by their text.
        if (box->right < 0 || box->left > kWidth) continue;
        // One pixel of slack on each side: a text starting at 99 passes against an edge at 99.6,
        // since 100 >= 99.6, and one ending at 201 passes against an edge at 200.
        EXPECT_GE(static_cast<float>(t.x) + 1, box->left) << what << " leaves its holder on the left";
        EXPECT_LE(static_cast<float>(t.x + t.w) - 1, box->right) << what << " leaves its holder on the right";
        EXPECT_GE(static_cast<float>(t.y) + 1, box->top) << what << " leaves its holder at the top";
        EXPECT_LE(static_cast<float>(t.y + t.h) - 1, box->bottom) << what << " leaves its holder at the bottom";
    }
    EXPECT_GT(contained, 0);
    engine::UseAdsNetworks(nullptr);
}

// The test calls save without checking it, so a case with nothing to store still needs a function
// here.
void Fresh(engine::MemorySettingsStore&) {}

// Repeats a wide letter to press on the width of the field, and leaves the code unconfirmed so the
// popup is what gets drawn.
void TypeALongCode(MenuRun& menu) {
    OpenGiftCodePopup(menu);
    TypeGiftCode(menu, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
}

void ConfirmAnUnknownCode(MenuRun& menu) {
    OpenGiftCodePopup(menu);
    TypeGiftCode(menu, "NOPE");
    ConfirmGiftCode(menu);
}

// Waits for an ad to be available, then stops two seconds into it so that the countdown is in the
// picture. The reward callback is empty because only the drawing matters.
void WatchAVideoForTwoSeconds(MenuRun& menu) {
    menu.RunUntil([] { return Ads::instance->IsRewardVideoAvailable(); }, 60);
    Ads::instance->ShowRewardedVideo([](bool) {});
    menu.run().AdvanceSeconds(2);
}

void LongestLineAndLargeCoin(engine::MemorySettingsStore& s) {
    s.Set("MapMax", 37);
    for (int map = 1; map <= 36; ++map) s.Set("NumberStar" + std::to_string(map), 5);
    s.Set("Wined", 36);
    s.Set("starMission", -2);  // the win goal, the longest line with two map numbers
    // Ten digits, yet still within a signed 32-bit integer.
    s.Set("Coin", 2000000000);
}

void HardProgress(engine::MemorySettingsStore& s) {
    s.Set("MapMax", 37);
    s.Set("MapMax_2", 30);
    s.Set("MapMax_3", 12);
    s.Set("LevelMap", std::string("hard"));
    s.Set("starMission_2", 7);
    // The remainder runs through 0 to 5, so the board shows every one of those star counts: map 5
    // gets 5, map 6 gets 0.
    for (int map = 2; map < 30; ++map) s.Set("NumberStar" + std::to_string(map) + "_2", map % 6);
}

void VeryHardBoard(engine::MemorySettingsStore& s) {
    // Must come first: it stores "hard" under LevelMap, which the next line replaces.
    HardProgress(s);
    s.Set("LevelMap", std::string("veryHard"));
    s.Set("starMission_3", -1);
}

// Runs once the settings popup is open. Just five frames follow the tap, so the picture shows the
// state right after it.
void PressRestore(MenuRun& menu) {
    const GameObject* button = menu.engine().FindByName("btnRestore");
    ASSERT_TRUE(button && menu.Tap(*button));
    menu.run().RunFrames(5);
}

// Every day but the last claimed, quests at their targets, a large balance.
void LateInTheMonth(engine::MemorySettingsStore& s) {
    // Counts from zero: 14 is the last of the 15 entries built below, the one left unclaimed.
    s.Set("DRCurIndex", 14);
    std::string days = "{\"Items\":[";
    // A comma goes before each entry but the first. Wrapping the first piece in std::string makes
    // + join text, as two plain literals cannot be added.
    for (int i = 0; i < 15; ++i) days += std::string(i ? "," : "") + (i < 14 ? "{\"Claimed\":1}" : "{\"Claimed\":0}");
    s.Set("DailyRewardInfor", days + "]}");
    s.Set("KillEnemyDailuQuest", 50);
    s.Set("PlayGameDailuQuest", 2);
    s.Set("Coin", 2000000000);
}

// Calls the shop directly instead of tapping, opening it before switching to the Gcoin tab. It
// returns void because ASSERT_TRUE leaves with a bare return.
void OpenTheShop(MenuRun& menu, bool onGcoin) {
    ASSERT_TRUE(ShopController::instance);
    ShopController::instance->OnOffShop(true);
    if (onGcoin) ShopController::instance->OnBuyGcoin();
    menu.run().RunFrames(45);
}

// Screen::then passes only the menu, so each tab needs its own wrapper.
void OpenTheShopOnItems(MenuRun& menu) { OpenTheShop(menu, false); }
void OpenTheShopOnGcoin(MenuRun& menu) { OpenTheShop(menu, true); }

void TapTheStarterPack(MenuRun& menu) {
    const GameObject* button = menu.engine().FindByName("ButtonStarterPack");
    ASSERT_TRUE(button && menu.Tap(*button));
    menu.run().RunFrames(45);
}

INSTANTIATE_TEST_SUITE_P(Shop, MenuTexts,
                         ::testing::Values(Screen{"ShopItems", Fresh, false, 0, false, nullptr, OpenTheShopOnItems},
                                           Screen{"ShopGcoin", Fresh, false, 0, false, nullptr, OpenTheShopOnGcoin},
                                           Screen{"StarterPack", Fresh, false, 0, false, nullptr, TapTheStarterPack}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case starts from map select and opens its popup by the button's object name; the restore
// case then acts inside the open popup.
INSTANTIATE_TEST_SUITE_P(Popups, MenuTexts,
                         ::testing::Values(Screen{"DailyGift", Fresh, true, 0, false, "btnDailyGift"},
                                           Screen{"DailyGiftLastDay", LateInTheMonth, true, 0, false, "btnDailyGift"},
                                           Screen{"Quests", Fresh, true, 0, false, "btnDailyQuest"},
                                           Screen{"QuestsDone", LateInTheMonth, true, 0, false, "btnDailyQuest"},
                                           Screen{"Settings", Fresh, true, 0, false, "btnSetting"},
                                           Screen{"SettingsAfterARestore", Fresh, true, 0, false, "btnSetting", PressRestore},
                                           Screen{"Achievements", LateInTheMonth, true, 0, false, "btnAchievement"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A mapInView of 0 skips BringToDisplay, while 37 and 20 scroll the board to that map first.
INSTANTIATE_TEST_SUITE_P(Menu, MenuTexts,
                         ::testing::Values(Screen{"Title", Fresh, false, 0}, Screen{"FreshBoard", Fresh, true, 0},
                                           Screen{"FarEndOfTheBoard", LongestLineAndLargeCoin, true, 37},
                                           Screen{"HardBoard", HardProgress, true, 20},
                                           Screen{"VeryHardBoardWithATip", VeryHardBoard, true, 0},
                                           Screen{"QuitPopup", Fresh, true, 0, true},
                                           Screen{"GiftCodePopupWithALongCode", Fresh, false, 0, false, nullptr, TypeALongCode, true},
                                           Screen{"GiftCodeNotice", Fresh, false, 0, false, nullptr, ConfirmAnUnknownCode},
                                           Screen{"RewardedVideoCountdown", Fresh, false, 0, false, nullptr, WatchAVideoForTwoSeconds, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
