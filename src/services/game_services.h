#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_services_client.h"
#include "platform/object_ref.h"

enum class LeaderboardNames { leaderboard_high_score = 0 };

// Signs the player in to the game services, submits the best map to the leaderboard and shows
// it. The leaderboard keeps one board per difficulty; a score goes to the board of the
// difficulty being played.
class GameServices : public engine::Behaviour<GameServices> {
public:
    static engine::Ref<GameServices> instance;
    static constexpr const char* kSignedInKey = "IsLoginLb";

    std::vector<std::string> allLeaderboards{"leaderboard_high_score"};

    // The client of the run; until one is set, a local one with nobody to ask for a name.
    static void UseClient(std::shared_ptr<engine::GameServicesClient> client);
    static engine::GameServicesClient& Client();

    static bool IsLogin();
    // The board of leaderboard `index` for a difficulty multiplier 1..3.
    std::string LeaderboardId(int index, int levelMap) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Login();
    void LoginResult(bool success);
    void SubmitScore(int indexNumberLeaderboards, int score);
    void ShowLeaderBoardUI();

private:
    void ShowBoards();

    // The leaderboard button started a sign-in: the boards show once it succeeds.
    bool showAfterSignIn_ = false;
};
