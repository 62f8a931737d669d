/*
 * Checks how a graphics card is detected from a device folder, and how a fullscreen window places
 * the game screen on the display. The second test opens a real SDL window, draws one wide sprite
 * through the frame renderer, reads the pixels back and looks at chosen points inside the screen
 * and in the bars. It is skipped where no window can be made.
 */
#include "platform/sdl/desktop_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/camera.h"
#include "platform/drawing_components.h"
#include "platform/headless/headless_runner.h"
#include "platform/screen_size.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/temp_dir.h"
#include "render/asset_dirs.h"

namespace {

// The files made here are empty, so the answer rests on the names found in the folder. A missing
// folder counts as no card and is not an error.
TEST(DesktopWindow, AGpuIsPresentWhereARenderNodeIs) {
    TempDir dir;
    EXPECT_FALSE(engine::sdl::DesktopWindow::GpuPresent(dir / "missing"));
    std::filesystem::create_directories(dir / "dri");
    std::ofstream(dir / "dri" / "card0");
    EXPECT_FALSE(engine::sdl::DesktopWindow::GpuPresent(dir / "dri")) << "a display card alone draws nothing";
    std::ofstream(dir / "dri" / "renderD128");
    EXPECT_TRUE(engine::sdl::DesktopWindow::GpuPresent(dir / "dri"));
}

// Fullscreen fills the display whatever its shape: the 854 x 480 screen scaled to fit in the
// middle, black bars on the sides that do not fit. Drawn with SDL's offscreen video driver.
TEST(DesktopWindow, FullscreenLetterboxesTheScreenInsideTheWholeDisplay) {
    ScopedScreenSize screen;
    // Must come before the window is made, because SDL picks its video driver when video starts. A
    // driver already chosen in the environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<engine::sdl::DesktopWindow> window;
    try {
        engine::sdl::WindowOptions options;
        options.fullscreen = true;
        window = std::make_unique<engine::sdl::DesktopWindow>(options);
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << "no window here: " << e.what();
    }
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    int w = 0, h = 0;
    window->OutputSize(w, h);
    EXPECT_EQ(w, display.w) << "as wide as the display";
    EXPECT_EQ(h, display.h);

    engine::HeadlessRunner run;
    auto* camera = run.engine().CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetPosition({0, 0, -10});
    // Half the view's height: 4.8 units over 480 pixels make 100 pixels to a unit, and the view is
    // 8.54 units wide.
    camera->orthographicSize = 2.4f;
    auto* ground = run.engine().CreateObject("Ground")->AddComponent<engine::SpriteRenderer>();
    ground->sprite = engine::SpriteNamed("map/ground0");
    ground->gameObject()->SetLocalScale({4, 4, 1});  // 10.24 units: wider than the view
    engine::sdl::FrameRenderer frames(window->renderer(), FindArtDir());
    frames.Draw(run.engine());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
    ASSERT_EQ(SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
    // Drops the alpha byte, so black compares equal to 0 whatever its alpha.
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * w + x)] & 0xffffff; };
    const engine::sdl::Letterbox box = engine::sdl::Letterbox::Fit(w, h);
    EXPECT_NE(at(w / 2, h / 2), 0u) << "the screen is drawn in the middle";
    // The edges of the scaled screen. On a 1024 x 768 display the scale is 1024 / 854 = 1.199, the
    // screen is about 575 pixels high, and top is about 96.
    const int left = static_cast<int>(box.x), top = static_cast<int>(box.y);
    const int right = static_cast<int>(box.x + 854 * box.scale), bottom = static_cast<int>(box.y + 480 * box.scale);
    // Without a bar on some side, both checks below would be passed over and prove nothing.
    EXPECT_TRUE(left > 1 || top > 1) << "the display's shape is not the screen's";
    if (left > 1) {
        EXPECT_EQ(at(left / 2, h / 2), 0u) << "a black bar on the left";
    }
    if (top > 1) {
        EXPECT_EQ(at(w / 2, top / 2), 0u) << "a black bar at the top";
    }
    // Looks a couple of pixels inside the corner, as the scaled edges can fall between pixels; min
    // and max keep the point inside the buffer.
    EXPECT_NE(at(std::min(w - 1, left + 2), std::min(h - 1, top + 2)), 0u) << "the screen reaches its corner";
    EXPECT_NE(at(std::max(0, right - 3), std::max(0, bottom - 3)), 0u);
}

}  // namespace
