/*
 * Does the same job as LoadScenePlay: Start requests the GamePlay scene.
 */
#include "menu/loading_scene.h"

#include "platform/engine.h"

void LoadingScene::Start() { engine::Engine::Get().scenes().LoadScene("GamePlay"); }
