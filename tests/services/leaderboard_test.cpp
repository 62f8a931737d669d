/*
 * Checks how GameServices signs in, submits scores and shows the boards, using the local provider
 * and an in-memory settings store. Preferences that steer the sign-in are set before Start(),
 * which adds the component and lets its start-up act on them. Results are read back from the
 * provider through Best(), from the stored preferences, or from the boards captured in shown. The
 * difficulty comes from the global GameData::levelGcoin, so the fixture puts it back to 1 around
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_runner.h"
#include "platform/local_game_services.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "services/game_services.h"

namespace {

using engine::PlayerPrefs;

// The game services of the start-up scene over the local provider, with a named player.
class Leaderboard : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        client = std::make_shared<engine::LocalGameServices>();
        client->SetShower([this](const std::vector<engine::LeaderboardView>& boards) { shown = boards; });
        GameServices::UseClient(client);
        GameData::levelGcoin = 1;
    }
    void TearDown() override {
        GameServices::UseClient(nullptr);
        GameData::levelGcoin = 1;
        PlayerPrefs::Use(nullptr);
    }
    // The two frames let the component start and a sign-in requested by IsLoginLb finish, so the
    // preferences must be in place before this call.
    GameServices* Start() {
        auto* services = runner.engine().CreateObject("GoogleService")->AddComponent<GameServices>();
        runner.RunFrames(2);
        return services;
    }
    static std::optional<int> Best(const char* board) { return engine::LocalGameServices::Best(board); }

    engine::HeadlessRunner runner;
    std::shared_ptr<engine::LocalGameServices> client;
    std::vector<engine::LeaderboardView> shown;
};

TEST_F(Leaderboard, KeepsTheBestMapPerDifficultyAndWritesOnlyImprovements) {
    PlayerPrefs::SetString("LocalPlayerName", "Mira");
    PlayerPrefs::SetInt("IsLoginLb", 1);
    PlayerPrefs::SetInt("userScore", 4);
    GameServices* services = Start();
    EXPECT_EQ(Best("leaderboard_high_score.normal"), 4) << "signing in at start submits the stored score";

    // One submission and the bests expected after it; levelGcoin 1 files the score under normal
    // and 2 under hard.
    struct Step {
        int levelGcoin, score;
        std::optional<int> normal, hard;
    };
    // Normal starts at the 4 submitted by the sign-in, rises to 9, ignores 6 and ends at 10, while
    // hard goes from empty to 3 and stays there.
    const Step steps[] = {
        {1, 9, 9, std::nullopt},
        {1, 6, 9, std::nullopt},  // worse: not written
        {2, 3, 9, 3},
        {2, 3, 9, 3},
        {1, 10, 10, 3},
    };
    for (const Step& s : steps) {
        GameData::levelGcoin = s.levelGcoin;
        services->SubmitScore(0, s.score);
        runner.RunFrame();
        EXPECT_EQ(Best("leaderboard_high_score.normal"), s.normal) << s.score;
        EXPECT_EQ(Best("leaderboard_high_score.hard"), s.hard) << s.score;
    }

    services->ShowLeaderBoardUI();
    runner.RunFrame();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].playerName, "Mira");
    EXPECT_EQ(shown[0].best, 10);
    EXPECT_EQ(shown[1].best, 3);
    // The third board got no score, so its best is empty rather than 0.
    EXPECT_EQ(shown[2].best, std::nullopt);
}

TEST_F(Leaderboard, SubmittingWhileTheSignInFlagIsOffDoesNothingEvenWhenSignedIn) {
    PlayerPrefs::SetString("LocalPlayerName", "Mira");
    // Signing in on the client directly leaves IsLoginLb unset, which separates the flag from the
    // provider's own signed-in state.
    client->SignIn([](bool) {});
    runner.RunFrame();
    ASSERT_TRUE(client->IsSignedIn());
    GameServices* services = Start();
    services->SubmitScore(0, 12);
    runner.RunFrame();
    EXPECT_EQ(Best("leaderboard_high_score.normal"), std::nullopt);
}

TEST_F(Leaderboard, TheNameIsAskedOnceAndADeclinedOrBlankNameFailsTheSignIn) {
    std::vector<std::optional<std::string>> answers{std::nullopt, "   ", "  Mira  "};
    int asked = 0;
    // Replies at once with the next prepared answer, so the list must hold one for each time the
    // name is asked.
    client->SetNameAsker([&](std::function<void(std::optional<std::string>)> answer) { answer(answers[asked++]); });
    GameServices* services = Start();
    // The refusal and the blank name leave the flag at 0; the third answer is accepted and stored
    // without its surrounding spaces.
    for (int expected : {0, 0, 1}) {
        services->ShowLeaderBoardUI();
        runner.RunFrame();
        EXPECT_EQ(PlayerPrefs::GetInt("IsLoginLb"), expected) << asked;
    }
    EXPECT_EQ(PlayerPrefs::GetString("LocalPlayerName"), "Mira");
    EXPECT_EQ(shown.size(), 3u) << "the boards show once the sign-in the button started succeeds";
    shown.clear();
    services->ShowLeaderBoardUI();
    runner.RunFrame();
    EXPECT_EQ(asked, 3) << "a stored name is not asked for again";
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(Leaderboard, AFailedSignInClearsTheFlagSoTheNextStartDoesNotTry) {
    PlayerPrefs::SetInt("IsLoginLb", 1);  // no name stored and nobody to ask
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt("IsLoginLb"), 0);
    EXPECT_FALSE(client->IsSignedIn());
}

}  // namespace
