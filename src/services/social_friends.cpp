/*
 * Reads the user and the friends' scores through the social client and writes them into GameState.
 * The requests form a chain of callbacks: the name, then the user's picture, then the scores, and
 * each friend not yet known needs one more picture request. An error in one of the first three is
 * logged and ends the chain there. friendImages records which friends have been added, so later
 * reads only update their scores.
 */
#include "services/social_friends.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/log.h"
#include "platform/percent_encoding.h"
#include "progress/game_state.h"
#include "services/social_network.h"

namespace {

using nlohmann::json;

// The JSON text as an object; none (and a log line naming the request) when it is not one.
json ReadObject(const std::string& body, const std::string& request) {
    // The false turns exceptions off, so malformed text comes back as a discarded value. Callers
    // recognise the failure by the null returned below.
    json document = json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Error(request + ": the answer is not a JSON object");
        return json();
    }
    return document;
}

// Takes the score as a JSON integer or as text and clamps it to the range of a non-negative int.
// "250" gives 250 and -5 gives 0; a missing field, a fraction or text that does not start with a
// number also gives 0.
int ScoreOf(const json& entry) {
    if (!entry.contains("score")) return 0;
    const json& score = entry["score"];
    long long value = 0;
    if (score.is_number_integer()) value = score.get<long long>();
    if (score.is_string()) value = std::strtoll(score.get<std::string>().c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

// Gives "" when the value is not an object, the field is missing or it is not a string, so callers
// can pass parts of an answer without checking them first.
std::string TextOf(const json& object, const char* field) {
    return object.is_object() && object.contains(field) && object[field].is_string() ? object[field].get<std::string>() : "";
}

}  // namespace

std::string SocialFriends::PictureQuery(const std::string& id, int width, int height, const std::string& type, bool onlyUrl) {
    std::string query = "/" + engine::PercentEncode(id) + "/picture";
    if (width == 0 && height == 0 && type.empty() && !onlyUrl) return query;
    // With "?g" in front, each option can start with "&" whichever of them are present. Id 42 at
    // 128 by 128 gives "/42/picture?g&width=128&height=128".
    query += "?g";
    if (width != 0) query += "&width=" + std::to_string(width);
    if (height != 0) query += "&height=" + std::to_string(height);
    if (!type.empty()) query += "&type=" + engine::PercentEncode(type);
    if (onlyUrl) query += "&redirect=false";
    return query;
}

std::string SocialFriends::UserPicturePath() { return "/me/picture?type=square&height=128&&width=128"; }

std::string SocialFriends::FriendsScoresPath() { return "/app/scores?fields=score,user.limit(20)"; }

void SocialFriends::GetInfomationUser1() {
    engine::SocialClient* client = SocialNetwork::Client();
    if (!client) return;
    client->Get("/me", [](const engine::SocialAnswer& answer) {
        if (!answer.error.empty()) {
            engine::Log::Error("/me: " + answer.error);
            return;
        }
        OnUser(answer.body);
    });
}

void SocialFriends::OnUser(const std::string& body) {
    const json user = ReadObject(body, "/me");
    if (user.is_null()) return;
    GameState::SetUserName("Hi, " + TextOf(user, "name"));
    engine::SocialClient* client = SocialNetwork::Client();
    // The client is fetched again because this runs from an answer, and the client in use may have
    // changed since the request.
    if (!client) return;
    client->GetPicture(UserPicturePath(), [](const engine::SocialPicture& picture) {
        if (!picture.error.empty()) {
            engine::Log::Error("/me/picture: " + picture.error);
            return;
        }
        GameState::SetUserSprite(picture.picture);
        // Taken out before it runs, so a later read of the user does not call it again unless it
        // has been set anew. The scores are asked for only after this point, once the picture has
        // been stored.
        if (auto display = std::exchange(userDisplay, nullptr)) display();
        GetFriendsScores();
    });
}

void SocialFriends::GetFriendsScores() {
    engine::SocialClient* client = SocialNetwork::Client();
    if (!client) return;
    client->Get(FriendsScoresPath(), [](const engine::SocialAnswer& answer) {
        if (!answer.error.empty()) {
            engine::Log::Error("/app/scores: " + answer.error);
            return;
        }
        OnFriendsScores(answer.body);
    });
}

void SocialFriends::OnFriendsScores(const std::string& body) {
    const json scores = ReadObject(body, "/app/scores");
    // Indexing a const json needs the key to exist, so contains has to come before the type test.
    if (scores.is_null() || !scores.contains("data") || !scores["data"].is_array()) return;
    for (const json& entry : scores["data"]) {
        if (!entry.is_object() || !entry.contains("user")) continue;
        const std::string id = TextOf(entry["user"], "id");
        if (id.empty()) continue;
        if (friendImages.contains(id)) {
            GameState::SetFriendNewScore(id, ScoreOf(entry));
        } else {
            AddFriendWithPicture(id, TextOf(entry["user"], "name"), ScoreOf(entry));
        }
    }
    // Announces the updated scores. A friend who still needs a picture is announced separately,
    // when that answer has been handled.
    if (friendsChanged) friendsChanged();
}

void SocialFriends::AddFriendWithPicture(const std::string& id, const std::string& name, int score) {
    engine::SocialClient* client = SocialNetwork::Client();
    if (!client) return;
    // The id, name and score are captured by value, since the answer can arrive after the caller's
    // strings are gone.
    client->GetPicture(PictureQuery(id, kPicturePixels, kPicturePixels, "", false),
                       [id, name, score](const engine::SocialPicture& picture) {
                           // A friend without a picture is not added. The id stays out of
                           // friendImages, so the next read of the scores asks for the picture
                           // again.
                           if (!picture.picture) {
                               engine::Log::Info("LoadFriendImg: No Texture returned" +
                                                 (picture.error.empty() ? "" : " (" + picture.error + ")"));
                               return;
                           }
                           // A second answer for the same friend (two reads in flight) only updates the score.
                           if (friendImages.contains(id)) {
                               GameState::SetFriendNewScore(id, score);
                           } else {
                               friendImages[id] = picture.picture;
                               GameState::AddFriend(name, id, score, picture.picture);
                               engine::Log::Info("Lay duoc thong tin friend: " + id);
                           }
                           if (friendsChanged) friendsChanged();
                       });
}
