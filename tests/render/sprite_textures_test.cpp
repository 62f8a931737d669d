#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/svg_art.h"
#include "render/asset_dirs.h"

namespace {

using engine::sdl::SpriteTextures;

int WidthOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return w;
}

class SpriteTexturesTest : public ::testing::Test {
protected:
    // The width of the texture handed out for the ring drawn `frames` frames running, each at the
    // width `width(frame)` (its raster is 200 pixels wide).
    template <typename Width>
    int WidthAfter(int frames, Width width) {
        SDL_Texture* texture = nullptr;
        for (int frame = 0; frame < frames; ++frame) {
            textures.StartFrame();
            texture = textures.Get("gun/ring", width(frame), width(frame));
        }
        return WidthOf(texture);
    }

    engine::sdl::OffscreenCanvas canvas{64, 64};
    engine::sdl::SvgArt art{FindArtDir()};
    SpriteTextures textures{canvas.renderer(), art};
};

TEST_F(SpriteTexturesTest, ASteadySizeGetsItsOwnCopyAfterAFewFrames) {
    EXPECT_EQ(WidthAfter(2, [](int) { return 150; }), 200) << "stretched from the raster at first";
    EXPECT_EQ(WidthAfter(10, [](int) { return 150; }), 150) << "then copied at its own size";
}

TEST_F(SpriteTexturesTest, ASizeThatKeepsChangingIsStretched) {
    // A zoom: one pixel more each frame, or back and forth.
    EXPECT_EQ(WidthAfter(30, [](int frame) { return 120 + frame; }), 200);
    EXPECT_EQ(WidthAfter(30, [](int frame) { return frame % 2 ? 130 : 131; }), 200);
}

TEST_F(SpriteTexturesTest, AFewCopiesAreMadeAFrame) {
    // Twelve sizes held at once: after the steady frames the copies come four a frame.
    int copied = 0;
    for (int frame = 0; frame < 8; ++frame) {
        textures.StartFrame();
        copied = 0;
        for (int size = 120; size < 132; ++size) copied += WidthOf(textures.Get("gun/ring", size, size)) == size;
    }
    EXPECT_EQ(copied, 4);
    textures.StartFrame();
    copied = 0;
    for (int size = 120; size < 132; ++size) copied += WidthOf(textures.Get("gun/ring", size, size)) == size;
    EXPECT_EQ(copied, 8);
}

}  // namespace
