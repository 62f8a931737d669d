#include "menu/match_shortcut.h"

#include "gameplay_ui/mission_line.h"
#include "platform/engine.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"

void MatchShortcut::Start() {
    engine::Time::SetTimeScale(1);
    // The menu's first visit would have shown the start-of-game line; in the match it would sit over
    // the buy bar for the whole match.
    MissionLine::isStartGame = false;
    GameData::GetLevelMap();
    GameData::xGcoin = engine::PlayerPrefs::GetInt("Map", 1) == GameData::GetBonusMapIndex() ? 2 : 1;
    engine::Engine::Get().scenes().LoadScene("SceneLoading");
}
