#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_services_client.h"

namespace engine {

// Game services of this machine: the player signs in as the local player under a display name
// typed once and kept in the settings store ("LocalPlayerName"); each leaderboard keeps the best
// score in the store ("LeaderboardBest" + id), written only when a submitted score beats it.
class LocalGameServices final : public GameServicesClient {
public:
    static constexpr const char* kNameKey = "LocalPlayerName";
    static constexpr const char* kBestKeyPrefix = "LeaderboardBest";
    // Asks the player for a display name; the answer is none when the player declined.
    using NameAsker = std::function<void(std::function<void(std::optional<std::string>)> answer)>;
    using Shower = std::function<void(const std::vector<LeaderboardView>&)>;

    void SetNameAsker(NameAsker ask) { ask_ = std::move(ask); }
    void SetShower(Shower show) { show_ = std::move(show); }

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(SignedIn done) override;
    void SubmitScore(const std::string& leaderboardId, int score, Submitted done) override;
    void ShowLeaderboards(const std::vector<std::string>& leaderboardIds) override;
    void Update() override;

    static std::optional<int> Best(const std::string& leaderboardId);
    // The display name with its outer white space gone; empty when there is nothing else.
    static std::string CleanName(const std::string& typed);

private:
    void Answer(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
    void SignInAs(const std::optional<std::string>& typed, const SignedIn& done);

    NameAsker ask_;
    Shower show_;
    bool signedIn_ = false;
    std::deque<std::function<void()>> answers_;
};

}  // namespace engine
