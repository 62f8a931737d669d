/*
 * Restores normal time and xGcoin 1 before loading SceneLoading, so earlier values do not carry
 * over.
 */
#include "menu/button_scene_begin.h"

#include "platform/engine.h"
#include "progress/game_data.h"

void ButtonSceneBegin::Start() {
    engine::Time::SetTimeScale(1);
    GameData::GetLevelMap();
    GameData::xGcoin = 1;
    engine::Engine::Get().scenes().LoadScene("SceneLoading");
}
