/*
 * Plays real matches with a bot until a chosen moment, draws that moment to an offscreen canvas
 * and judges the picture by its pixels. Most checks compare two pictures of the same moment, with
 * one thing changed between them, so that a difference can be pinned on that change. Others
 * compare a renderer that has drawn earlier frames with a new one, to show that what it keeps does
 * not alter the result. The tests share one loop, which steps the match frame by frame and hands
 * over the frame they wait for.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bots/match_frames.h"
#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "guns/gun_menu.h"
#include "match/game_controller.h"
#include "platform/box_collider2d.h"
#include "platform/camera.h"
#include "platform/layer_mask.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/svg_art.h"
#include "render/asset_dirs.h"
#include "render/game_renderer.h"
#include "scenes/content_dir.h"
#include "tutorial/tutorial.h"

namespace {

using engine::GameObject;
using engine::sdl::OffscreenCanvas;

constexpr int kWidth = 854, kHeight = 480;

// Channels run from 0 to 255 and are held as double so that sums and means lose nothing to
// rounding. The distance is the straight line through the three channels.
struct Rgb {
    double r = 0, g = 0, b = 0;
    double DistanceTo(const Rgb& o) const { return std::hypot(r - o.r, g - o.g, b - o.b); }
};

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; the top byte is ignored.
Rgb Unpack(std::uint32_t p) {
    return {static_cast<double>((p >> 16) & 0xff), static_cast<double>((p >> 8) & 0xff), static_cast<double>(p & 0xff)};
}

// Mean colour of a box of half size (hw, hh) around (cx, cy).
Rgb MeanAround(const std::function<std::uint32_t(int, int)>& pixel, int cx, int cy, int hw, int hh) {
    Rgb sum;
    // Both ends of the loops are included, so half sizes of 60 and 12 give 121 * 25 = 3025 pixels,
    // and n is at least 1 for half sizes of zero or more.
    int n = 0;
    for (int y = cy - hh; y <= cy + hh; ++y)
        for (int x = cx - hw; x <= cx + hw; ++x) {
            const Rgb c = Unpack(pixel(x, y));
            sum.r += c.r, sum.g += c.g, sum.b += c.b;
            ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

// Counts over a square of 2 * half + 1 pixels a side, so a half of 6 covers 169. Whole pixel
// values are compared: a change of one level in one channel counts.
int DifferingPixels(const OffscreenCanvas& a, const OffscreenCanvas& b, int cx, int cy, int half) {
    int differing = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) ++differing;
    return differing;
}

// Where the object shows in the output picture (origin top left).
engine::sdl::PixelPoint OutputPointOf(const GameObject& object) {
    // Screen points have their origin at the bottom left, so y is turned over: 400 becomes 480 -
    // 400 = 80. An object that no camera shows fails the test but does not stop it, and a default
    // point is returned.
    const auto screen = ScreenPointOf(object);
    EXPECT_TRUE(screen.has_value()) << object.name() << " is on no camera";
    return screen ? engine::sdl::PixelPoint{screen->x, static_cast<float>(kHeight) - screen->y}
                  : engine::sdl::PixelPoint{};
}

// Makes a new renderer on each call, so nothing kept from an earlier frame can reach the picture.
// The comparisons with a long-lived renderer depend on this.
void Draw(const engine::Engine& engine, OffscreenCanvas& canvas) {
    GameRenderer renderer(canvas.renderer(), engine, FindArtDir());
    renderer.Draw();
}

class FrameRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        options_.map = 1;
        options_.contentDir = FindContentDir();
        // The process id keeps two runs of the suite on one machine out of each other's save.
        options_.dataDir = std::filesystem::path(::testing::TempDir()) /
                           ("render-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, so the match starts without an old save.
        std::filesystem::remove_all(options_.dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(options_.dataDir); }

    // Plays with the bot until `ready` holds, then hands the frame to `look`; fails if it never holds.
    void PlayUntil(const std::string& bot, const std::function<bool(MatchFrame&)>& ready,
                   const std::function<void(MatchFrame&)>& look) {
        options_.bot = bot;
        // An upper limit on the match, so a condition that is not met ends in a failure and not in
        // an endless run.
        options_.maxSeconds = 600;
        const auto player = MakeBot(bot);
        bool seen = false;
        // The callback's answer steers the run: true asks for another frame, false stops it. The
        // ready function is called once a frame until it holds, so tests may count frames or move
        // the pointer in it. The look function runs inside the same callback, while the match is
        // still standing.
        RunMatchFrames(options_, *player, [&](MatchFrame& f) {
            // The lessons would hold a player who places no gun for good.
            if (bot == "idle" && Tutorial::instance) engine::Object::Destroy(Tutorial::instance->gameObject());
            if (!ready(f)) return true;
            look(f);
            seen = true;
            return false;
        });
        // Leaves only this function when it fails; a caller's code after the call would still run.
        ASSERT_TRUE(seen) << "the match never reached the moment";
    }

    MatchOptions options_;
};

// An enemy walking well inside the map's view, away from the heads-up labels and the buy bar.
GameObject* EnemyInView() {
    // Returns the first enemy that fits, or null. Asking again within the same frame gives the
    // same enemy, which lets a test use it as its condition and then fetch it for the drawing.
    for (GameObject* enemy : engine::Engine::Get().FindWithTag("Enemy")) {
        const engine::Vector3 p = enemy->position();
        if (enemy->activeInHierarchy() && std::fabs(p.x) < 3.5f && std::fabs(p.y) < 1.4f) return enemy;
    }
    return nullptr;
}

TEST_F(FrameRendererTest, MidWaveFrameOfMapOneIsNotBlank) {
    PlayUntil("reference", [](MatchFrame& f) { return f.matchSeconds > 20 && EnemyInView(); },
              [](MatchFrame& f) {
                  OffscreenCanvas canvas(kWidth, kHeight);
                  Draw(f.run.engine(), canvas);
                  // Looks at every fourth pixel both ways: 214 * 120 = 25680 samples.
                  std::set<std::uint32_t> colours;
                  int dark = 0, samples = 0;
                  for (int y = 0; y < kHeight; y += 4)
                      for (int x = 0; x < kWidth; x += 4) {
                          const std::uint32_t p = canvas.PixelAt(x, y);
                          colours.insert(p);
                          const Rgb c = Unpack(p);
                          // Counts as dark when the three channels add up to less than 30 of 765.
                          // The limit below is a twentieth of the samples, 1284.
                          dark += (c.r + c.g + c.b < 30);
                          ++samples;
                      }
                  EXPECT_GT(colours.size(), 200u);
                  EXPECT_LT(dark, samples / 20) << "a fifth of the map or more is black";
              });
}

TEST_F(FrameRendererTest, EnemyIsDrawnWhereItIs) {
    PlayUntil("reference", [](MatchFrame& f) { return f.matchSeconds > 20 && EnemyInView(); },
              [](MatchFrame& f) {
                  GameObject* enemy = EnemyInView();
                  // Taken while the enemy is still active and before anything is drawn.
                  const auto at = OutputPointOf(*enemy);
                  OffscreenCanvas shown(kWidth, kHeight), hidden(kWidth, kHeight);
                  Draw(f.run.engine(), shown);
                  // No frame is run between the two drawings, so the rest of the scene stands
                  // still and the enemy accounts for what differs.
                  enemy->SetActive(false);
                  Draw(f.run.engine(), hidden);
                  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
                  EXPECT_GT(DifferingPixels(shown, hidden, x, y, 6), 100) << "nothing of the enemy at its place";
                  // Far from it, hiding it changes nothing.
                  const int farX = x < kWidth / 2 ? x + 300 : x - 300;
                  // The second place is 300 pixels to the side, towards the half where the enemy
                  // is not, so it stays on the canvas: x = 200 gives 500, x = 600 gives 300.
                  EXPECT_EQ(DifferingPixels(shown, hidden, farX, y, 6), 0);
              });
}

TEST_F(FrameRendererTest, GunMenuAppearsWhenAGunIsSelected) {
    // The menu counts as closed while its button object is parked below y = -4.5. A menu that does
    // not exist yet does not count as closed.
    auto menuClosed = [] {
        const auto* menu = GunMenu::instance.get();
        return menu && menu->menuButton && menu->menuButton->position().y < -4.5f;
    };
    // Finds a placed gun as an active child that carries a Gun, which passes over other children
    // of the same parent.
    auto firstGun = []() -> GameObject* {
        const MatchInput* buttons = MatchInput::instance.get();
        if (!buttons || !buttons->objectGunParent) return nullptr;
        for (GameObject* child : buttons->objectGunParent->children())
            if (child->activeSelf() && child->GetComponent<Gun>()) return child;
        return nullptr;
    };
    // Declared outside the callbacks because they are filled at different moments: one just before
    // the tap, the other about 60 frames after it.
    OffscreenCanvas before(kWidth, kHeight), after(kWidth, kHeight);
    // Stays at -1 until the tap, then counts frames; the same number tells the two stages of the
    // wait apart.
    int framesAfterTap = -1;
    PlayUntil(
        "idle",
        [&](MatchFrame& f) {
            // Holds on the 61st frame after the tap, which leaves the menu time to come into view.
            if (framesAfterTap >= 0) return ++framesAfterTap > 60;
            if (f.decided) {
                // Returning true ends the wait, since a finished match gives no more chances to
                // place a gun.
                ADD_FAILURE() << "no gun was placed before the match ended";
                return true;
            }
            // The idle bot buys nothing: place one gun by dragging from the first slot.
            if (!firstGun() && f.matchSeconds > 1 && f.run.engine().frameCount() % 30 == 0) {
                // The whole drag, from press to release, happens within one frame. It is tried
                // again on each 30th frame until a gun is found.
                const auto slot = ScreenPointOf(*MatchInput::instance->objectOpenBuyGun[0]);
                const auto place = ScreenPointOf(*GameController::instance->tutorialPutPositions[0]);
                f.run.PointerDown(*slot);
                f.run.PointerMove(*slot + (*place - *slot) * 0.5f);
                f.run.PointerMove(*place);
                f.run.PointerMove(*place);
                f.run.PointerUp(*place);
            }
            if (firstGun() && menuClosed() && f.matchSeconds > 3) {
                // Must be drawn before the tap, or the picture for comparison could already show
                // the menu opening.
                Draw(f.run.engine(), before);
                f.run.Tap(*ScreenPointOf(*firstGun()));
                framesAfterTap = 0;
            }
            return false;
        },
        [&](MatchFrame& f) {
            Draw(f.run.engine(), after);
            const GameObject* sell = GunMenu::instance->menuButton->Find("ButtonSell");
            ASSERT_NE(sell, nullptr);
            const auto at = OutputPointOf(*sell);
            // The square holds 17 * 17 = 289 pixels, so more than half of them must have changed.
            EXPECT_GT(DifferingPixels(before, after, static_cast<int>(at.x), static_cast<int>(at.y), 8), 150)
                << "the menu's sell button is not drawn";
        });
}

// SDL's copier and its stretcher round their blending apart by a few levels of a colour channel.
constexpr int kRoundingLevels = 4;

// The largest difference of one colour channel (0..255) between the two pictures.
int LargestChannelDifference(const OffscreenCanvas& a, const OffscreenCanvas& b) {
    // Covers blue, green and red at shifts 0, 8 and 16 and leaves alpha out. One bad pixel is
    // enough to raise the result, so a small local fault is not averaged away.
    int largest = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int shift : {0, 8, 16}) {
                const auto channel = [&](const OffscreenCanvas& c) { return static_cast<int>((c.PixelAt(x, y) >> shift) & 0xff); };
                largest = std::max(largest, std::abs(channel(a) - channel(b)));
            }
    return largest;
}

// Pictures drawn at one size frame after frame are copied from a texture made at that size; the
// frame must look as the first one, drawn by stretching. The frame with the gun menu open has the range ring, the menu's
// plates and the buy bar's cards, all stretched.
TEST_F(FrameRendererTest, PicturesDrawnAgainAtTheirSizeLookTheSame) {
    int framesAfterTap = -1;
    PlayUntil(
        "reference",
        [&](MatchFrame& f) {
            if (framesAfterTap >= 0) return ++framesAfterTap > 60;
            // Waits for 45 s of play, by when the bot should have guns to tap; a match decided
            // earlier ends the wait at once.
            if (f.matchSeconds < 45 || f.decided) return f.decided;
            for (const GameObject* child : MatchInput::instance->objectGunParent->children())
                if (child->activeSelf() && child->GetComponent<Gun>()) {
                    f.run.Tap(*ScreenPointOf(*child));
                    framesAfterTap = 0;
                    // One tap is enough, and a second in the same frame could act on another gun.
                    break;
                }
            return false;
        },
        [&](MatchFrame& f) {
            OffscreenCanvas once(kWidth, kHeight), again(kWidth, kHeight);
            Draw(f.run.engine(), once);
            GameRenderer renderer(again.renderer(), f.run.engine(), FindArtDir());
            // The engine does not run between these drawings, so the scene is the same 30 times
            // over and a difference from the first picture comes from the renderer itself.
            for (int i = 0; i < 30; ++i) renderer.Draw();
            EXPECT_LE(LargestChannelDifference(once, again), kRoundingLevels);
        });
}

void CollectLand(GameObject& object, std::vector<GameObject*>& out) {
    // An inactive object hides its children too, so the whole branch can be left out.
    if (!object.activeInHierarchy()) return;
    if (object.layer == engine::LayerMask::NameToLayer("Land") && object.GetComponent<engine::BoxCollider2D>())
        out.push_back(&object);
    for (GameObject* child : object.children()) CollectLand(*child, out);
}

// The scenery is kept between frames; once the land under it changes, the kept picture must too.
TEST_F(FrameRendererTest, KeptSceneryFollowsTheLand) {
    PlayUntil("reference", [](MatchFrame& f) { return f.matchSeconds > 5; },
              [](MatchFrame& f) {
                  std::vector<GameObject*> land;
                  for (GameObject* root : f.run.engine().Roots()) CollectLand(*root, land);
                  // With no land to hide, the rest of the test would pass without showing
                  // anything.
                  ASSERT_FALSE(land.empty());
                  OffscreenCanvas kept(kWidth, kHeight), before(kWidth, kHeight), fresh(kWidth, kHeight);
                  // One renderer lives through the change, unlike those made by Draw, so it still
                  // holds the scenery from its first picture when the land goes.
                  GameRenderer keeping(kept.renderer(), f.run.engine(), FindArtDir());
                  keeping.Draw();
                  Draw(f.run.engine(), before);
                  for (GameObject* piece : land) piece->SetActive(false);
                  // Both later pictures are drawn after this frame, so they show the same moment
                  // and can be compared.
                  f.run.RunFrame();
                  keeping.Draw();
                  Draw(f.run.engine(), fresh);
                  const int half = kWidth / 2;
                  // Shows first that losing the land changes the picture. Otherwise a renderer
                  // holding on to old scenery could pass the next check.
                  EXPECT_GT(DifferingPixels(before, fresh, half, kHeight / 2, half), 1000)
                      << "the land was never drawn";
                  EXPECT_LE(LargestChannelDifference(kept, fresh), kRoundingLevels);
              });
}

// Pairs a bot with the art its result should show: one plays to a win, the other to a defeat.
struct PanelCase {
    const char* bot;
    const char* title;
};

class PanelTitleTest : public FrameRendererTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelTitleTest, ShowsTheTitleOfTheResult) {
    int framesSinceEnd = 0;
    // The count goes up only on frames where the match is decided, so the panel is looked at on
    // the 121st such frame, after it has had time to settle.
    PlayUntil(
        GetParam().bot, [&](MatchFrame& f) { return f.decided && ++framesSinceEnd > 120; },
        [&](MatchFrame& f) {
            OffscreenCanvas canvas(kWidth, kHeight);
            Draw(f.run.engine(), canvas);
            // The same panel object carries the title for a win and for a defeat, so the art drawn
            // is what tells the results apart.
            const GameObject* title = GameController::instance->youLose->Find("Title");
            const auto at = OutputPointOf(*title);
            const Rgb drawn = MeanAround([&](int x, int y) { return canvas.PixelAt(x, y); }, static_cast<int>(at.x),
                                         static_cast<int>(at.y), 60, 12);
            // The art of each title, sampled over the same part of the picture.
            engine::sdl::SvgArt art(FindArtDir());
            auto artMean = [&](const std::string& name) {
                // The caller owns the surface and frees it below, once the mean has been read from
                // its pixels.
                SDL_Surface* s = art.Rasterize(name, 360, 80);
                EXPECT_NE(s, nullptr) << name;
                const Rgb mean = MeanAround(
                    [&](int x, int y) {
                        // The pitch is the length of a row in bytes and may be more than 4 * 360,
                        // so the row is found in bytes before the pointer is read as 32-bit
                        // pixels.
                        return reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s->pixels) +
                                                                      y * s->pitch)[x];
                    },
                    180, 40, 60, 12);
                SDL_FreeSurface(s);
                return mean;
            };
            // No fixed limit is set on the distance: the drawn title has to be nearer to its own
            // art than to either of the others, which leaves room for small differences in scaling
            // and blending.
            const double right = drawn.DistanceTo(artMean(GetParam().title));
            for (const char* other : {"panel/title_win", "panel/title_lose", "panel/title_pause"}) {
                // Its own art is left out, because a distance cannot be less than itself.
                if (std::string(other) == GetParam().title) continue;
                EXPECT_LT(right, drawn.DistanceTo(artMean(other))) << other;
            }
        });
}

// The bot's name becomes the end of the test's name, so the two cases must use different bots.
INSTANTIATE_TEST_SUITE_P(EndOfMatch, PanelTitleTest,
                         ::testing::Values(PanelCase{"reference", "panel/title_win"}, PanelCase{"idle", "panel/title_lose"}),
                         [](const auto& info) { return std::string(info.param.bot); });

}  // namespace
