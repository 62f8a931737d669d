#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sprite.h"
#include "progress/friend.h"

// Progress of the current difficulty (open maps, stars, the menu's target map) and the social user.
class GameState {
public:
    static inline engine::SpriteHandle userSprite;
    static inline std::vector<Friend> friends;
    static inline std::function<void()> actionSetTarget;

    static int GetMapMax();
    // For a difficulty multiplier 1..3 rather than the current one.
    static int GetMapMax(int levelMap);
    static void SetMapMax(int mapMax);
    static int GetStar(int mapIndex);
    static void SetStar(int mapIndex, int numberStar);
    static int GetMapTarget(std::function<void()> methodSetTarget);
    static void SetMapTarget(int mTarget);

    static void SetUserName(const std::string& userName);
    static std::string GetUserName();
    static void SetUserID(const std::string& id);
    static std::string GetUserID();
    static void SetUserScore(int score);
    static int GetUserScore();
    static void SetUserSprite(engine::SpriteHandle sprite);
    static engine::SpriteHandle GetUserSprite();

    static void AddFriend(const std::string& name, const std::string& id, int score, engine::SpriteHandle sprite);
    static void SetFriendNewScore(const std::string& id, int newScore);
    static std::vector<Friend>& GetFriends();
};
