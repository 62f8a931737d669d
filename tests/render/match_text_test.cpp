#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bots/match_frames.h"
#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun_menu.h"
#include "match/game_controller.h"
#include "match/kind_names.h"
#include "platform/camera.h"
#include "platform/drawing_components.h"
#include "platform/ray_collider.h"
#include "platform/sdl/camera_view.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/ui_button.h"
#include "render/asset_dirs.h"
#include "render/game_renderer.h"
#include "scenes/match_hud.h"
#include "shop/shop_controller.h"
#include "scenes/content_dir.h"
#include "tutorial/tutorial.h"

// Every screen of a match, drawn offscreen at 854 x 480: no text leaves the button or panel it
// stands on, no two texts overlap, no text runs under or over a button's or an icon's picture, and
// the gun menu's letters are at least 14 px.
namespace {

using engine::GameObject;
using engine::sdl::FrameRenderer;

constexpr int kWidth = 854, kHeight = 480;
constexpr int kSmallestMenuLetters = 14;

struct Box {
    float left, top, right, bottom;
};

// The camera that sees an object: the one whose view its x falls in (the match's cameras stand
// far apart in x). The last in drawing order wins, as it draws on top.
const engine::Camera* CameraOf(const GameObject& o) {
    const engine::Camera* found = nullptr;
    for (const engine::Camera* camera : engine::Camera::all()) {
        const float half = camera->orthographicSize * camera->aspect();
        if (std::fabs(o.position().x - camera->gameObject()->position().x) <= half + 1) found = camera;
    }
    return found;
}

Box OutputBox(const FrameRenderer& r, const GameObject& holder, float w, float h, float pivotX, float pivotY) {
    const engine::Camera* camera = CameraOf(holder);
    const engine::sdl::CameraView view(*camera, r.letterbox());
    const engine::sdl::PixelPoint at = view.ToOutput(holder.position());
    const float pw = w * view.pixelsPerUnit(), ph = h * view.pixelsPerUnit();
    const float left = at.x - pivotX * pw, top = at.y - (1 - pivotY) * ph;
    return {left, top, left + pw, top + ph};
}

// What a text stands on: the nearest holder above it with a tap box (a button, a pill) or a
// picture (a card, a panel). None for the HUD's free labels.
std::optional<Box> HolderBox(FrameRenderer& r, const GameObject& text) {
    for (const GameObject* o = text.parent(); o; o = o->parent()) {
        const engine::Vector3 s = o->lossyScale();
        if (const auto* box = o->GetComponent<engine::RayCollider>(); box && !box->isSphere)
            return OutputBox(r, *o, box->size.x * s.x, box->size.y * s.y, 0.5f, 0.5f);
        const auto* sprite = o->GetComponent<engine::SpriteRenderer>();
        if (!sprite || !sprite->sprite) continue;
        if (const engine::sdl::ArtInfo* info = r.art().Info(sprite->sprite->name))
            return OutputBox(r, *o, info->width / FrameRenderer::kPixelsPerUnit * s.x,
                             info->height / FrameRenderer::kPixelsPerUnit * s.y, info->pivotX, info->pivotY);
    }
    return std::nullopt;
}

bool OnScreen(const SDL_Rect& t) { return t.x + t.w > 0 && t.x < kWidth && t.y + t.h > 0 && t.y < kHeight; }

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    // One pixel of touching is the glyphs' own padding, not an overlap.
    return a.x + a.w - 1 > b.x && b.x + b.w - 1 > a.x && a.y + a.h - 1 > b.y && b.y + b.h - 1 > a.y;
}

bool InGunMenu(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->name() == "MenuButton") return true;
    return false;
}

bool Inside(const SDL_Rect& t, const Box& b) {
    return t.x >= b.left && t.y >= b.top && t.x + t.w <= b.right && t.y + t.h <= b.bottom;
}

// A text of the match behind the end panel while it is up: the player does not see it.
bool UnderThePanel(FrameRenderer& r, const FrameRenderer::DrawnText& d) {
    const GameController* gc = GameController::instance.get();
    const GameObject* panel = gc && gc->youLose ? gc->youLose.get() : nullptr;
    if (!panel || !panel->activeInHierarchy()) return false;
    for (const GameObject* p = d.object; p; p = p->parent())
        if (p == panel) return false;
    const auto* info = r.art().Info(panel->GetComponent<engine::SpriteRenderer>()->sprite->name);
    const Box board = OutputBox(r, *panel, info->width / FrameRenderer::kPixelsPerUnit,
                                info->height / FrameRenderer::kPixelsPerUnit, info->pivotX, info->pivotY);
    return d.object->position().z > panel->position().z && Inside(d.rect, board);
}

// A picture no text may run into: a button's (it has a tap box) or an icon's.
bool IsButtonOrIcon(const GameObject& o) {
    if (o.name().rfind("Icon", 0) == 0 || o.GetComponent<engine::Button>()) return true;
    const auto* box = o.GetComponent<engine::RayCollider>();
    return box && !box->isSphere;
}

bool WithinObject(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

Box BoxOf(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h)};
}

// A text may stand on a button or an icon drawn before it when it lies wholly on it (its caption,
// a price on a card) or on another picture drawn over it (a panel, the caption's own button). Any
// other overlap hides part of one or the other.
void CheckClearOfPictures(const std::vector<FrameRenderer::DrawnPicture>& pictures, const FrameRenderer::DrawnText& d,
                          const std::string& what) {
    auto coveredBetween = [&](int after, int before) {
        return std::any_of(pictures.begin(), pictures.end(), [&](const auto& q) {
            return q.order > after && q.order < before && Inside(d.rect, BoxOf(q.rect));
        });
    };
    for (const auto& p : pictures) {
        if (!IsButtonOrIcon(*p.object) || WithinObject(*d.object, *p.object) || !Overlap(d.rect, p.rect)) continue;
        if (p.order > d.order) {
            ADD_FAILURE() << what << " runs under the picture of " << p.object->name();
            continue;
        }
        EXPECT_TRUE(Inside(d.rect, BoxOf(p.rect)) || coveredBetween(p.order, d.order))
            << what << " runs over the edge of the picture of " << p.object->name();
    }
}

std::string Describe(const FrameRenderer::DrawnText& d) {
    return "\"" + d.object->GetComponent<engine::Text>()->text + "\" (" + d.object->name() + ")";
}

// Draws the frame and checks every text on screen, or only those of `panel` when a panel that
// holds the match is up; returns how many were checked.
int CheckFrame(const engine::Engine& engine, const std::string& screen, const GameObject* panel = nullptr) {
    engine::sdl::OffscreenCanvas canvas(kWidth, kHeight);
    GameRenderer renderer(canvas.renderer(), engine, FindArtDir());
    renderer.Draw();
    // ROADGUARD_GALLERY=DIR keeps each screen as DIR/<screen>.png to look at.
    if (const char* dir = std::getenv("ROADGUARD_GALLERY")) canvas.SavePng(std::filesystem::path(dir) / (screen + ".png"));
    std::vector<FrameRenderer::DrawnText> shown;
    for (const auto& d : renderer.frames().drawnTexts())
        if (OnScreen(d.rect) && !UnderThePanel(renderer.frames(), d) && (!panel || WithinObject(*d.object, *panel)))
            shown.push_back(d);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& d = shown[i];
        const SDL_Rect& t = d.rect;
        const std::string what = screen + ": " + Describe(d);
        EXPECT_TRUE(t.x >= 0 && t.y >= 0 && t.x + t.w <= kWidth && t.y + t.h <= kHeight) << what << " leaves the screen";
        if (InGunMenu(*d.object)) {
            EXPECT_GE(d.size, kSmallestMenuLetters) << what << " is drawn too small";
        }
        if (const auto box = HolderBox(renderer.frames(), *d.object)) {
            EXPECT_GE(static_cast<float>(t.x) + 1, box->left) << what << " leaves its holder on the left";
            EXPECT_LE(static_cast<float>(t.x + t.w) - 1, box->right) << what << " leaves its holder on the right";
            EXPECT_GE(static_cast<float>(t.y) + 1, box->top) << what << " leaves its holder at the top";
            EXPECT_LE(static_cast<float>(t.y + t.h) - 1, box->bottom) << what << " leaves its holder at the bottom";
        }
        CheckClearOfPictures(renderer.frames().drawnPictures(), d, what);
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(t, shown[j].rect)) << what << " overlaps " << Describe(shown[j]);
    }
    return static_cast<int>(shown.size());
}

// The buy card a label stands on ("Price3" on card 3, the item cards' names and charges on cards 7
// and 8); 0 for any other text.
int CardOf(const std::string& name) {
    if (name.size() == 6 && name.rfind("Price", 0) == 0 && std::isdigit(static_cast<unsigned char>(name[5])))
        return name[5] - '0';
    if (name == "NameBomb" || name == "PercentBomb") return 7;
    if (name == "NameAirStrike" || name == "PercentAirStrike") return 8;
    return 0;
}

// The prices and charges of buy cards lie on their cards and the item cards' names on their faces,
// open or locked; every card stands wholly on screen.
void CheckTextsOnCards(const engine::Engine& engine) {
    engine::sdl::OffscreenCanvas canvas(kWidth, kHeight);
    GameRenderer renderer(canvas.renderer(), engine, FindArtDir());
    renderer.Draw();
    int prices = 0, names = 0;
    for (const auto& d : renderer.frames().drawnTexts()) {
        const std::string& name = d.object->name();
        const int k = CardOf(name);
        if (k == 0) continue;
        const GameObject* card = engine.FindByName("Button_BuyFireCreacker" + std::to_string(k));
        ASSERT_TRUE(card) << name;
        const auto* info = renderer.frames().art().Info(card->GetComponent<engine::SpriteRenderer>()->sprite->name);
        const Box whole = OutputBox(renderer.frames(), *card, info->width / FrameRenderer::kPixelsPerUnit,
                                    info->height / FrameRenderer::kPixelsPerUnit, 0.5f, 0.5f);
        EXPECT_GE(whole.top, 0) << "card " << k << " leaves the screen";
        EXPECT_LE(whole.bottom, kHeight) << "card " << k << " leaves the screen";
        if (name.rfind("Name", 0) != 0) {
            prices += name.rfind("Price", 0) == 0;
            EXPECT_TRUE(Inside(d.rect, whole)) << Describe(d) << " is not on card " << k;
            continue;
        }
        ++names;
        const float perUnit = (whole.bottom - whole.top) / (info->height / FrameRenderer::kPixelsPerUnit);
        const float halfWidth = MatchLayout::kCardFaceWidth * perUnit / 2, halfHeight = MatchLayout::kCardFaceHeight * perUnit / 2;
        const float x = (whole.left + whole.right) / 2, y = (whole.top + whole.bottom) / 2 - MatchLayout::kCardFaceRise * perUnit;
        EXPECT_TRUE(Inside(d.rect, {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight}))
            << Describe(d) << " leaves the face of card " << k;
    }
    EXPECT_EQ(prices, 6) << "every gun card shows its price";
    EXPECT_EQ(names, 2) << "both item cards show their names";
}

class MatchTexts : public ::testing::Test {
protected:
    void SetUp() override {
        options_.contentDir = FindContentDir();
        // The process id keeps two runs of the suite on one machine out of each other's save.
        options_.dataDir = std::filesystem::path(::testing::TempDir()) /
                           ("match-texts-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(options_.dataDir);
        options_.maxSeconds = 900;
    }
    void TearDown() override { std::filesystem::remove_all(options_.dataDir); }

    // Plays map `map` with `bot` until `ready` holds, then hands the frame over; fails if it never holds.
    void PlayUntil(int map, const std::string& bot, const std::function<bool(MatchFrame&)>& ready,
                   const std::function<void(MatchFrame&)>& look) {
        options_.map = map;
        options_.bot = bot;
        const auto player = MakeBot(bot);
        bool seen = false;
        RunMatchFrames(options_, *player, [&](MatchFrame& f) {
            // The lessons would hold a player who places no gun for good.
            if (bot == "idle" && Tutorial::instance) engine::Object::Destroy(Tutorial::instance->gameObject());
            if (!ready(f)) return true;
            look(f);
            seen = true;
            return false;
        });
        ASSERT_TRUE(seen) << "map " << map << " never reached the moment";
    }

    MatchOptions options_;
};

TEST_F(MatchTexts, HudAndBuyBarAtSeveralMapProgresses) {
    for (const int map : {1, 3, 6, 12}) {
        PlayUntil(map, "idle", [](MatchFrame& f) { return f.matchSeconds > 6; }, [&](MatchFrame& f) {
            EXPECT_GT(CheckFrame(f.run.engine(), "map " + std::to_string(map)), 8);
            CheckTextsOnCards(f.run.engine());
        });
    }
}

// The top row with the widest figures it shows: six-digit cash (a gift map's), five-digit Gcoin,
// three-digit health and the longest wave count.
TEST_F(MatchTexts, HudWithTheWidestFigures) {
    PlayUntil(12, "idle", [](MatchFrame& f) { return f.matchSeconds > 1; }, [](MatchFrame& f) {
        GameController* gc = GameController::instance.get();
        gc->money = 999999;
        gc->health = 100;
        gc->wave = 12;
        gc->SetNumberWaveMax(12);
        gc->DisplayText();
        gc->DisplayTextGcoin(99999);
        f.run.RunFrames(30);
        EXPECT_GT(CheckFrame(f.run.engine(), "widest figures"), 8);
    });
}

struct MenuCase {
    int level;
    const char* hellfireCaption;
    bool hellFireOn;
};

TEST_F(MatchTexts, GunMenuOfEveryKindAndLevel) {
    PlayUntil(1, "idle", [](MatchFrame& f) { return f.matchSeconds > 1; }, [](MatchFrame& f) {
        GunMenu* menu = GunMenu::instance.get();
        ASSERT_TRUE(menu);
        const std::vector<MenuCase> cases = {{0, "Hell Fire", false}, {1, "Hell Fire", true}, {2, "Loading", false},
                                             {3, "Hell Fire", true}, {4, "Hell Fire", false}};
        for (int kind = 1; kind <= 6; ++kind)
            for (const MenuCase& c : cases) {
                // The widest figures a gun can feed: four-digit prices, long damage figures.
                menu->GunParameters(std::string(KindNames::gunNames[static_cast<std::size_t>(kind - 1)]), "TargetStrong", 9990, 9990, false, 100, c.hellFireOn,
                                    14080.01f, 28160.02f, c.hellFireOn ? 2.5f : 1, 4.5f, c.level, c.hellfireCaption);
                f.run.RunFrames(90);
                ASSERT_TRUE(menu->IsOpen(0.01f));
                CheckFrame(f.run.engine(), std::string(KindNames::gunNames[static_cast<std::size_t>(kind - 1)]) + " at level " + std::to_string(c.level));
            }
    });
}

TEST_F(MatchTexts, PausePanel) {
    PlayUntil(1, "idle", [](MatchFrame& f) { return f.matchSeconds > 1; }, [](MatchFrame& f) {
        ASSERT_TRUE(TapHudButton(f.run, *MatchInput::instance->buttonSetting));
        f.run.RunFrames(30);
        ASSERT_TRUE(GameController::instance->youLose->activeSelf());
        EXPECT_GT(CheckFrame(f.run.engine(), "pause"), 6);
    });
}

// The pause button's upgrade panel, and the shop on both its tabs over a match.
TEST_F(MatchTexts, UpgradePanelAndShop) {
    PlayUntil(3, "idle", [](MatchFrame& f) { return f.matchSeconds > 1; }, [](MatchFrame& f) {
        ASSERT_TRUE(TapHudButton(f.run, *MatchInput::instance->buttonPause));
        f.run.RunFrames(60);
        const GameObject* upgrade = f.run.engine().FindByName("UpgradeUI");
        ASSERT_TRUE(upgrade && upgrade->activeInHierarchy());
        EXPECT_GT(CheckFrame(f.run.engine(), "upgrade panel", upgrade), 6);
        ASSERT_TRUE(ShopController::instance);
        ShopController::instance->OnOffShop(true);
        f.run.RunFrames(60);
        const GameObject* shop = ShopController::instance->objShop.get();
        EXPECT_GT(CheckFrame(f.run.engine(), "shop items", shop), 6);
        ShopController::instance->OnBuyGcoin();
        f.run.RunFrames(60);
        EXPECT_GT(CheckFrame(f.run.engine(), "shop gcoin", shop), 6);
    });
}

TEST_F(MatchTexts, WinAndLossPanels) {
    for (const char* bot : {"reference", "idle"}) {
        std::optional<int> settle;
        PlayUntil(1, bot, [&](MatchFrame& f) { return f.decided && (settle ? --*settle <= 0 : (settle = 400, false)); },
                  [&](MatchFrame& f) { EXPECT_GT(CheckFrame(f.run.engine(), bot), 6); });
    }
}

}  // namespace
