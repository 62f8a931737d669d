#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sprite.h"

namespace engine {

// The answer to a request of the social network: a JSON text, or the error that ended it.
struct SocialAnswer {
    std::string error;  // empty when the request succeeded
    std::string body;
};

struct SocialPicture {
    std::string error;
    SpriteHandle picture;  // none when the request failed or found nothing
};

struct SocialLogin {
    bool loggedIn = false;
    std::string userId;
    std::vector<std::string> grantedPermissions;
    std::string error;
};

// The social-network client: log-in with permissions, requests by path, app requests to
// friends and link sharing. Answers come on the main loop (from Update), never inside the call
// that asked. While a dialog of the client covers the game it says so through the cover listener.
class SocialClient {
public:
    using CoverListener = std::function<void(bool covering)>;

    virtual ~SocialClient() = default;
    virtual void Initialize(std::function<void()> done, CoverListener cover) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void(const SocialLogin&)> done) = 0;
    virtual void Get(const std::string& path, std::function<void(const SocialAnswer&)> done) = 0;
    virtual void GetPicture(const std::string& path, std::function<void(const SocialPicture&)> done) = 0;
    virtual void Post(const std::string& path, const std::map<std::string, std::string>& form,
                      std::function<void(const SocialAnswer&)> done) = 0;
    // Sends an invitation; the answer is the number of friends it reached.
    virtual void AppRequest(const std::string& message, const std::string& title,
                            std::function<void(int recipients, const std::string& error)> done) = 0;
    virtual void ShareLink(const std::string& address, const std::string& title, const std::string& description,
                           std::function<void(const std::string& error)> done) = 0;
    virtual void Update() = 0;
};

}  // namespace engine
