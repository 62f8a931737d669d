#pragma once

#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/game_services_client.h"
#include "platform/object_ref.h"
#include "platform/ui_button.h"

// The leaderboard in the window: the signed-in player's name and the best map of each
// difficulty, in the order normal, hard, very hard. Closed by its close button or the dim.
class LeaderboardPanel : public engine::Behaviour<LeaderboardPanel> {
public:
    static engine::Ref<LeaderboardPanel> instance;

    engine::Ref<engine::Text> playerName;
    std::array<engine::Ref<engine::Text>, 3> bestMaps;
    std::vector<engine::Ref<engine::Button>> closeButtons;

    void Awake() override;
    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void Show(const std::vector<engine::LeaderboardView>& boards);
    void Close();
};
