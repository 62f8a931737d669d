/*
 * Exercises log-in, friend import, inviting, sharing and the dialog pause of SocialNetwork, mostly
 * against a local network that reads friends.json and pictures from a temporary folder. LogIn()
 * starts a fresh engine and runs enough frames for the requests to finish; the outcome lands in
 * static GameState and SocialFriends data, which the fixture therefore clears before each test.
 * Refused input is recognised by a log line, captured through the log sink. The last two tests use
 * no save folder and follow the engine's time scale.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../platform/temp_dir.h"
#include "gameplay_ui/match_input.h"
#include "platform/headless/headless_runner.h"
#include "platform/local_social_network.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/system_shell.h"
#include "progress/game_state.h"
#include "services/social_friends.h"
#include "services/social_network.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the game reads it; an existing file is overwritten.
    std::ofstream(file) << text;
}

const char* const kFace = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"/>)";

// The social network of a save folder, read through the game's log-in and friend requests.
class Friends : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        engine::Log::SetSink([this](bool, const std::string& line) { log.push_back(line); });
        // These are static and outlive a test, so leftovers from an earlier one would count as
        // friends here.
        GameState::friends.clear();
        GameState::userSprite = nullptr;
        SocialFriends::friendImages.clear();
        Write(data / "faces/ann.svg", kFace);
        // The same picture in a second folder, so a refusal must come from where it lies and not
        // from its content.
        Write(outside / "secret.svg", kFace);
        client = std::make_shared<engine::LocalSocialNetwork>(data.path(), "https://roadguard.invalid/play", "menu/face_default");
        SocialNetwork::UseClient(client);
    }
    void TearDown() override {
        // The engine goes first, while the client, log sink and preferences it may still use are
        // in place.
        runner.reset();
        SocialNetwork::UseClient(nullptr);
        SocialFriends::friendImages.clear();
        GameState::friends.clear();
        engine::Log::SetSink(nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }
    // Destroys the previous engine before making a new one, which ends the life of any
    // SocialNetwork returned earlier. One frame starts the component before the log-in, and eight
    // more let the friend and picture requests complete.
    SocialNetwork* LogIn() {
        runner.reset();
        runner = std::make_unique<engine::HeadlessRunner>();
        auto* social = runner->engine().CreateObject("FBManager")->AddComponent<SocialNetwork>();
        runner->RunFrame();
        social->FBLogin();
        runner->RunFrames(8);
        return social;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Friend& f : GameState::friends) names.push_back(f.name + ":" + std::to_string(f.score));
        return names;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempDir data, outside;
    std::shared_ptr<engine::LocalSocialNetwork> client;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::vector<std::string> log;
};

TEST_F(Friends, FriendsWithAPictureInsideTheFolderJoinWithTheirScores) {
    // Ann's id holds characters that would split a request path or query if sent raw. Bo has no
    // id, and his picture path wanders through ".." but still resolves inside the folder.
    Write(data / "friends.json", R"({"player": {"picture": "faces/ann.svg"}, "friends": [
        {"id": "ann/1?x&y", "name": "Ann", "picture": "faces/ann.svg", "score": 7},
        {"name": "Bo", "picture": "./faces/../faces/ann.svg", "score": 3}]})");
    engine::PlayerPrefs::SetString("LocalPlayerName", "Mira");
    LogIn();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann:7", "Bo:3"}));
    EXPECT_EQ(GameState::friends[0].id, "ann/1?x&y") << "the encoded id finds the friend again";
    EXPECT_EQ(GameState::GetUserName(), "Hi, Mira");
    EXPECT_EQ(GameState::GetUserID(), "local-player");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsLOginFb"), 1);
    ASSERT_TRUE(GameState::GetUserSprite());
    EXPECT_EQ(GameState::GetUserSprite()->name, fs::weakly_canonical(data / "faces/ann.svg").string());
}

TEST_F(Friends, ASecondReadOnlyUpdatesScores) {
    Write(data / "friends.json", R"({"friends": [{"id": "ann", "name": "Ann", "picture": "faces/ann.svg", "score": 7}]})");
    SocialNetwork* social = LogIn();
    Write(data / "friends.json", R"({"friends": [{"id": "ann", "name": "Ann", "picture": "faces/ann.svg", "score": 9}]})");
    // The same component logs in again with Ann already listed, so a second entry for her would
    // show up as a failure.
    social->FBLogin();
    runner->RunFrames(8);
    EXPECT_EQ(Names(), std::vector<std::string>{"Ann:9"});
}

TEST_F(Friends, BadFilesAndPicturesLeaveFriendsOutWithoutReadingOutsideTheFolder) {
    // The link's own path lies inside the folder while its target does not, so only resolving it
    // reveals the escape.
    fs::create_symlink(outside / "secret.svg", data / "faces/link.svg");
    const std::string absolute = (outside / "secret.svg").string();
    const std::string escaping = "../" + outside.path().filename().string() + "/secret.svg";
    // Pairs of file content and a fragment of the expected log line; empty content stands for a
    // missing file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no friends file"},
        {"{not json", "is not a JSON object"},
        {R"({"friends": {"name": "Ann"}})", "\"friends\" must be a list"},
        {R"({"friends": [{"name": "Ann", "score": "7"}]})", "friends[0].score must be a whole number"},
        {R"({"friends": [{"name": 3, "score": 7}]})", "\"name\" must be a text"},
        {R"({"friends": [{"name": "Ann", "score": 7, "picture": "faces/none.svg"}]})", "does not exist"},
        {R"({"friends": [{"name": "Ann", "score": 7, "picture": ")" + escaping + R"("}]})", "outside the data folder"},
        {R"({"friends": [{"name": "Ann", "score": 7, "picture": ")" + absolute + R"("}]})", "not a path inside"},
        {R"({"friends": [{"name": "Ann", "score": 7, "picture": "faces/link.svg"}]})", "outside the data folder"},
        {R"({"friends": [{"name": "Ann", "score": 7, "picture": "friends.json"}]})", "not an SVG picture"},
    };
    for (const auto& [file, logged] : cases) {
        fs::remove(data / "friends.json");
        if (!file.empty()) Write(data / "friends.json", file);
        // Cleared each round, so a message or friend from the previous case cannot decide this
        // one.
        log.clear();
        GameState::friends.clear();
        LogIn();
        EXPECT_TRUE(Names().empty()) << file;
        EXPECT_TRUE(Logged(logged)) << file << " should log " << logged;
    }
}

TEST_F(Friends, InvitationsGoToTheClipboardAndSharingToTheBrowser) {
    engine::ClearRecordedShellRequests();
    Write(data / "friends.json", R"({"friends": [{"name": "Ann", "picture": "faces/ann.svg", "score": 2}]})");
    SocialNetwork* social = LogIn();
    int callbacks = 0;
    social->buttonInviteCallBack = [&] { ++callbacks; };
    social->shareLink = "https://roadguard.invalid/play";
    social->OnInviteFriendClicked();
    social->FBShare1();
    runner->RunFrames(2);
    const auto& asked = engine::RecordedShellRequests();
    ASSERT_EQ(asked.copiedTexts.size(), 1u);
    EXPECT_EQ(asked.copiedTexts[0],
              "Play Roadguard with me!\nRoadguard is smashing! Check it out.\nhttps://roadguard.invalid/play");
    EXPECT_EQ(asked.openedUrls, std::vector<std::string>{"https://roadguard.invalid/play"});
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(Logged("Da gui loi moi toi: 1 nguoi"));
    engine::ClearRecordedShellRequests();
}

// The social dialog over a match: it freezes a running match and gives back only its own pause.
TEST(SocialDialog, ClosingItLeavesAMatchThePlayerPausedFrozen) {
    engine::HeadlessRunner runner;
    auto* buttons = runner.engine().CreateObject("ButtonGame")->AddComponent<MatchInput>();
    auto* social = runner.engine().CreateObject("FBManager")->AddComponent<SocialNetwork>();
    runner.RunFrame();

    social->OnHideUnity(true);
    EXPECT_EQ(runner.engine().timeScale(), 0.0f);
    social->OnHideUnity(false);
    EXPECT_EQ(runner.engine().timeScale(), 1.0f) << "a running match runs again";

    // The player's pause already holds the scale at 0 when the dialog opens, so closing the dialog
    // has nothing of its own to undo.
    buttons->PauseGame("buttonSetting");
    social->OnHideUnity(true);
    social->OnHideUnity(false);
    EXPECT_EQ(runner.engine().timeScale(), 0.0f) << "the player's pause stays";
    EXPECT_EQ(buttons->typePauseOld, "buttonSetting");
    // A second press of the same button lifts the pause, which shows that the dialog left the
    // match's pause state intact.
    buttons->PauseGame("buttonSetting");
    EXPECT_EQ(runner.engine().timeScale(), 1.0f);
}

TEST(SocialDialog, InTheMenuItRestoresOnlyTheSpeedItStopped) {
    engine::HeadlessRunner runner;
    auto* social = runner.engine().CreateObject("FBManager")->AddComponent<SocialNetwork>();
    runner.RunFrame();
    // No MatchInput exists here, so the dialog meets a scale that was already 0 and must leave it
    // alone.
    runner.engine().SetTimeScale(0);
    social->OnHideUnity(true);
    social->OnHideUnity(false);
    EXPECT_EQ(runner.engine().timeScale(), 0.0f);
}

}  // namespace
