#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/social_client.h"

namespace engine {

// The social network of this machine. The player is the local player (named by the display name
// the game services keep); friends come from "friends.json" in the data folder:
//   {"player": {"picture": "faces/me.svg"},
//    "friends": [{"id": "ann", "name": "Ann", "picture": "faces/ann.svg", "score": 7}]}
// ("id" defaults to the name). Pictures are SVG files inside the data folder; anything else is
// refused with a log line, as are a missing or bad file and bad entries. Invitations go to the
// clipboard, shared links to the browser.
class LocalSocialNetwork final : public SocialClient {
public:
    static constexpr const char* kFriendsFile = "friends.json";
    static constexpr const char* kPlayerId = "local-player";

    struct Person {
        std::string id, name, picture;
        int score = 0;
    };

    // `inviteLink` ends each invitation put on the clipboard; the player without a picture of
    // their own is shown with the art `defaultPicture`.
    LocalSocialNetwork(std::filesystem::path dataFolder, std::string inviteLink, std::string defaultPicture);

    void Initialize(std::function<void()> done, CoverListener cover) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogIn(const std::vector<std::string>& permissions, std::function<void(const SocialLogin&)> done) override;
    void Get(const std::string& path, std::function<void(const SocialAnswer&)> done) override;
    void GetPicture(const std::string& path, std::function<void(const SocialPicture&)> done) override;
    void Post(const std::string& path, const std::map<std::string, std::string>& form,
              std::function<void(const SocialAnswer&)> done) override;
    void AppRequest(const std::string& message, const std::string& title,
                    std::function<void(int recipients, const std::string& error)> done) override;
    void ShareLink(const std::string& address, const std::string& title, const std::string& description,
                   std::function<void(const std::string& error)> done) override;
    void Update() override;

    const std::vector<Person>& friends() const { return friends_; }
    // The picture file a path inside the data folder names, or the reason it cannot be used.
    struct Resolved {
        std::optional<std::filesystem::path> file;
        std::string problem;
    };
    Resolved ResolvePicture(const std::string& relative) const;

private:
    void LoadFriends();
    std::string Answer(const std::string& path, std::string& error) const;
    SocialPicture PictureOf(const std::string& path) const;
    const Person* FindById(const std::string& id) const;
    Person Player() const;
    void Later(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

    std::filesystem::path folder_;
    std::string inviteLink_;
    std::string defaultPicture_;
    CoverListener cover_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    std::string playerPicture_;
    int playerScore_ = 0;
    std::vector<Person> friends_;
    std::deque<std::function<void()>> answers_;
};

}  // namespace engine
