/*
 * Draws the enemy kinds side by side on one canvas and measures each picture from its pixels, to
 * prove that a player can tell the kinds apart by size or colour. The set-up loads the kinds,
 * places one sprite per kind in a grid and draws a single frame. The tests then measure cells of
 * that finished canvas, so the grid positions and the pixel arithmetic must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "platform/camera.h"
#include "platform/drawing_components.h"
#include "platform/headless/headless_runner.h"
#include "platform/screen_size.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/offscreen_canvas.h"
#include "render/asset_dirs.h"
#include "scenes/content_dir.h"
#include "scenes/enemy_templates.h"

namespace {

constexpr int kColumns = 6;
constexpr float kCell = 1.4f;  // world units between pictures

// Width and height are those of the box around the drawn pixels, not of the image file, so
// transparent margins do not count.
struct Drawn {
    int width = 0, height = 0;
    double r = 0, g = 0, b = 0;  // mean colour of the picture's pixels
};

// Every enemy kind's picture in a grid on a dark ground, as the map camera shows them at the widest
// view; with ROADGUARD_GALLERY set to a folder, the picture is saved there as enemies.png.
class EnemyPictures : public ::testing::Test {
protected:
    void SetUp() override {
        kinds = LoadEnemyKinds(FindContentDir() / "enemies.json");
        auto* camera = run.engine().CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->gameObject()->SetPosition({0, 0, -10});
        // Makes 100 pixels to a world unit on the 480 pixel high canvas, the factor that Measure
        // uses.
        camera->orthographicSize = 2.4f;
        for (const auto& [kind, data] : kinds) {
            auto* sprite = run.engine().CreateObject("Kind" + std::to_string(kind))->AddComponent<engine::SpriteRenderer>();
            sprite->sprite = engine::SpriteNamed(data.sprite);
            sprite->gameObject()->SetPosition(Centre(kind));
        }
        // The renderer can go when the set-up ends, since the pixels stay on the canvas member.
        engine::sdl::FrameRenderer frames(canvas.renderer(), FindArtDir());
        frames.Draw(run.engine());
        if (const char* folder = std::getenv("ROADGUARD_GALLERY")) canvas.SavePng(std::filesystem::path(folder) / "enemies.png");
    }
    // Kinds count from 1 and fill rows from the top left. Kind 1 lands at (-3.5, 1.4); kind 18 has
    // i = 17, column 5 and row 2, and lands at (3.5, -1.4). Three rows fit around the middle, so
    // more than 18 kinds would need another layout.
    static engine::Vector3 Centre(int kind) {
        const int i = kind - 1;
        return {(static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCell,
                (1 - static_cast<float>(i / kColumns)) * kCell, 0};
    }
    // The box and mean colour of the pixels that differ from the empty background in a kind's cell.
    Drawn Measure(int kind) {
        const engine::Vector3 c = Centre(kind);
        // World to pixels, with y turned over: kind 1 is centred on (77, 100). A half cell of 70
        // pixels matches kCell, so neighbouring cells touch without overlapping.
        const int cx = static_cast<int>(427 + c.x * 100), cy = static_cast<int>(240 - c.y * 100), half = 70;
        // The corner lies outside the grid's cells, the first of which starts at (7, 30), so it
        // shows the bare background.
        const std::uint32_t empty = canvas.PixelAt(0, 0) & 0xffffff;
        // The bounds start inside out, so the first drawn pixel sets all four of them.
        int left = cx + half, right = cx - half, top = cy + half, bottom = cy - half;
        long n = 0;
        Drawn d;
        for (int y = cy - half; y < cy + half; ++y)
            for (int x = cx - half; x < cx + half; ++x) {
                const std::uint32_t p = canvas.PixelAt(x, y) & 0xffffff;
                if (p == empty) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
                d.r += (p >> 16) & 0xff, d.g += (p >> 8) & 0xff, d.b += p & 0xff;
                ++n;
            }
        d.width = right - left + 1, d.height = bottom - top + 1;
        // The colour stays 0 for an empty cell instead of being divided by zero.
        if (n > 0) d.r /= static_cast<double>(n), d.g /= static_cast<double>(n), d.b /= static_cast<double>(n);
        return d;
    }

    ScopedScreenSize screen;
    engine::HeadlessRunner run;
    engine::sdl::OffscreenCanvas canvas{854, 480};
    std::map<int, EnemyKindData> kinds;
};

TEST_F(EnemyPictures, SizeTellsLightHeavyAndBoatKindsApart) {
    // Stops here on a wrong count, because the loops below name kinds by number and indexing the
    // map with an absent kind would quietly add an empty entry.
    ASSERT_EQ(kinds.size(), 18u);
    std::map<int, Drawn> drawn;
    for (const auto& [kind, data] : kinds) drawn[kind] = Measure(kind);
    for (int light = 1; light <= 5; ++light)
        for (int heavy = 12; heavy <= 16; ++heavy)
            EXPECT_LT(drawn[light].width * drawn[light].height, drawn[heavy].width * drawn[heavy].height)
                << "kind " << light << " against kind " << heavy;
    // Boats are compared by width alone, not by the area of their box.
    for (int boat : {17, 18})
        for (int light = 1; light <= 5; ++light)
            EXPECT_LT(drawn[light].width, drawn[boat].width) << "boat " << boat;
    EXPECT_GT(drawn[18].width, drawn[17].width) << "the carrier is the largest boat";
}

TEST_F(EnemyPictures, EveryKindLooksDifferentFromEveryOther) {
    std::map<int, Drawn> drawn;
    for (const auto& [kind, data] : kinds) drawn[kind] = Measure(kind);
    for (int a = 1; a <= 18; ++a)
        for (int b = a + 1; b <= 18; ++b) {
            const Drawn& x = drawn[a];
            const Drawn& y = drawn[b];
            // The sum of the three channel differences, 0 to 765. Two pictures 10 apart in each
            // channel reach 30, which is not enough on its own.
            const double colour = std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
            // Sizes count as the same when both sides are within 2 pixels; a larger gap on one
            // side is enough to tell two kinds apart.
            const bool sameSize = std::abs(x.width - y.width) <= 2 && std::abs(x.height - y.height) <= 2;
            EXPECT_TRUE(colour > 30 || !sameSize) << "kinds " << a << " and " << b << " look alike";
        }
}

}  // namespace
