/*
 * Pins down the request paths SocialFriends builds and the percent encoding under them. Expected
 * strings are compared whole, so the order and spelling of the options matter as well as the
 * escapes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/percent_encoding.h"
#include "services/social_friends.h"

namespace {

TEST(SocialPaths, FriendPictureQueriesEncodeEveryIdByte) {
    struct Case {
        const char* id;
        const char* path;
    };
    // Ids are escaped byte by byte in UTF-8, so ë becomes %C3%AB. A percent sign is escaped too:
    // "%2F" goes out as "%252F" and decodes back to "%2F", not to a slash.
    const Case cases[] = {
        {"1234567890", "/1234567890/picture?g&width=128&height=128"},
        {"ann/../me", "/ann%2F..%2Fme/picture?g&width=128&height=128"},
        {"ann?width=1", "/ann%3Fwidth%3D1/picture?g&width=128&height=128"},
        {"ann&redirect=true", "/ann%26redirect%3Dtrue/picture?g&width=128&height=128"},
        {"100%", "/100%25/picture?g&width=128&height=128"},
        {"%2F", "/%252F/picture?g&width=128&height=128"},
        {"Zoë", "/Zo%C3%AB/picture?g&width=128&height=128"},
        {"友達", "/%E5%8F%8B%E9%81%94/picture?g&width=128&height=128"},
        {"a b#c", "/a%20b%23c/picture?g&width=128&height=128"},
        {"", "//picture?g&width=128&height=128"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SocialFriends::PictureQuery(c.id, 128, 128, "", false), c.path) << c.id;
        EXPECT_EQ(engine::PercentDecode(engine::PercentEncode(c.id)), c.id);
    }
}

TEST(SocialPaths, PictureOptionsComeInTheirOrderOnlyWhenGiven) {
    // Zero sizes, an empty type and false each drop their option; with none left, the "?g" goes
    // too.
    EXPECT_EQ(SocialFriends::PictureQuery("7", 0, 0, "", false), "/7/picture");
    EXPECT_EQ(SocialFriends::PictureQuery("7", 0, 0, "", true), "/7/picture?g&redirect=false");
    EXPECT_EQ(SocialFriends::PictureQuery("7", 50, 0, "square", true), "/7/picture?g&width=50&type=square&redirect=false");
    EXPECT_EQ(SocialFriends::UserPicturePath(), "/me/picture?type=square&height=128&&width=128");
    EXPECT_EQ(SocialFriends::FriendsScoresPath(), "/app/scores?fields=score,user.limit(20)");
}

TEST(SocialPaths, DecodingLeavesBrokenEscapesAsTheyAre) {
    EXPECT_EQ(engine::PercentDecode("a%2"), "a%2");
    // The scan goes on after a broken escape: "%zz" stays, and "%41" still becomes "A".
    EXPECT_EQ(engine::PercentDecode("%zz%41"), "%zzA");
    EXPECT_EQ(engine::PercentDecode("%"), "%");
}

}  // namespace
