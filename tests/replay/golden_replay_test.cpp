#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/replay_command.h"

namespace {

// The recorded matches in tests/replays/ (scripts/record_replays makes them) must play exactly as they
// did: the same result and the same final state. A change of behaviour that is meant is recorded again.
TEST(GoldenReplays, PlayAsRecorded) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ROADGUARD_SOURCE_DIR) / "tests/replays"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 2u);
    for (const auto& file : files) {
        std::ostringstream out, err;
        EXPECT_EQ(RunReplayCommand({file.string()}, out, err), 0)
            << file.filename() << " went differently; if that is meant, run scripts/record_replays\n" << err.str();
    }
}

}  // namespace
