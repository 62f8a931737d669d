/*
 * Handles sign-in, score submission and the leaderboard view through one client shared by the
 * whole run. The outcome of the last sign-in is stored in the preferences and decides whether the
 * next start signs in by itself. Scores and boards need a signed-in client, so both paths call
 * Login first and continue in LoginResult if the answer comes later.
 */
#include "services/game_services.h"

#include <algorithm>
#include <utility>

#include "platform/local_game_services.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/single_instance.h"
#include "progress/game_data.h"
#include "progress/game_state.h"

engine::Ref<GameServices> GameServices::instance;

namespace {

std::shared_ptr<engine::GameServicesClient>& InUse() {
    static std::shared_ptr<engine::GameServicesClient> client;
    return client;
}

constexpr const char* kDifficultyNames[] = {"normal", "hard", "veryHard"};

}  // namespace

void GameServices::UseClient(std::shared_ptr<engine::GameServicesClient> client) { InUse() = std::move(client); }

engine::GameServicesClient& GameServices::Client() {
    // The local client is created on first use, so a call to UseClient before that avoids creating
    // it. The returned reference should not be kept, since UseClient can replace the client.
    if (!InUse()) InUse() = std::make_shared<engine::LocalGameServices>();
    return *InUse();
}

// This is the stored result of the last sign-in, not the client's present state; SubmitScore
// checks both.
bool GameServices::IsLogin() { return engine::PlayerPrefs::GetInt(kSignedInKey, 0) == 1; }

std::string GameServices::LeaderboardId(int index, int levelMap) const {
    // Out-of-range arguments go to the nearest board: index -1 becomes 0, and level 5 becomes 3,
    // "veryHard". Index 0 with level 2 gives "leaderboard_high_score.hard" by default.
    // allLeaderboards must not be empty, or the clamp has no valid range.
    const auto board = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(allLeaderboards.size()) - 1));
    return allLeaderboards[board] + "." + kDifficultyNames[std::clamp(levelMap, 1, 3) - 1];
}

void GameServices::Awake() { engine::KeepSingleInstance(this, instance); }

void GameServices::Start() {
    if (IsLogin()) Login();
}

void GameServices::Update() { Client().Update(); }

void GameServices::Login() {
    if (Client().IsSignedIn()) return;
    engine::Ref<GameServices> self(this);
    Client().SignIn([self](bool success) {
        if (self) self->LoginResult(success);
    });
}

void GameServices::LoginResult(bool success) {
    engine::Log::Info(std::string("Login success: ") + (success ? "True" : "False"));
    // The result is stored before SubmitScore is called, because that method returns at once
    // unless IsLogin is true.
    engine::PlayerPrefs::SetInt(kSignedInKey, success ? 1 : 0);
    // The request to show the boards is cleared on failure too, so a later sign-in does not open
    // them unexpectedly.
    const bool show = std::exchange(showAfterSignIn_, false);
    if (!success) return;
    SubmitScore(static_cast<int>(LeaderboardNames::leaderboard_high_score), GameState::GetUserScore());
    if (show) ShowBoards();
}

void GameServices::SubmitScore(int indexNumberLeaderboards, int score) {
    if (!IsLogin()) return;
    Login();
    // While a sign-in is still under way this score is not sent; LoginResult submits GameState's
    // user score when it succeeds.
    if (!Client().IsSignedIn()) return;
    const std::string board = LeaderboardId(indexNumberLeaderboards, GameData::levelGcoin);
    engine::Log::Info("Submit Score: " + std::to_string(score) + " to leaderboard " + board);
    Client().SubmitScore(board, score, [](bool success, const std::string& message) {
        engine::Log::Info(std::string("Submit score result: ") + (success ? "True" : "False") + " message:" + message);
        if (!success) engine::Log::Error("Score failed to submit: " + message);
    });
}

void GameServices::ShowLeaderBoardUI() {
    Login();
    // Login may finish at once or later. If the client is already signed in, the boards open here;
    // otherwise the flag leaves that to LoginResult.
    if (!Client().IsSignedIn()) {
        showAfterSignIn_ = true;
        return;
    }
    ShowBoards();
}

void GameServices::ShowBoards() {
    std::vector<std::string> boards;
    for (int level = 1; level <= 3; ++level)
        boards.push_back(LeaderboardId(static_cast<int>(LeaderboardNames::leaderboard_high_score), level));
    Client().ShowLeaderboards(boards);
}
