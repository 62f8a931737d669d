/*
 * Keeps the player's name and best scores in PlayerPrefs and answers requests through a queue.
 * Calls push their answers onto answers_, and Update runs them, so callers hear nothing until it
 * is called. Signing in uses the stored name or asks for one, and scores and leaderboards need it
 * first. signedIn_ is not stored, so a new object starts signed out even when a name is known.
 */
#include "platform/local_game_services.h"

#include <utility>

#include "platform/log.h"
#include "platform/player_prefs.h"

namespace engine {

std::string LocalGameServices::CleanName(const std::string& typed) {
    static constexpr const char* kSpace = " \t\r\n";
    const auto first = typed.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    // For " Al B " the first kept index is 1 and the last is 4, so 4 characters remain and the
    // inner space stays.
    return typed.substr(first, typed.find_last_not_of(kSpace) - first + 1);
}

void LocalGameServices::SignIn(SignedIn done) {
    const std::string stored = PlayerPrefs::GetString(kNameKey);
    if (!stored.empty()) {
        SignInAs(stored, done);
        return;
    }
    if (!ask_) {
        Log::Info("game services: no display name is stored and nobody can be asked for one");
        Answer([done] { done(false); });
        return;
    }
    // The callback holds this object, which must therefore outlive the question.
    ask_([this, done](std::optional<std::string> typed) { SignInAs(typed, done); });
}

void LocalGameServices::SignInAs(const std::optional<std::string>& typed, const SignedIn& done) {
    const std::string name = typed ? CleanName(*typed) : std::string();
    if (!name.empty()) {
        PlayerPrefs::SetString(kNameKey, name);
        signedIn_ = true;
    }
    Answer([done, ok = !name.empty()] { done(ok); });
}

std::optional<int> LocalGameServices::Best(const std::string& leaderboardId) {
    const std::string key = kBestKeyPrefix + leaderboardId;
    // Tells a board with no score from one whose best is 0.
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return PlayerPrefs::GetInt(key);
}

void LocalGameServices::SubmitScore(const std::string& leaderboardId, int score, Submitted done) {
    if (!signedIn_) {
        Answer([done] { done(false, "not signed in"); });
        return;
    }
    const std::optional<int> best = Best(leaderboardId);
    // An equal score is not written, yet it still answers with success: against a best of 50, 50
    // changes nothing and 51 is stored.
    if (best && *best >= score) {
        Answer([done, b = *best] { done(true, "the best score stays " + std::to_string(b)); });
        return;
    }
    PlayerPrefs::SetInt(kBestKeyPrefix + leaderboardId, score);
    Answer([done, score] { done(true, "new best score " + std::to_string(score)); });
}

void LocalGameServices::ShowLeaderboards(const std::vector<std::string>& leaderboardIds) {
    if (!signedIn_ || !show_) return;
    std::vector<LeaderboardView> views;
    // The views are built now, so a score submitted before the next Update does not show in them.
    for (const std::string& id : leaderboardIds) views.push_back({id, PlayerPrefs::GetString(kNameKey), Best(id)});
    Answer([show = show_, views = std::move(views)] { show(views); });
}

void LocalGameServices::Update() {
    // An answer may ask for more; those wait for the next frame.
    std::deque<std::function<void()>> due;
    due.swap(answers_);
    for (auto& answer : due) answer();
}

}  // namespace engine
