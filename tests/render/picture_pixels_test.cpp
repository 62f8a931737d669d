#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/camera.h"
#include "platform/drawing_components.h"
#include "platform/headless/headless_runner.h"
#include "platform/screen_size.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/svg_art.h"
#include "render/asset_dirs.h"

namespace {

constexpr int kWidth = 854, kHeight = 480;
constexpr const char* kTile = "map/ground0";  // opaque, 256 x 256 at scale 1

struct ViewCase {
    const char* name;
    float viewHalfHeight;  // world units; the output shows 480 / (2 x this) pixels per unit
    float scale;
    int side;  // the tile's side in output pixels
};

void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

class PictureAtItsOwnSizeTest : public ::testing::TestWithParam<ViewCase> {};

// Pixels per unit come out a hair under a whole number through these views (480 / 4.8f is
// 99.99999): the tile must still be copied as its raster is, not stretched a pixel short.
TEST_P(PictureAtItsOwnSizeTest, IsCopiedPixelForPixel) {
    ScopedScreenSize screen;
    engine::HeadlessRunner run;
    auto* camera = run.engine().CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetPosition({0, 0, -10});
    camera->orthographicSize = GetParam().viewHalfHeight;
    auto* sprite = run.engine().CreateObject("Tile")->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::SpriteNamed(kTile);
    sprite->gameObject()->SetLocalScale({GetParam().scale, GetParam().scale, 1});

    engine::sdl::OffscreenCanvas canvas(kWidth, kHeight);
    engine::sdl::FrameRenderer frames(canvas.renderer(), FindArtDir());
    frames.Draw(run.engine());

    engine::sdl::SvgArt art(FindArtDir());
    SDL_Surface* raster = art.Rasterize(kTile, GetParam().side, GetParam().side);
    ASSERT_NE(raster, nullptr);
    const int side = GetParam().side, left = (kWidth - side) / 2, top = (kHeight - side) / 2;
    int differing = 0;
    for (int y = std::max(0, -top); y < std::min(side, kHeight - top); ++y)
        for (int x = 0; x < side; ++x) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(raster->pixels) +
                                                                     y * raster->pitch);
            ASSERT_EQ(row[x] >> 24, 0xffu) << "the tile is meant to be opaque";
            differing += (canvas.PixelAt(left + x, top + y) & 0xffffff) != (row[x] & 0xffffff);
        }
    SDL_FreeSurface(raster);
    EXPECT_EQ(differing, 0);
    // Exactly as wide as the raster: black on both sides.
    EXPECT_EQ(canvas.PixelAt(left - 1, kHeight / 2), 0xff000000u);
    EXPECT_EQ(canvas.PixelAt(left + side, kHeight / 2), 0xff000000u);
}

INSTANTIATE_TEST_SUITE_P(Views, PictureAtItsOwnSizeTest,
                         ::testing::Values(ViewCase{"MatchView", 2.4f, 1, 256}, ViewCase{"CloseView", 1.2f, 1, 512},
                                           ViewCase{"MatchViewHalfScale", 2.4f, 0.5f, 128}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
