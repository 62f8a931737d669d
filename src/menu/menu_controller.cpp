#include "menu/menu_controller.h"

#include "platform/engine.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"

void MenuController::Start() {
    engine::Time::SetTimeScale(1);
    GameData::GetLevelMap();
    // The stored map is played; the bonus map is played as the bonus, as choosing it would.
    GameData::xGcoin = engine::PlayerPrefs::GetInt("Map", 1) == GameData::GetBonusMapIndex() ? 2 : 1;
    engine::Engine::Get().scenes().LoadScene("SceneLoading");
}
