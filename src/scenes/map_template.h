#pragma once

#include "platform/game_object.h"
#include "scenes/map_content.h"

// Builds the template of a map in the current engine: an inactive root named after the map, with
// its MapPicture (the map's size in pixels), and
//   "RoundController"            the enemy road network; one child per road (a RoadPath), whose
//                                children are its control points in order
//   "RoundControllerFireCracker" the moving land's network, only when the map has land roads
//   "Land"                       the pieces where guns may stand: per piece an "Area" child on layer
//                                "Land" (a trigger box) and a hidden "Marker"; moving pieces last,
//                                each with its MovingLand and a "Picture"
//   "Decorations"                pictures with a RoadDecoration each, only when the map has some
//   "Tunnels"                    "Subway" trigger boxes on layer "Default", only when the map has
//                                tunnels
//   "GunPlaces"                  "Place1", "Place2", ...: good places for guns, in order
//   "EnemyMoveController"        empty: the scene adds the wave scheduler
//   "RoadDirection"              the road arrows, with the inactive picture "RoadArrowPicture",
//                                only when the map names an arrow sprite
// Copying the template and activating the copy builds the paths.
engine::GameObject* BuildMapTemplate(const MapData& map);
