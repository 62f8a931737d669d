#pragma once

#include "platform/game_object.h"
#include "scenes/map_content.h"

// Builds the template of a map in the current engine: an inactive root named after the map with
//   "RoundController"            the enemy road network; one child per road (a DrawPath), whose
//                                children are its control points in order
//   "RoundControllerFireCracker" the moving land's network, only when the map has land roads
//   "EnemyMoveController"        empty: the scene adds the wave scheduler
//   "RoadDirection"              the road arrows, with the inactive picture "RoadArrowPicture",
//                                only when the map names an arrow sprite
// Copying the template and activating the copy builds the paths.
engine::GameObject* BuildMapTemplate(const MapData& map);
