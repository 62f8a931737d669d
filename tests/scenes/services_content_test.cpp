/*
 * Checks that the shipped services file loads with usable values, and that each broken record
 * makes the loader throw a ContentError containing the expected path and message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/temp_dir.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"
#include "scenes/services_content.h"

namespace {

TEST(ServicesContent, TheGamesFileLoads) {
    const ServicesContent c = LoadServicesContent(FindContentDir() / "services.json");
    EXPECT_EQ(c.leaderboard, "leaderboard_high_score");
    EXPECT_FALSE(c.shareLink.empty());
    EXPECT_GT(c.reminderDelaySeconds, 0);
}

TEST(ServicesContent, FaultsNameTheField) {
    // The delays 0 and 99999999 lie on either side of the allowed range, whose upper end of
    // 2073600 seconds is 24 days, so both give the same message. Nested fields are named with a
    // dot.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"leaderboard":"", "reminder":{"title":"t","delaySeconds":5}})", "leaderboard: must not be empty"},
        {R"({"leaderboard":"b", "reminder":{"title":"t","delaySeconds":0}})", "reminder.delaySeconds: must be from 1 to 2073600"},
        {R"({"leaderboard":"b", "reminder":{"title":"t","delaySeconds":99999999}})",
         "reminder.delaySeconds: must be from 1 to 2073600"},
        {R"({"leaderboard":"b"})", "reminder: missing field"},
    };
    for (const auto& [text, fault] : cases) {
        const TempDir dir;
        // The stream is a temporary and closes here, before the loader reads the file.
        std::ofstream(dir / "services.json") << text;
        try {
            LoadServicesContent(dir / "services.json");
            ADD_FAILURE() << text << " was accepted";
        } catch (const ContentError& e) {
            bool found = false;
            for (const ContentFault& f : e.faults()) found = found || f.path + ": " + f.message == fault;
            EXPECT_TRUE(found) << e.what();
        }
    }
}

}  // namespace
