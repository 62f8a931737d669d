#pragma once

#include "platform/engine.h"
#include "scenes/game_content.h"

// Where the first visit of the menu scene leads: the menu itself, or straight on to the stored map
// (a match asked for by number, a replay). Later visits always show the menu.
enum class FirstMenuVisit { ShowMenu, GoToStoredMap };

// The game's scenes by build index: 0 "Start" (writes the roster, measures the frame time, makes the
// services that live across scenes, goes to index 1), 1 "Menu", 2 "SceneLoading", 3 "GamePlay". The
// content must outlive the engine's use of the scenes.
void RegisterGameScenes(engine::Engine& e, const GameContent& content,
                        FirstMenuVisit firstVisit = FirstMenuVisit::GoToStoredMap);
