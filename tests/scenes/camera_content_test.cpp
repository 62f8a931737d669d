/*
 * Checks camera settings read from JSON: the shipped file must validate without a fault and load
 * with a larger maximum than minimum zoom size, while each broken text must give exactly one
 * fault. The broken texts pass one after another through the same temporary file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/temp_dir.h"
#include "scenes/camera_content.h"
#include "scenes/content_dir.h"

namespace {

TEST(CameraContent, TheShippedFileIsSoundAndGivesTheWidestAndClosestSizes) {
    EXPECT_TRUE(ValidateCamera(FindContentDir() / "camera.json").empty());
    const CameraContent camera = LoadCamera(FindContentDir() / "camera.json");
    EXPECT_GT(camera.maxZoomSize, camera.minZoomSize);
}

TEST(CameraContent, FaultsNameTheField) {
    struct Case {
        const char* text;
        const char* path;
        const char* words;
    };
    // minZoomSize may be left out: the texts without it draw no fault for that. 0.5 is still too
    // small for maxZoomSize, so the minimum used in its place is at least 0.5.
    const Case cases[] = {
        {R"({"minZoomSize": 1})", "maxZoomSize", "missing"},
        {R"({"maxZoomSize": "3"})", "maxZoomSize", "number"},
        {R"({"maxZoomSize": 3, "minZoomSize": 0})", "minZoomSize", "above 0"},
        {R"({"maxZoomSize": 0.5})", "maxZoomSize", "above minZoomSize"},
        {R"({"maxZoomSize": 2, "minZoomSize": 2})", "maxZoomSize", "above minZoomSize"},
        {R"({"maxZoomSize": )", "$", ""},
    };
    TempDir dir;
    const auto file = dir / "camera.json";
    for (const Case& c : cases) {
        std::ofstream(file) << c.text;
        const auto faults = ValidateCamera(file);
        ASSERT_EQ(faults.size(), 1u) << c.text;
        EXPECT_EQ(faults[0].path, c.path) << c.text;
        EXPECT_NE(faults[0].message.find(c.words), std::string::npos) << faults[0].ToString();
        EXPECT_EQ(faults[0].file, file.generic_string());
    }
}

}  // namespace
