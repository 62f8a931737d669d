/*
 * Builds the ranking and name popups, the menu buttons that open the social features, the face
 * marker and the service objects, and installs the local clients behind them. The ranking button
 * calls GameServices; the local client asks for a name through PlayerNamePopup and shows boards
 * through LeaderboardPanel. Those links run through static instances looked up when needed, so a
 * client can be installed before the menu is built and copes with an absent popup.
 * BuildSocialServices can be called again, as it creates just what has no instance yet.
 */
#include "scenes/social_panels.h"

#include <memory>
#include <string>

#include "menu/map_board.h"
#include "platform/drawing_components.h"
#include "platform/game_object.h"
#include "platform/local_game_services.h"
#include "platform/local_social_network.h"
#include "platform/ray_collider.h"
#include "platform/text_field.h"
#include "platform/ui_button.h"
#include "services/game_services.h"
#include "services/leaderboard_panel.h"
#include "services/player_name_popup.h"
#include "services/return_reminder.h"
#include "services/social_friends.h"
#include "services/social_network.h"

using engine::GameObject;
using engine::SpriteNamed;
using engine::Vector3;

namespace {

// The index is shared with `bestMaps`: entry 2 labels the line that shows bestMaps[2].
constexpr const char* kDifficultyLabels[] = {"Normal", "Hard", "Very hard"};

GameObject* At(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent) {
    GameObject* o = e.CreateObject(name, parent);
    o->SetLocalPosition(local);
    return o;
}

engine::Text* Label(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent,
                    const std::string& text, float fitWidth) {
    auto* t = At(e, name, local, parent)->AddComponent<engine::Text>();
    t->text = text;
    t->fitWidth = fitWidth;
    return t;
}

engine::Button* ImageButton(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent,
                            const std::string& sprite, float width, float height) {
    GameObject* o = At(e, name, local, parent);
    o->AddComponent<engine::Image>()->sprite = SpriteNamed(sprite);
    o->AddComponent<engine::RayCollider>()->size = {width, height, 0};
    return o->AddComponent<engine::Button>();
}

// A popup: a dim that takes every press (and closes it), and its body.
GameObject* Popup(engine::Engine& e, const std::string& name, GameObject* canvas, engine::Button*& dim) {
    GameObject* popup = At(e, name, {0, 0, -1}, canvas);
    popup->SetActive(false);
    // The dim is created before Content, making it child 0 and the body child 1. Both callers
    // fetch the body with GetChild(1), so anything added ahead of it would break them.
    dim = ImageButton(e, "btn" + name + "Back", {}, popup, "ads/dim", 8.54f, 4.8f);
    GameObject* body = At(e, "Content", {0, 0, -0.1f}, popup);
    body->AddComponent<engine::Image>()->sprite = SpriteNamed("gift/popup");
    return popup;
}

void BuildLeaderboard(engine::Engine& e, GameObject* canvas) {
    engine::Button* dim = nullptr;
    GameObject* popup = Popup(e, "Leaderboard", canvas, dim);
    GameObject* body = popup->GetChild(1);
    auto* panel = popup->AddComponent<LeaderboardPanel>();
    // The popup is inactive at this point, so the instance is set by hand and the panel can be
    // found before it has first been shown.
    LeaderboardPanel::instance = panel;
    Label(e, "Title", {0, 1.05f, -0.1f}, body, "RANKING", 3.0f);
    panel->playerName = Label(e, "Player", {0, 0.55f, -0.1f}, body, "", 4.0f);
    panel->playerName->color = {1.0f, 0.84f, 0.25f, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        // Lines go down by 0.45: 0.05, -0.4 and -0.85.
        const float y = 0.05f - 0.45f * static_cast<float>(i);
        Label(e, std::string("Difficulty") + std::to_string(i), {-1.0f, y, -0.1f}, body, kDifficultyLabels[i], 1.8f);
        panel->bestMaps[i] = Label(e, "Best" + std::to_string(i), {1.1f, y, -0.1f}, body, "-", 1.6f);
    }
    panel->closeButtons = {dim, ImageButton(e, "btnLeaderboardClose", {2.4f, 1.28f, -0.1f}, body, "ads/close", 0.56f, 0.56f)};
}

void BuildNamePopup(engine::Engine& e, GameObject* canvas) {
    engine::Button* dim = nullptr;
    GameObject* popup = Popup(e, "PlayerName", canvas, dim);
    GameObject* body = popup->GetChild(1);
    auto* ask = popup->AddComponent<PlayerNamePopup>();
    PlayerNamePopup::instance = ask;
    Label(e, "Title", {0, 1.05f, -0.1f}, body, "YOUR NAME", 3.0f);
    Label(e, "Why", {0, 0.65f, -0.1f}, body, "The leaderboard shows you under this name.", 4.4f);
    GameObject* field = At(e, "btnNameField", {0, 0.1f, -0.1f}, body);
    field->AddComponent<engine::Image>()->sprite = SpriteNamed("gift/field");
    field->AddComponent<engine::RayCollider>()->size = {3.8f, 0.56f, 0};
    field->AddComponent<engine::Button>();
    auto* input = field->AddComponent<engine::TextField>();
    input->placeholder = "Tap to type your name";
    input->characterLimit = 16;
    input->label = Label(e, "Text", {0, 0, -0.1f}, field, "", 3.5f);
    ask->input = input;
    ask->btnOk = ImageButton(e, "btnNameOk", {0, -0.95f, -0.1f}, body, "gift/confirm", 1.8f, 0.6f);
    // The dim and the cross share one list, so both count as cancelling; the OK button is kept
    // apart.
    ask->cancelButtons = {dim, ImageButton(e, "btnNameClose", {2.4f, 1.28f, -0.1f}, body, "ads/close", 0.56f, 0.56f)};
}

}  // namespace

void BuildSocialPanels(engine::Engine& e, GameObject* canvas, GameObject* controls) {
    BuildLeaderboard(e, canvas);
    BuildNamePopup(e, canvas);
    ImageButton(e, "btnLeaderboard", {3.41f, -0.2f, 0}, controls, "menu/btn_ranking", 1.5f, 0.42f)->AddListener([] {
        if (GameServices::instance) GameServices::instance->ShowLeaderBoardUI();
    });
    ImageButton(e, "btnInvite", {3.41f, -0.66f, 0}, controls, "menu/btn_invite", 0.72f, 0.4f)->AddListener([] {
        // Friends who joined show on the board a moment later.
        if (SocialNetwork::instance) SocialNetwork::instance->buttonInviteCallBack = [] {
            if (MapBoard::instance) MapBoard::instance->DelaySetFriend();
        };
        // Called after the callback is in place, so an invite that finishes at once still finds
        // it. The user query follows straight away and does not wait for the callback.
        SocialNetwork::InviteFriends();
        SocialFriends::GetInfomationUser1();
    });
}

GameObject* BuildFaceTemplate(engine::Engine& e) {
    GameObject* face = e.CreateObject("ObjFace");
    face->SetActive(false);
    // Creation order matters: the map board relies on the picture and the name being the first two
    // children, so the frame is added last although it draws first. Orders 19, 20 and 21 put the
    // frame behind the picture and the name on top.
    GameObject* picture = At(e, "Picture", {0, 0.62f, -0.2f}, face);
    picture->SetLocalScale({0.3f, 0.3f, 1});
    picture->AddComponent<engine::SpriteRenderer>()->sortingOrder = 20;
    Label(e, "Name", {0, 0.95f, -0.2f}, face, "", 0.9f)->sortingOrder = 21;
    auto* frame = At(e, "Frame", {0, 0.62f, -0.15f}, face)->AddComponent<engine::SpriteRenderer>();
    frame->sprite = SpriteNamed("menu/face_frame");
    frame->sortingOrder = 19;
    return face;
}

void BuildSocialServices(engine::Engine& e, const ServicesContent& content) {
    if (!GameServices::instance) {
        auto* services = e.CreateObject("GoogleService")->AddComponent<GameServices>();
        services->allLeaderboards = {content.leaderboard};
    }
    if (!SocialNetwork::instance) e.CreateObject("FBManager")->AddComponent<SocialNetwork>()->shareLink = content.shareLink;
    // An existing reminder keeps its title and delay, whatever the new content says. Steps added
    // below this line would be skipped on a repeat call.
    if (ReturnReminder::instance) return;
    engine::GameObject* o = e.CreateObject("NotificationTest");
    auto* reminder = o->AddComponent<ReturnReminder>();
    // Seconds to milliseconds, computed in int: 86400 becomes 86,400,000. With a 32-bit int the
    // delay has to stay at or below 2,147,483 seconds.
    reminder->time = content.reminderDelaySeconds * 1000;
    reminder->title = content.reminderTitle;
    e.DontDestroyOnLoad(o);
}

LocalSocialServices::LocalSocialServices(const std::filesystem::path& dataFolder, const ServicesContent& content) {
    auto services = std::make_shared<engine::LocalGameServices>();
    services->SetNameAsker([](std::function<void(std::optional<std::string>)> answer) {
        if (PlayerNamePopup::instance) {
            PlayerNamePopup::instance->Ask(std::move(answer));
        } else {
            // With no popup to ask, the request is answered at once with no name, so the client is
            // not left waiting.
            answer(std::nullopt);
        }
    });
    services->SetShower([](const std::vector<engine::LeaderboardView>& boards) {
        if (LeaderboardPanel::instance) LeaderboardPanel::instance->Show(boards);
    });
    GameServices::UseClient(services);
    SocialNetwork::UseClient(std::make_shared<engine::LocalSocialNetwork>(dataFolder, content.shareLink, "menu/face_default"));
}

LocalSocialServices::~LocalSocialServices() {
    // Clears both clients whichever object set them, so a second LocalSocialServices must not
    // overlap this one's life: the first to go would take away the other's clients too.
    GameServices::UseClient(nullptr);
    SocialNetwork::UseClient(nullptr);
}
