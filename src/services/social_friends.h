#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sprite.h"

// The social user's name and picture and the friends' scores with their pictures, read from the
// social network into the game state; and the request paths, every id in them percent-encoded.
class SocialFriends {
public:
    static inline std::map<std::string, engine::SpriteHandle> friendImages;
    // Run once when the user's data have arrived.
    static inline std::function<void()> userDisplay;
    // Run whenever the friend list has been read again (the map board redraws the faces).
    static inline std::function<void()> friendsChanged;
    static inline const std::vector<std::string> readPermissions{"public_profile", "user_friends"};
    static inline const std::vector<std::string> publishPermissions{"publish_actions"};
    static constexpr int kPicturePixels = 128;

    // "/{id}/picture", then, when any option is given, "?g" and the options.
    static std::string PictureQuery(const std::string& id, int width, int height, const std::string& type, bool onlyUrl);
    static std::string UserPicturePath();
    static std::string FriendsScoresPath();

    static void GetInfomationUser1();
    static void GetFriendsScores();

private:
    static void OnUser(const std::string& body);
    static void OnFriendsScores(const std::string& body);
    static void AddFriendWithPicture(const std::string& id, const std::string& name, int score);
};
