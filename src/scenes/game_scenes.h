#pragma once

#include "platform/engine.h"
#include "scenes/game_content.h"

// The game's scenes by build index: 0 "Start" (writes the roster, measures the frame time, goes
// to index 1), 1 "Menu", 2 "SceneLoading", 3 "GamePlay". The content must outlive the engine's use
// of the scenes.
void RegisterGameScenes(engine::Engine& e, const GameContent& content);
