#pragma once

#include <filesystem>

#include "platform/engine.h"
#include "scenes/services_content.h"

// The menu's ranking and invite buttons, the leaderboard panel and the display-name popup.
void BuildSocialPanels(engine::Engine& e, engine::GameObject* canvas, engine::GameObject* controls);
// The face marker the map board copies onto a map: child 0 the picture, child 1 the name.
engine::GameObject* BuildFaceTemplate(engine::Engine& e);
// The services that live across scenes: game services, the social network, the return reminder.
void BuildSocialServices(engine::Engine& e, const ServicesContent& content);

// The local game services and social network of a data folder, asking and showing through the
// menu's popups; installed for as long as the object lives.
class LocalSocialServices {
public:
    explicit LocalSocialServices(const std::filesystem::path& dataFolder, const ServicesContent& content);
    ~LocalSocialServices();
    LocalSocialServices(const LocalSocialServices&) = delete;
    LocalSocialServices& operator=(const LocalSocialServices&) = delete;
};
