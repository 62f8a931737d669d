/*
 * Checks that GpuPresent needs a render node in the given directory, using empty files in a
 * temporary one.
 */
#include "platform/sdl/desktop_window.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/temp_dir.h"

namespace {

TEST(DesktopWindow, AGpuIsPresentWhereARenderNodeIs) {
    TempDir dir;
    // A directory that does not exist must count as no GPU.
    EXPECT_FALSE(engine::sdl::DesktopWindow::GpuPresent(dir / "missing"));
    std::filesystem::create_directories(dir / "dri");
    std::ofstream(dir / "dri" / "card0");
    EXPECT_FALSE(engine::sdl::DesktopWindow::GpuPresent(dir / "dri")) << "a display card alone draws nothing";
    std::ofstream(dir / "dri" / "renderD128");
    EXPECT_TRUE(engine::sdl::DesktopWindow::GpuPresent(dir / "dri"));
}

}  // namespace
