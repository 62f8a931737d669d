/*
 * Fills the rows from the boards passed to Show and then activates its own object. Closing only
 * deactivates it, so the texts keep their last values until the next Show.
 */
#include "services/leaderboard_panel.h"

#include <string>

#include "platform/game_object.h"

engine::Ref<LeaderboardPanel> LeaderboardPanel::instance;

void LeaderboardPanel::Awake() { instance = this; }

void LeaderboardPanel::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(playerName);
    for (auto& r : bestMaps) map.Remap(r);
    for (auto& r : closeButtons) map.Remap(r);
}

void LeaderboardPanel::Start() {
    for (auto& button : closeButtons)
        if (button) button->AddListener([self = engine::Ref<LeaderboardPanel>(this)] {
            if (self) self->Close();
        });
}

void LeaderboardPanel::Show(const std::vector<engine::LeaderboardView>& boards) {
    if (playerName) playerName->text = boards.empty() ? "" : boards.front().playerName;
    for (std::size_t i = 0; i < bestMaps.size(); ++i) {
        if (!bestMaps[i]) continue;
        // Boards match rows by position, and a missing board or one without a best map gives "-".
        // One board with best 12 gives "map 12", "-", "-".
        const bool known = i < boards.size() && boards[i].best;
        bestMaps[i]->text = known ? "map " + std::to_string(*boards[i].best) : "-";
    }
    gameObject()->SetActive(true);
}

void LeaderboardPanel::Close() { gameObject()->SetActive(false); }
