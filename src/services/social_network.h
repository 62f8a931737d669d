#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/social_client.h"

// The game's side of the social network: log-in, posting the player's best map, sharing and
// inviting. While the client's dialog covers the game the game is frozen; when the dialog goes it
// gives back only a pause it took itself, so a match the player had paused stays paused.
class SocialNetwork : public engine::Behaviour<SocialNetwork> {
public:
    static engine::Ref<SocialNetwork> instance;
    static constexpr const char* kLoggedInKey = "IsLOginFb";
    static constexpr const char* kPauseOwner = "SocialDialog";
    static constexpr const char* kProductName = "Roadguard";

    std::function<void()> loginCallBack;
    std::function<void()> buttonInviteCallBack;
    std::string shareLink;

    // The client of the run; none until one is set (then nothing social happens).
    static void UseClient(std::shared_ptr<engine::SocialClient> client);
    static engine::SocialClient* Client();

    static bool IsLoginFb();
    static bool LoggedIn();
    // The invite buttons: invites at once when logged in, else after a log-in.
    static void InviteFriends();

    void Awake() override;
    void Update() override;

    void FBLogin();
    void SubmitScore();
    void FBShare1();
    void OnInviteFriendClicked();
    void InviteCallBack(int numberInvited);
    // The client's dialog came up over the game or went away.
    void OnHideUnity(bool covering);

private:
    void OnInitComplete();
    void OnLogin(const engine::SocialLogin& login);
    void OnPublishLogin(const engine::SocialLogin& login);
    void PostHighestMap();
    void RunInviteCallBack();

    bool tookPause_ = false;
    float timeScaleBefore_ = 1;
};
