#include "menu/match_shortcut.h"

#include "platform/engine.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"

void MatchShortcut::Start() {
    engine::Time::SetTimeScale(1);
    GameData::GetLevelMap();
    GameData::xGcoin = engine::PlayerPrefs::GetInt("Map", 1) == GameData::GetBonusMapIndex() ? 2 : 1;
    engine::Engine::Get().scenes().LoadScene("SceneLoading");
}
