/*
 * Requests the GamePlay scene from Start, without waiting for input.
 */
#include "menu/load_scene_play.h"

#include "platform/engine.h"

void LoadScenePlay::Start() { engine::Engine::Get().scenes().LoadScene("GamePlay"); }
