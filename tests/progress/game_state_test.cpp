/*
 * Checks map progress, the target map and the social data. GameData::levelGcoin chooses which set
 * of keys is read and written, so each difficulty has its own progress, and a test has to set it
 * before calling GameState. Names, ids and scores of the user go to the store, while pictures stay
 * in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/game_data.h"
#include "progress/game_state.h"
#include "progress/progress_test.h"

namespace {

using engine::PrefValue;

class GameStateTest : public ProgressTest {};

// Nothing is stored, so these are the defaults above normal difficulty. The target has no value of
// its own yet and follows the highest open map.
TEST_F(GameStateTest, FreshHardBoardOpensMapsOneAndTwoWithMapOneFull) {
    GameData::levelGcoin = 2;
    EXPECT_EQ(GameState::GetMapMax(), 2);
    EXPECT_EQ(GameState::GetStar(1), 5);
    EXPECT_EQ(GameState::GetStar(2), 0);
    EXPECT_EQ(GameState::GetMapTarget(nullptr), 2);
}

// Sets no levelGcoin and so counts on the test starting at 1, the value for normal.
TEST_F(GameStateTest, FreshNormalBoardOpensMapOne) {
    EXPECT_EQ(GameState::GetMapMax(), 1);
    EXPECT_EQ(GameState::GetStar(1), 0);
    EXPECT_EQ(GameState::GetMapTarget(nullptr), 1);
}

TEST_F(GameStateTest, EachDifficultyWritesItsOwnKeys) {
    struct Case {
        int levelGcoin;
        const char* mapMaxKey;
        const char* starKey;
        const char* targetKey;
    };
    // The target keys take the bare digit, without the underscore the other two use. Renaming any
    // of these keys would lose saved progress.
    const Case cases[] = {
        {1, "MapMax", "NumberStar4", "SetMapTargetttt"},
        {2, "MapMax_2", "NumberStar4_2", "SetMapTargetttt2"},
        {3, "MapMax_3", "NumberStar4_3", "SetMapTargetttt3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelGcoin);
        store->DeleteAll();
        GameData::levelGcoin = c.levelGcoin;
        GameState::SetMapMax(7);
        GameState::SetStar(4, 3);
        GameState::SetMapTarget(6);
        EXPECT_EQ(Stored(c.mapMaxKey), PrefValue(7));
        EXPECT_EQ(Stored(c.starKey), PrefValue(3));
        EXPECT_EQ(Stored(c.targetKey), PrefValue(6));
        // Three setters, three keys: nothing was written for another difficulty.
        EXPECT_EQ(store->All().size(), 3u);
        EXPECT_EQ(GameState::GetMapMax(), 7);
        EXPECT_EQ(GameState::GetStar(4), 3);
        EXPECT_EQ(GameState::GetMapTarget(nullptr), 6);
    }
}

// The fixed 5 is applied on reading, so the stored 2 is kept but not returned.
TEST_F(GameStateTest, MapOneStarsAreStoredAtHardButAlwaysReadAsFive) {
    GameData::levelGcoin = 3;
    GameState::SetStar(1, 2);
    EXPECT_EQ(Stored("NumberStar1_3"), PrefValue(2));
    EXPECT_EQ(GameState::GetStar(1), 5);
}

// With an argument, both the key and the default come from it: 9 is read from "MapMax_3", while 2
// and 1 are the defaults for the empty difficulties.
TEST_F(GameStateTest, MapMaxOfAGivenDifficultyIgnoresTheCurrentOne) {
    store->Set("MapMax_3", 9);
    GameData::levelGcoin = 2;
    EXPECT_EQ(GameState::GetMapMax(3), 9);
    EXPECT_EQ(GameState::GetMapMax(2), 2);
    EXPECT_EQ(GameState::GetMapMax(1), 1);
}

// Each GetMapTarget call replaces the remembered callback, even with null. The first SetMapTarget
// therefore raises the count to 1, and the second finds no callback to run. Its -1 makes the
// target fall back to "MapMax", here 5.
TEST_F(GameStateTest, SettingTheTargetRunsTheRememberedCallback) {
    int calls = 0;
    store->Set("MapMax", 5);
    EXPECT_EQ(GameState::GetMapTarget([&] { ++calls; }), 5);
    GameState::SetMapTarget(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameState::GetMapTarget(nullptr), 3);
    GameState::SetMapTarget(-1);
    EXPECT_EQ(calls, 1) << "the last GetMapTarget forgot the callback";
    EXPECT_EQ(GameState::GetMapTarget(nullptr), 5) << "-1 means the highest open map";
}

TEST_F(GameStateTest, SocialUserIsStoredAndItsPictureKeptInMemory) {
    EXPECT_EQ(GameState::GetUserName(), "");
    EXPECT_EQ(GameState::GetUserScore(), 0);
    GameState::SetUserName("Lan");
    GameState::SetUserID("fb-1");
    GameState::SetUserScore(12);
    const auto picture = std::make_shared<const engine::Sprite>(engine::Sprite{"avatar", 64, 64});
    GameState::SetUserSprite(picture);
    EXPECT_EQ(Stored("userName"), PrefValue(std::string("Lan")));
    EXPECT_EQ(Stored("userID"), PrefValue(std::string("fb-1")));
    EXPECT_EQ(Stored("userScore"), PrefValue(12));
    EXPECT_EQ(GameState::GetUserSprite(), picture);
    // Name, id and score make three keys, so the picture added none.
    EXPECT_EQ(store->All().size(), 3u);
}

TEST_F(GameStateTest, FriendsNeedANameAndAPicture) {
    const auto picture = std::make_shared<const engine::Sprite>(engine::Sprite{"friend", 32, 32});
    // An empty name or a null picture drops the friend without an error.
    GameState::AddFriend("", "1", 4, picture);
    GameState::AddFriend("Minh", "2", 4, nullptr);
    EXPECT_TRUE(GameState::GetFriends().empty());

    GameState::AddFriend("Minh", "2", 4, picture);
    GameState::AddFriend("Minh", "2", 4, picture);
    ASSERT_EQ(GameState::GetFriends().size(), 2u) << "duplicates are not checked";
    EXPECT_EQ(GameState::GetFriends()[0].score, 4);
    EXPECT_EQ(GameState::GetFriends()[0].sprite, picture);
}

// The search stops at the first match, so the second friend with the same id keeps 1. An unknown
// id changes neither.
TEST_F(GameStateTest, NewScoreGoesToTheFirstFriendWithTheId) {
    const auto picture = std::make_shared<const engine::Sprite>(engine::Sprite{"friend", 32, 32});
    GameState::AddFriend("A", "same", 1, picture);
    GameState::AddFriend("B", "same", 1, picture);
    GameState::SetFriendNewScore("same", 9);
    GameState::SetFriendNewScore("nobody", 20);
    const auto& friends = GameState::GetFriends();
    EXPECT_EQ(friends[0].score, 9);
    EXPECT_EQ(friends[1].score, 1);
}

}  // namespace
