/*
 * Runs the menu against a local social network whose friends come from a JSON file in a temporary
 * directory, then reads the names shown on the map buttons. Fixture set-up clears the friend data
 * kept in statics, writes a picture and installs the client. Each test writes its friends and save
 * values before starting the menu, and gives the faces some frames to appear.
 */
#include <fstream>
#include <string>
#include <vector>

#include "../platform/temp_dir.h"
#include "menu_fixture.h"
#include "platform/local_social_network.h"
#include "progress/game_state.h"
#include "services/social_friends.h"
#include "services/social_network.h"

namespace {

// The menu of a player logged in to the local social network, with friends on the board.
class FriendFaces : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameState::friends.clear();
        GameState::userSprite = nullptr;
        SocialFriends::friendImages.clear();
        std::filesystem::create_directories(data / "faces");
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement.
        std::ofstream(data / "faces/f.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"/>)";
        SocialNetwork::UseClient(std::make_shared<engine::LocalSocialNetwork>(data.path(), "", "menu/face_default"));
    }
    void TearDown() override {
        // The base ends the menu run first, so the client is taken away only once no menu is using
        // it.
        MenuFixture::TearDown();
        SocialNetwork::UseClient(nullptr);
        SocialFriends::friendImages.clear();
        GameState::friends.clear();
        GameState::userSprite = nullptr;
    }
    // The names on the faces of map n.
    static std::vector<std::string> FacesOn(int map) {
        std::vector<std::string> names;
        for (const engine::GameObject* child : Button(map)->children())
            if (child->name() == "ObjFace" && child->activeSelf())
                names.push_back(child->GetChild(1)->GetComponent<engine::Text>()->text);
        return names;
    }

    TempDir data;
};

// A friend's score is the map the face belongs to. Bo and Dup share map 5 and the first listed
// stays; OnMyMap gives way to the player on map 6; the player's own entry leaves map 4 empty, and
// the missing picture leaves map 2 empty.
TEST_F(FriendFaces, EachReachedMapShowsOneFaceAndThePlayersOwnMapShowsThePlayer) {
    std::ofstream(data / "friends.json") << R"({"friends": [
        {"name": "Ann", "picture": "faces/f.svg", "score": 3},
        {"name": "Bo", "picture": "faces/f.svg", "score": 5},
        {"name": "Dup", "picture": "faces/f.svg", "score": 5},
        {"name": "Zero", "picture": "faces/f.svg", "score": 0},
        {"id": "local-player", "name": "Me again", "picture": "faces/f.svg", "score": 4},
        {"name": "OnMyMap", "picture": "faces/f.svg", "score": 6},
        {"name": "Far", "picture": "faces/f.svg", "score": 99},
        {"name": "NoFace", "picture": "faces/none.svg", "score": 2}]})";
    Set("MapMax", 6);
    Set("IsLOginFb", 1);
    // Goes straight to the store because the fixture's Set takes only an int.
    store_->Set("LocalPlayerName", std::string("Mira"));
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.RunToMenu());
    menu.run().RunFrames(12);
    EXPECT_EQ(FacesOn(3), std::vector<std::string>{"Ann"});
    EXPECT_EQ(FacesOn(5), std::vector<std::string>{"Bo"});
    EXPECT_EQ(FacesOn(6), std::vector<std::string>{"Hi, Mira"});
    for (int map : {1, 2, 4, 7}) EXPECT_TRUE(FacesOn(map).empty()) << map;
}

// Ann's score of 1 belongs to a map that is open in a fresh save, so only the missing log-in value
// keeps her face away.
TEST_F(FriendFaces, WithoutALogInTheBoardShowsNoFaces) {
    std::ofstream(data / "friends.json") << R"({"friends": [{"name": "Ann", "picture": "faces/f.svg", "score": 1}]})";
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.RunToMenu());
    menu.run().RunFrames(12);
    EXPECT_TRUE(FacesOn(1).empty());
}

}  // namespace
