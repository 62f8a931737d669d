#pragma once

#include "platform/engine.h"

struct GameContent;

// The menu scene "Menu": the title with its play button, the map-select panel with the three
// difficulty boards (37 maps and the bonus map each) and the difficulty switch, the drag of the
// board, and the overlay canvas with the coin display, the reward buttons and their popups.
void BuildMenuScene(engine::Engine& e, const GameContent& content);

// The loading scene "SceneLoading": a loading caption and the object that loads the match.
void BuildLoadingScene(engine::Engine& e);

// The mission line's object (its strip and text live in the canvas region, so every overlay
// canvas shows them) and the event bus, made once in the start-up scene and kept across scenes.
void BuildMenuServices(engine::Engine& e);

// Where map i stands on its board, from the board's origin (the board art is drawn to match).
engine::Vector3 BoardPoint(int map);
