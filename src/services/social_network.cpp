/*
 * Logs the player in, posts the highest map as the score, and sends shares and invites through one
 * client shared by the whole program. Log-in has two steps: the read permissions, whose success
 * stores the user, then the publish permissions, whose success posts the score. A posted score in
 * turn starts the reading of the user and the friends. Awake hands the client its callbacks and
 * Update drives it. Callbacks that use the component hold a Ref and test it, since an answer can
 * outlast the component.
 */
#include "services/social_network.h"

#include <utility>

#include "gameplay_ui/match_input.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/single_instance.h"
#include "progress/game_state.h"
#include "services/social_friends.h"

engine::Ref<SocialNetwork> SocialNetwork::instance;

namespace {

// A function-local static is built on first use, so setting the client does not depend on the
// order in which other files' statics are built.
std::shared_ptr<engine::SocialClient>& InUse() {
    static std::shared_ptr<engine::SocialClient> client;
    return client;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

// The old client loses this owner here. Client() returns a plain pointer that owns nothing, so it
// must not be kept across this call.
void SocialNetwork::UseClient(std::shared_ptr<engine::SocialClient> client) { InUse() = std::move(client); }

engine::SocialClient* SocialNetwork::Client() { return InUse().get(); }

// Reads the flag stored at a successful log-in, which can outlast the session. LoggedIn asks the
// client about the present state.
bool SocialNetwork::IsLoginFb() { return engine::PlayerPrefs::GetInt(kLoggedInKey, 0) == 1; }

bool SocialNetwork::LoggedIn() { return Client() && Client()->IsLoggedIn(); }

void SocialNetwork::InviteFriends() {
    if (!instance) return;
    if (LoggedIn()) {
        instance->OnInviteFriendClicked();
        return;
    }
    // Waits in the member until OnLogin succeeds and takes it out. A failed log-in leaves it in
    // place.
    instance->loginCallBack = [] {
        if (instance) instance->OnInviteFriendClicked();
    };
    instance->FBLogin();
}

void SocialNetwork::Awake() {
    // When KeepSingleInstance refuses this object it must not register, or the client would call
    // back into the wrong component.
    if (!engine::KeepSingleInstance(this, instance) || !Client()) return;
    engine::Ref<SocialNetwork> self(this);
    Client()->Initialize(
        [self] {
            if (self) self->OnInitComplete();
        },
        [self](bool covering) {
            if (self) self->OnHideUnity(covering);
        });
}

void SocialNetwork::Update() {
    if (Client()) Client()->Update();
}

void SocialNetwork::OnInitComplete() {
    if (!LoggedIn()) {
        engine::Log::Info("fb is not logged in");
        return;
    }
    PostHighestMap();
}

void SocialNetwork::OnHideUnity(bool covering) {
    MatchInput* match = MatchInput::instance.get();
    if (covering) {
        // A repeated covering call must not take a second pause. A scale below 0.1 means the game
        // already stands still for another reason, so there is nothing to take or give back.
        if (tookPause_ || engine::Time::timeScale() < 0.1f) return;
        if (match) {
            match->PauseGame(kPauseOwner);
            // The pause counts as taken only if the match now names this owner; otherwise nothing
            // is given back when the dialog goes.
            tookPause_ = match->typePauseOld == kPauseOwner;
        } else {
            timeScaleBefore_ = engine::Time::timeScale();
            engine::Time::SetTimeScale(0);
            tookPause_ = true;
        }
        return;
    }
    // Clears the flag while reading it, so the end of a dialog that took no pause changes nothing.
    if (!std::exchange(tookPause_, false)) return;
    if (match) {
        // The same call takes and ends the pause, so it is made only while the match still carries
        // this owner's name.
        if (match->typePauseOld == kPauseOwner) match->PauseGame(kPauseOwner);
    } else {
        engine::Time::SetTimeScale(timeScaleBefore_);
    }
}

void SocialNetwork::FBLogin() {
    if (!Client()) return;
    SocialFriends::userDisplay = [] { engine::Log::Info("user: " + GameState::GetUserName()); };
    engine::Ref<SocialNetwork> self(this);
    Client()->LogIn(SocialFriends::readPermissions, [self](const engine::SocialLogin& login) {
        if (self) self->OnLogin(login);
    });
}

void SocialNetwork::OnLogin(const engine::SocialLogin& login) {
    if (!login.loggedIn) {
        engine::Log::Error(login.error);
        engine::Log::Info("Not Logged In");
        return;
    }
    engine::Log::Info("LoginComplit");
    engine::Log::Info("Logged in with ID: " + login.userId + "\nGranted Permissions: " + Joined(login.grantedPermissions));
    GameState::SetUserID(login.userId);
    engine::PlayerPrefs::SetInt(kLoggedInKey, 1);
    // This is the list as earlier reads left it; the read that follows this log-in starts only
    // after a score has been posted.
    const std::vector<Friend>& friends = GameState::GetFriends();
    engine::Log::Info("Hien thong tin ban be");
    engine::Log::Info("count friend =" + std::to_string(friends.size()));
    for (const Friend& f : friends) engine::Log::Info("Name: " + f.name + " Score: " + std::to_string(f.score));
    engine::Ref<SocialNetwork> self(this);
    Client()->LogIn(SocialFriends::publishPermissions, [self](const engine::SocialLogin& publish) {
        if (self) self->OnPublishLogin(publish);
    });
    // Runs without relying on the outcome of the publish request. Emptying the member first means
    // one stored callback runs for one log-in.
    if (auto done = std::exchange(loginCallBack, nullptr)) done();
}

void SocialNetwork::OnPublishLogin(const engine::SocialLogin& login) {
    if (!login.loggedIn) {
        engine::Log::Info("Public Action " + login.error);
        engine::Log::Info("Not Logged In Public Action");
        return;
    }
    engine::Log::Info("Logged in with ID: " + login.userId + "\nGranted Permissions: " + Joined(login.grantedPermissions));
    PostHighestMap();
}

void SocialNetwork::PostHighestMap() {
    // The score is the highest map itself: with GetMapMax at 12, SubmitScore posts "12".
    GameState::SetUserScore(GameState::GetMapMax());
    engine::Log::Info("Submit face: " + std::to_string(GameState::GetUserScore()));
    SubmitScore();
}

void SocialNetwork::SubmitScore() {
    if (!LoggedIn()) return;
    Client()->Post("/me/scores", {{"score", std::to_string(GameState::GetUserScore())}}, [](const engine::SocialAnswer& answer) {
        if (!answer.error.empty()) {
            engine::Log::Error("/me/scores: " + answer.error);
            return;
        }
        engine::Log::Info("PostScore Result: " + answer.body);
        // The user and friends are read after the post succeeds, so the scores fetched then can
        // include the new one.
        SocialFriends::GetInfomationUser1();
    });
}

void SocialNetwork::RunInviteCallBack() {
    if (buttonInviteCallBack && LoggedIn()) buttonInviteCallBack();
}

void SocialNetwork::FBShare1() {
    if (!Client()) return;
    engine::Ref<SocialNetwork> self(this);
    Client()->ShareLink(shareLink, "", "", [self](const std::string& error) {
        if (!error.empty()) {
            engine::Log::Info("Error: " + error);
            return;
        }
        engine::Log::Info("Share Thanh Cong");
        if (self) self->RunInviteCallBack();
    });
}

void SocialNetwork::OnInviteFriendClicked() {
    if (!Client()) return;
    engine::Log::Info("OnInviteClicked");
    const std::string product = kProductName;
    engine::Ref<SocialNetwork> self(this);
    Client()->AppRequest(product + " is smashing! Check it out.", "Play " + product + " with me!",
                         [self](int recipients, const std::string& error) {
                             if (!error.empty()) engine::Log::Info("Error: " + error);
                             if (self) self->InviteCallBack(recipients);
                         });
}

void SocialNetwork::InviteCallBack(int numberInvited) {
    if (numberInvited > 0) {
        engine::Log::Info("Da gui loi moi toi: " + std::to_string(numberInvited) + " nguoi");
    } else {
        engine::Log::Info("Chon button invite nhung chua an gui loi moi");
    }
    RunInviteCallBack();
}
