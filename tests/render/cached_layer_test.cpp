/*
 * Checks that CachedLayer saves painting without changing the picture. Each frame is drawn from
 * one engine by two renderers onto two canvases, one passing the underlay through the layer and
 * one painting it directly. Every case then compares the canvases pixel by pixel and counts how
 * often the layer called its paint function. Both checks are needed: equal pictures alone would
 * pass with no caching, and a low count alone would pass with a stale picture.
 */
#include "platform/sdl/cached_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/camera.h"
#include "platform/headless/headless_runner.h"
#include "platform/screen_size.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/offscreen_canvas.h"
#include "render/asset_dirs.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::Vector3;
using engine::sdl::CameraView;
using engine::sdl::FrameRenderer;
using engine::sdl::OffscreenCanvas;

constexpr int kWidth = 854, kHeight = 480;

long DifferingPixels(const OffscreenCanvas& a, const OffscreenCanvas& b) {
    long differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differing += a.PixelAt(x, y) != b.PixelAt(x, y);
    return differing;
}

// Frames of one scene drawn twice over: once with the layer camera's underlay kept in a
// CachedLayer, once painted straight into a second canvas, so the two pictures can be compared.
class CachedLayerTest : public ::testing::Test {
public:
    // What a case may change between two frames.
    Camera* layerCamera = nullptr;
    Vector3 ringAt{0.5f, 0.2f, 0};
    std::uint64_t version = 1;

protected:
    CachedLayerTest() {
        layerCamera = AddCamera("Layer", 0);
        // Both renderers run the same Underlay and differ only in the flag, so a differing pixel
        // points to the layer.
        kept_.SetUnderlay([this](FrameRenderer& r, const CameraView& v) { Underlay(r, v, true); });
        straight_.SetUnderlay([this](FrameRenderer& r, const CameraView& v) { Underlay(r, v, false); });
    }

    Camera* AddCamera(const std::string& name, int depth) {
        auto* camera = run_.engine().CreateObject(name)->AddComponent<Camera>();
        camera->gameObject()->SetPosition({0, 0, -10});
        // Half the view's height in world units: 480 pixels over 4.8 units is 100 pixels per unit.
        camera->orthographicSize = 2.4f;
        camera->depth = depth;
        return camera;
    }

    // Draws a frame both ways; the number of differing pixels between the two pictures.
    long DrawBoth() {
        kept_.Draw(run_.engine());
        straight_.Draw(run_.engine());
        return DifferingPixels(keptCanvas_, straightCanvas_);
    }

    // A translucent ring, which shows whatever lies under it, and a road triangle. Cameras other
    // than the layer's lay opaque ground.
    void Underlay(FrameRenderer& r, const CameraView& view, bool throughLayer) {
        if (&view.camera() != layerCamera) {
            r.DrawPicture(view, "map/ground0", {0, 0, 0}, 0, {4, 4, 1}, Color::White());
            return;
        }
        const auto paint = [&] {
            // Counts only paints asked for by the layer; the direct canvas paints every frame and
            // would drown the number.
            if (throughLayer) ++paints_;
            r.DrawPicture(view, "gun/ring", ringAt, 0, {1, 1, 1}, Color::White());
            // FillTriangles is given output pixels, so the corners are converted through the view
            // and the road follows the camera's position and zoom.
            const auto a = view.ToOutput({-1, -1, 0}), b = view.ToOutput({1, -1, 0}), c = view.ToOutput({0, 1, 0});
            const SDL_Color brown{112, 84, 56, 255};
            r.FillTriangles({{{a.x, a.y}, brown, {}}, {{b.x, b.y}, brown, {}}, {{c.x, c.y}, brown, {}}});
        };
        if (throughLayer)
            layer_.Draw(r, view, version, paint);
        else
            paint();
    }

    // Members are destroyed in reverse order, so the renderers go before the canvases whose SDL
    // renderers they were given. Keep this order when adding members.
    ScopedScreenSize screen_;
    engine::HeadlessRunner run_;
    OffscreenCanvas keptCanvas_{kWidth, kHeight}, straightCanvas_{kWidth, kHeight};
    // The layer goes before the renderers it draws with.
    FrameRenderer kept_{keptCanvas_.renderer(), FindArtDir()}, straight_{straightCanvas_.renderer(), FindArtDir()};
    engine::sdl::CachedLayer layer_;
    int paints_ = 0;
};

TEST_F(CachedLayerTest, KeptPictureIsThePicturePaintedStraight) {
    EXPECT_EQ(DrawBoth(), 0);
    // The colour is the road's brown, 112, 84, 56, in hex. Row 280 is 40 pixels below the middle,
    // world y -0.4, where the triangle spans x from -0.7 to 0.7. Without this check two blank
    // canvases would also count as equal.
    EXPECT_EQ(keptCanvas_.PixelAt(kWidth / 2, 280), 0xff705438u) << "the road is not in the picture";
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(paints_, 1);
}

struct ChangeCase {
    const char* name;
    std::function<void(CachedLayerTest&)> change;
    // Paints expected in the frame after the change, on top of the one that first filled the
    // layer.
    int paintsAfter;
};

// Lets GoogleTest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class CachedLayerChangeTest : public CachedLayerTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CachedLayerChangeTest, PaintsAgainOnlyWhenWhatItShowsChanges) {
    // Fills the layer first, so paints_ is 1 before the change: "Nothing" must leave it at 1, the
    // other cases bring it to 2.
    ASSERT_EQ(DrawBoth(), 0);
    GetParam().change(*this);
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(paints_, 1 + GetParam().paintsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CachedLayerChangeTest,
    ::testing::Values(
        ChangeCase{"Nothing", [](CachedLayerTest&) {}, 0},
        ChangeCase{"NewVersion",
                   [](CachedLayerTest& t) {
                       // The ring's position is known only to the paint function, so the version
                       // must rise with it; the camera cases below leave the version alone.
                       t.ringAt = {-1, 0, 0};
                       ++t.version;
                   },
                   1},
        ChangeCase{"CameraMoved",
                   [](CachedLayerTest& t) { t.layerCamera->gameObject()->SetPosition({0.37f, -0.2f, -10}); }, 1},
        ChangeCase{"CameraZoomed", [](CachedLayerTest& t) { t.layerCamera->orthographicSize = 3; }, 1},
        ChangeCase{"CameraRectShrunk", [](CachedLayerTest& t) { t.layerCamera->rect = {0.1f, 0.1f, 0.5f, 0.8f}; }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CachedLayerTest, UnderAnEarlierCameraItPaintsStraightEveryFrame) {
    // The new camera now draws its opaque ground first, and the translucent ring must show that
    // ground through it. The layer therefore paints each time: two frames, two paints.
    layerCamera->depth = 1;
    AddCamera("Under", 0);
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(paints_, 2);
}

}  // namespace
