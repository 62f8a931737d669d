#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One leaderboard as it is shown: the signed-in player's best, if any was submitted.
struct LeaderboardView {
    std::string leaderboardId;
    std::string playerName;
    std::optional<int> best;
};

// The game-services client: sign-in and leaderboards. Answers come on the main loop (from
// Update), never inside the call that asked.
class GameServicesClient {
public:
    using SignedIn = std::function<void(bool success)>;
    using Submitted = std::function<void(bool success, const std::string& message)>;

    virtual ~GameServicesClient() = default;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(SignedIn done) = 0;
    virtual void SubmitScore(const std::string& leaderboardId, int score, Submitted done) = 0;
    // Shows the leaderboards, in this order, to the player.
    virtual void ShowLeaderboards(const std::vector<std::string>& leaderboardIds) = 0;
    virtual void Update() = 0;
};

}  // namespace engine
