/*
 * Reads and writes progress in PlayerPrefs under keys that depend on GameData::levelGcoin, so each
 * difficulty has its own open maps, stars and target map. The same calls therefore reach other
 * values once the difficulty changes. The user's name, id and score are stored too, under keys
 * shared by all difficulties, while the user's sprite, the friend list and the target callback
 * live only in static memory.
 */
#include "progress/game_state.h"

#include <utility>

#include "platform/player_prefs.h"
#include "progress/game_data.h"

namespace {

using engine::PlayerPrefs;

constexpr int kNoTarget = -1;

bool AtNormal(int levelGcoin) { return levelGcoin == 1; }

// Normal keeps the plain key and the others add their number: 1 gives "MapMax", 2 gives
// "MapMax_2". PrefKeys lists the same forms.
std::string MapMaxKey(int levelGcoin) {
    return AtNormal(levelGcoin) ? "MapMax" : "MapMax_" + std::to_string(levelGcoin);
}

// The harder boards start with map 2 open, in line with GetStar, which treats their map 1 as won.
int MapMaxDefault(int levelGcoin) { return AtNormal(levelGcoin) ? 1 : 2; }

std::string StarKey(int mapIndex) {
    const std::string plain = "NumberStar" + std::to_string(mapIndex);
    return AtNormal(GameData::levelGcoin) ? plain : plain + "_" + std::to_string(GameData::levelGcoin);
}

// Unlike the other keys, this one has no underscore before the number: "SetMapTargetttt2".
std::string MapTargetKey() {
    const std::string plain = "SetMapTargetttt";
    return AtNormal(GameData::levelGcoin) ? plain : plain + std::to_string(GameData::levelGcoin);
}

}  // namespace

int GameState::GetMapMax() { return GetMapMax(GameData::levelGcoin); }

int GameState::GetMapMax(int levelMap) { return PlayerPrefs::GetInt(MapMaxKey(levelMap), MapMaxDefault(levelMap)); }

void GameState::SetMapMax(int mapMax) { PlayerPrefs::SetInt(MapMaxKey(GameData::levelGcoin), mapMax); }

// The harder boards count map 1 as won with full stars.
int GameState::GetStar(int mapIndex) {
    if (!AtNormal(GameData::levelGcoin) && mapIndex == 1) return 5;
    return PlayerPrefs::GetInt(StarKey(mapIndex), 0);
}

void GameState::SetStar(int mapIndex, int numberStar) { PlayerPrefs::SetInt(StarKey(mapIndex), numberStar); }

// Besides reading the target, this replaces the one stored callback, so only the latest caller
// hears of later changes. With no target stored, the highest open map is returned.
int GameState::GetMapTarget(std::function<void()> methodSetTarget) {
    actionSetTarget = std::move(methodSetTarget);
    const int target = PlayerPrefs::GetInt(MapTargetKey(), kNoTarget);
    return target == kNoTarget ? GetMapMax() : target;
}

void GameState::SetMapTarget(int mTarget) {
    PlayerPrefs::SetInt(MapTargetKey(), mTarget);
    // The callback runs after the write, so it can read the new target.
    if (actionSetTarget) actionSetTarget();
}

void GameState::SetUserName(const std::string& userName) { PlayerPrefs::SetString("userName", userName); }

std::string GameState::GetUserName() { return PlayerPrefs::GetString("userName"); }

void GameState::SetUserID(const std::string& id) { PlayerPrefs::SetString("userID", id); }

std::string GameState::GetUserID() { return PlayerPrefs::GetString("userID"); }

void GameState::SetUserScore(int score) { PlayerPrefs::SetInt("userScore", score); }

int GameState::GetUserScore() { return PlayerPrefs::GetInt("userScore", 0); }

void GameState::SetUserSprite(engine::SpriteHandle sprite) { userSprite = std::move(sprite); }

engine::SpriteHandle GameState::GetUserSprite() { return userSprite; }

void GameState::AddFriend(const std::string& name, const std::string& id, int score, engine::SpriteHandle sprite) {
    // A friend without a sprite or a name is dropped silently; the id is not checked for
    // duplicates.
    if (!sprite || name.empty()) return;
    friends.push_back({name, id, score, std::move(sprite)});
}

void GameState::SetFriendNewScore(const std::string& id, int newScore) {
    // Only the first friend with this id is updated, and an unknown id changes nothing.
    for (Friend& friendRecord : friends) {
        if (friendRecord.id == id) {
            friendRecord.score = newScore;
            return;
        }
    }
}

// This is the shared list itself, not a copy; a later AddFriend may reallocate it and invalidate
// references to its elements.
std::vector<Friend>& GameState::GetFriends() { return friends; }
