#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "scenes/content_error.h"
#include "scenes/content_limits.h"
#include "scenes/map_content.h"

// Loading maps (Tiled 1.8 JSON, content/maps/NAME.tmj) and their waves (content/waves/NAME.json).
// Every loader reads the whole file and throws one ContentError listing every fault it found,
// each with the file and the JSON path of the field.
//
// Tiled pixels become world units at 100 px per unit, with the map's centre at the origin and y
// pointing up: world = ((px - mapWidthPx / 2) / 100, (mapHeightPx / 2 - py) / 100).

inline constexpr float kPixelsPerUnit = 100;
inline constexpr int kFirstEnemyKind = 1;
inline constexpr int kLastEnemyKind = 18;
inline constexpr int kPoolPerKind = 500;
// Land departures are spaced by spacing - 0.248 s, so a shorter spacing would run backwards.
inline constexpr float kMinSpacing = 0.25f;
inline constexpr int kMinBoatKindsWithSea = 2;

MapData LoadMap(const std::filesystem::path& file, const ContentLimits& limits = {});
WaveFile LoadWaves(const std::filesystem::path& file);
// maps/NAME.tmj and waves/NAME.json under the content folder, with the checks that need both.
MapContent LoadMapContent(const std::filesystem::path& contentDir, const std::string& name,
                          const ContentLimits& limits = {});

// Enemies to pre-create per kind: over all waves, the count of the first entry of that kind in
// each wave (the wave scheduler pools only those).
std::map<int, int> PoolSizePerKind(const MapWaves& data);
