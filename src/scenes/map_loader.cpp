/*
 * Builds the map and wave data of one level from a Tiled map file and a waves JSON file.
 * LoadMapContent runs LoadMap and LoadWaves, merges their faults and adds a check that needs both
 * results. Inside a load, readers go on after a bad value and note it in the shared Faults list,
 * so half-filled data can exist until ThrowIfAny ends the load. Layers are walked recursively with
 * a Frame that gathers pixel offsets and converts to world units. Checks across layers run after
 * the walk, when the lists are complete.
 */
#include "scenes/map_loader.h"

#include "scenes/json_fields.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

using namespace json_fields;

namespace {

// Calls `use(name, value, valuePath)` for every entry of a Tiled "properties" list.
void ForEachProperty(Faults& faults, const json& owner, const std::string& path,
                     const std::function<void(const std::string&, const json&, const std::string&)>& use) {
    // The list is optional, so an object without custom properties calls `use` zero times. If a
    // name occurs twice, `use` runs for both and a plain assignment in it keeps the later value.
    const json* list = ReadArray(faults, owner, path, "properties", false);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string item = Index(Key(path, "properties"), i);
        const json& property = (*list)[i];
        if (!IsObject(faults, property, item)) continue;
        const auto name = Read<std::string>(faults, property, item, "name", true, AsString);
        const json* value = Member(faults, property, item, "value", true);
        // A property lacking its name or value has been reported by now and is skipped, and the
        // remaining ones are still read.
        if (name && value) use(*name, *value, Key(item, "value"));
    }
}

// ---- maps -------------------------------------------------------------------------------------

// A pixel coordinate, size or offset no further from 0 than the limit allows.
std::optional<double> ReadPixels(Faults& faults, const json& object, const std::string& path, const char* key,
                                 bool required, const ContentLimits& limits) {
    // An empty result passes straight through: either the field was optional and absent, or
    // ReadNumber has already added the fault.
    const auto v = ReadNumber(faults, object, path, key, required);
    if (!v || std::abs(*v) <= limits.maxCoordinate) return v;
    faults.Add(Key(path, key), "must be from -" + Number(limits.maxCoordinate) + " to " +
                                   Number(limits.maxCoordinate) + " px (maxCoordinate of limits.json)");
    return std::nullopt;
}

// Where a layer's pixels land in the world.
struct Frame {
    double widthPx = 0;
    double heightPx = 0;
    double offsetX = 0;
    double offsetY = 0;

    // Moves the origin from the top-left corner to the map's centre and flips y, since Tiled's y
    // grows downwards. On a 1280 x 720 map without offsets, pixel (1280, 0) becomes (640, 360)
    // divided by kPixelsPerUnit. A positive offsetY lowers the result.
    engine::Vector3 World(double px, double py) const {
        return {static_cast<float>((px + offsetX - widthPx / 2) / kPixelsPerUnit),
                static_cast<float>((heightPx / 2 - py - offsetY) / kPixelsPerUnit), 0};
    }
};

// A road as read, with the path of its object for faults found later.
struct ReadRoad {
    // Kept apart from RoadData because the path is needed just until the checks across roads are
    // done; Roads() then drops it.
    RoadData road;
    std::string path;
};

// What the layer walk gathers. Layers of the same name append to the same list, so the order in
// the file gives the road indexes.
struct ReadRoads {
    std::vector<ReadRoad> roads;
    std::vector<ReadRoad> landRoads;
    std::vector<BoxData> land;
    std::vector<BoxData> tunnels;
    std::vector<engine::Vector3> gunPlaces;
    std::vector<MovingLandData> movingLand;
    std::vector<DecorationData> decorations;
};

Frame ReadFrame(Faults& faults, const json& doc, const ContentLimits& limits) {
    // A bad size is replaced by 0 so that reading can continue and report further faults; the
    // fault recorded here still stops the load in LoadMap.
    auto positive = [&](const char* key) {
        const auto v = ReadInt(faults, doc, "", key, true);
        if (v && *v <= 0) faults.Add(key, "must be above 0");
        return v && *v > 0 ? *v : 0;
    };
    const int width = positive("width");
    const int height = positive("height");
    const int tileWidth = positive("tilewidth");
    const int tileHeight = positive("tileheight");
    // The sizes become double before multiplying, so huge tile counts cannot overflow an int. A
    // map 40 tiles wide with 32 px tiles is 1280 px wide.
    const Frame frame{static_cast<double>(width) * tileWidth, static_cast<double>(height) * tileHeight, 0, 0};
    if (frame.widthPx > limits.maxCoordinate || frame.heightPx > limits.maxCoordinate)
        faults.Add("width", "the map is " + Number(frame.widthPx) + " x " + Number(frame.heightPx) + " px; at most " +
                                Number(limits.maxCoordinate) + " each way (maxCoordinate of limits.json)");
    return frame;
}

void ReadMapProperties(Faults& faults, const json& doc, const ContentLimits& limits, MapData& map) {
    bool hasStartMoney = false;
    ForEachProperty(faults, doc, "", [&](const std::string& name, const json& value, const std::string& path) {
        if (name == "startMoney") {
            // Set before the value is checked, so a startMoney of the wrong type is not also
            // reported as missing.
            hasStartMoney = true;
            if (const auto v = AsInt(faults, value, path)) {
                if (*v < 0 || *v > limits.maxStartMoney)
                    faults.Add(path, "startMoney must be from 0 to " + std::to_string(limits.maxStartMoney) +
                                         " (maxStartMoney of limits.json)");
                // An amount out of range is stored as well, but its fault keeps the map from being
                // returned. The cast is lossless because AsInt bounds the value to an int.
                map.startMoney = static_cast<int>(*v);
            }
        } else if (name == "isTurnAutomatic") {
            if (const auto v = AsBool(faults, value, path)) map.isTurnAutomatic = *v;
        } else if (name == "isMapBonus") {
            if (const auto v = AsBool(faults, value, path)) map.isMapBonus = *v;
        } else if (name == "arrowSprite") {
            if (const auto v = AsString(faults, value, path)) map.arrowSprite = *v;
        }
    });
    if (!hasStartMoney) faults.Add("properties", "missing map property \"startMoney\" (whole number)");
}

// Tiled 1.8 writes an object's class as "type", later versions as "class".
void CheckRoadClass(Faults& faults, const json& object, const std::string& path) {
    // Both keys are looked at, whichever Tiled version wrote the file. An absent or empty class is
    // accepted.
    for (const char* key : {"class", "type"}) {
        const auto cls = ReadString(faults, object, path, key);
        if (cls && !cls->empty() && *cls != "road")
            faults.Add(Key(path, key), "a road layer holds roads only (class \"road\" or none), not \"" + *cls + "\"");
    }
}

// A road enemies can walk, whose paths stay within bounded memory.
void CheckRoadLength(Faults& faults, const std::vector<engine::Vector3>& points, const std::string& path,
                     const ContentLimits& limits) {
    double length = 0;
    // Sums the straight distances between neighbouring control points, in world units; the
    // starting index 1 makes a list of one point or none give length 0.
    for (std::size_t i = 1; i < points.size(); ++i) length += engine::Vector3::Distance(points[i - 1], points[i]);
    if (length == 0) faults.Add(path, "a road of zero length: its points all lie on one spot");
    if (length > limits.maxRoadLength)
        faults.Add(path, "a road of " + Number(length) + " units; at most " + Number(limits.maxRoadLength) +
                             " (maxRoadLength of limits.json)");
}

// Polyline points are relative to the object and turn with its rotation (clockwise, in degrees).
std::vector<engine::Vector3> ReadPolyline(Faults& faults, const json& object, const std::string& path,
                                          double rotation, const ContentLimits& limits) {
    std::vector<engine::Vector3> points;
    // Looked up as optional so that the message below can say what kind of object is expected,
    // instead of the general "missing field".
    const json* polyline = Member(faults, object, path, "polyline", false);
    const std::string where = Key(path, "polyline");
    if (!polyline) {
        faults.Add(where, "missing field: a road is a polyline object");
        return points;
    }
    if (!AsArray(faults, *polyline, where)) return points;
    // Refused before the loop, so an oversized road costs neither the memory for its points nor a
    // fault per bad point.
    if (polyline->size() > static_cast<std::size_t>(limits.maxRoadPoints)) {
        faults.Add(where, "a road of " + std::to_string(polyline->size()) + " points; at most " +
                              std::to_string(limits.maxRoadPoints) + " (maxRoadPoints of limits.json)");
        return points;
    }
    const double radians = rotation * std::numbers::pi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    for (std::size_t i = 0; i < polyline->size(); ++i) {
        const std::string item = Index(where, i);
        const json& point = (*polyline)[i];
        if (!IsObject(faults, point, item)) continue;
        const auto x = ReadPixels(faults, point, item, "x", true, limits);
        const auto y = ReadPixels(faults, point, item, "y", true, limits);
        if (!x || !y) continue;
        // A turn by `rotation` in Tiled's y-down pixels, which looks clockwise on screen; the
        // minus sign on ry then flips to y up. At 90 degrees the point (32, 0) turns to (0, 32),
        // which ends up 32 px below the object.
        const double rx = *x * c - *y * s, ry = *x * s + *y * c;
        // No frame is applied: control points stay relative to the road's position, which already
        // carries the map centring and the layer offsets.
        points.emplace_back(static_cast<float>(rx / kPixelsPerUnit), static_cast<float>(-ry / kPixelsPerUnit), 0.0f);
    }
    // The length is checked just when no point was skipped, since a road with gaps would give a
    // misleading length on top of the real fault.
    if (polyline->size() < 2) faults.Add(where, "a road needs at least 2 points");
    else if (points.size() == polyline->size()) CheckRoadLength(faults, points, where, limits);
    return points;
}

void ReadRoadObject(Faults& faults, const json& object, const std::string& path, const Frame& frame,
                    const ContentLimits& limits, std::vector<ReadRoad>& out) {
    if (!IsObject(faults, object, path)) return;
    CheckRoadClass(faults, object, path);
    RoadData road;
    road.name = ReadString(faults, object, path, "name").value_or("");
    // Numbered by the roads stored so far in the same list, so an unnamed third road is
    // "DrawPath2".
    if (road.name.empty()) road.name = "DrawPath" + std::to_string(out.size());
    const auto x = ReadPixels(faults, object, path, "x", true, limits);
    const auto y = ReadPixels(faults, object, path, "y", true, limits);
    if (x && y) road.position = frame.World(*x, *y);
    const double rotation = ReadNumber(faults, object, path, "rotation", false).value_or(0);
    road.controlPoints = ReadPolyline(faults, object, path, rotation, limits);
    ForEachProperty(faults, object, path, [&](const std::string& name, const json& value, const std::string& at) {
        if (name == "isSea")
            if (const auto v = AsBool(faults, value, at)) road.isSea = *v;
    });
    // Stored even when a field was bad, so the following roads keep their indexes and the checks
    // on counts and roadIndex do not add misleading faults.
    out.push_back(ReadRoad{std::move(road), path});
}

// A rectangle object: Tiled places it by its top-left corner and turns it about that corner.
void ReadBoxObject(Faults& faults, const json& object, const std::string& path, const Frame& frame,
                   const ContentLimits& limits, const char* what, const char* unnamed, std::vector<BoxData>& out) {
    if (!IsObject(faults, object, path)) return;
    const auto x = ReadPixels(faults, object, path, "x", true, limits);
    const auto y = ReadPixels(faults, object, path, "y", true, limits);
    const auto w = ReadPixels(faults, object, path, "width", true, limits);
    const auto h = ReadPixels(faults, object, path, "height", true, limits);
    // Without all four numbers there is no box to compute; the missing ones have been reported by
    // ReadPixels.
    if (!x || !y || !w || !h) return;
    if (*w <= 0 || *h <= 0) {
        faults.Add(path, std::string(what) + " is a rectangle with a width and a height");
        return;
    }
    const double rotation = ReadNumber(faults, object, path, "rotation", false).value_or(0);
    const double radians = rotation * std::numbers::pi / 180;
    // The centre lies half the width and half the height from the top-left corner, and that offset
    // turns with the box. For a 100 x 40 box at 90 degrees it is (-20, 50) instead of (50, 20).
    // Using the corner as the centre, or leaving out the turn, would shift rotated boxes.
    const double cx = *x + (*w / 2) * std::cos(radians) - (*h / 2) * std::sin(radians);
    const double cy = *y + (*w / 2) * std::sin(radians) + (*h / 2) * std::cos(radians);
    BoxData box;
    box.name = ReadString(faults, object, path, "name").value_or("");
    if (box.name.empty()) box.name = unnamed + std::to_string(out.size());
    // The corner was turned in pixels first; World then adds the layer offsets and flips y once
    // for the finished centre.
    box.centre = frame.World(cx, cy);
    box.width = static_cast<float>(*w / kPixelsPerUnit);
    box.height = static_cast<float>(*h / kPixelsPerUnit);
    box.rotation = static_cast<float>(-rotation);  // Tiled turns clockwise on a y-down screen
    out.push_back(box);
}

// Just the position is used; the order of the objects in the file becomes the order of the gun
// places.
void ReadGunPlace(Faults& faults, const json& object, const std::string& path, const Frame& frame,
                  const ContentLimits& limits, std::vector<engine::Vector3>& out) {
    if (!IsObject(faults, object, path)) return;
    const auto x = ReadPixels(faults, object, path, "x", true, limits);
    const auto y = ReadPixels(faults, object, path, "y", true, limits);
    if (x && y) out.push_back(frame.World(*x, *y));
}

// A float property, with a fault when it is not a number, or below 0 unless it may be.
void ReadFloatProperty(Faults& faults, const json& value, const std::string& at, bool mayBeNegative, float& into) {
    const auto v = AsNumber(faults, value, at);
    if (!v) return;
    if (*v < 0 && !mayBeNegative) faults.Add(at, "must not be below 0");
    // A forbidden negative value is stored too; its fault is what stops the load.
    into = static_cast<float>(*v);
}

void ReadMovingLand(Faults& faults, const json& object, const std::string& path, const Frame& frame,
                    const ContentLimits& limits, std::vector<MovingLandData>& out) {
    // A temporary list lets ReadBoxObject do the geometry and its checks. It stays empty when the
    // object was rejected, and then no piece is added.
    std::vector<BoxData> box;
    ReadBoxObject(faults, object, path, frame, limits, "a piece of moving land", "MovingLand", box);
    if (box.empty()) return;
    MovingLandData piece;
    piece.box = box.front();
    // The name is read again because the temporary list is empty on each call, which would name
    // each unnamed piece "MovingLand0". Counting in `out` gives "MovingLand0", "MovingLand1" and
    // so on.
    piece.box.name = ReadString(faults, object, path, "name").value_or("");
    if (piece.box.name.empty()) piece.box.name = "MovingLand" + std::to_string(out.size());
    piece.path = path;
    // Ties property names to float fields through member pointers. A further float setting needs a
    // field and a line here; a property not given keeps the field's default, such as 0.01 for
    // rockSpeed.
    const std::pair<const char*, float MovingLandData::*> floats[] = {
        {"speedMove", &MovingLandData::speedMove},
        {"speedRotate", &MovingLandData::speedRotate},
        {"rotateVelocityMin", &MovingLandData::rotateVelocityMin},
        {"rotateVelocityMax", &MovingLandData::rotateVelocityMax},
        {"timeWaitVelocity0", &MovingLandData::timeWaitVelocity0},
        {"timeWaitVelocityMax", &MovingLandData::timeWaitVelocityMax},
        {"rockSpeed", &MovingLandData::rockSpeed},
        {"angleMax", &MovingLandData::angleMax},
        {"angleMin", &MovingLandData::angleMin},
    };
    ForEachProperty(faults, object, path, [&](const std::string& name, const json& value, const std::string& at) {
        if (name == "isMove") {
            if (const auto v = AsBool(faults, value, at)) piece.isMove = *v;
        } else if (name == "roadIndex") {
            if (const auto v = AsInt(faults, value, at)) piece.roadIndex = static_cast<int>(*v);
        }
        // A property name found neither above nor in the table is ignored without a fault.
        for (const auto& [key, field] : floats) {
            if (name != key) continue;
            // The two rotation velocities may be negative; the other floats, angleMin and angleMax
            // included, may not.
            ReadFloatProperty(faults, value, at, name == "rotateVelocityMin" || name == "rotateVelocityMax", piece.*field);
        }
    });
    out.push_back(piece);
}

void ReadDecoration(Faults& faults, const json& object, const std::string& path, const Frame& frame,
                    const ContentLimits& limits, std::vector<DecorationData>& out) {
    if (!IsObject(faults, object, path)) return;
    DecorationData decoration;
    decoration.name = ReadString(faults, object, path, "name").value_or("");
    if (decoration.name.empty()) decoration.name = "Decoration" + std::to_string(out.size());
    const auto x = ReadPixels(faults, object, path, "x", true, limits);
    const auto y = ReadPixels(faults, object, path, "y", true, limits);
    if (x && y) decoration.position = frame.World(*x, *y);
    ForEachProperty(faults, object, path, [&](const std::string& name, const json& value, const std::string& at) {
        if (name == "sprite") {
            if (const auto v = AsString(faults, value, at)) decoration.sprite = *v;
        } else if (name == "speedMove") {
            ReadFloatProperty(faults, value, at, false, decoration.speedMove);
        } else if (name == "speedRotate") {
            ReadFloatProperty(faults, value, at, false, decoration.speedRotate);
        }
    });
    // Catches a missing property, an empty text and a value of the wrong type alike, since the
    // field is still empty in these cases.
    if (decoration.sprite.empty()) faults.Add(path, "a decoration needs the custom property \"sprite\" (its picture)");
    out.push_back(decoration);
}

// Travelling land follows a road group of the moving land's network, which must be there.
void CheckMovingLandRoads(Faults& faults, const std::vector<MovingLandData>& pieces, std::size_t landRoads) {
    // A piece that does not travel is not checked, as its roadIndex goes unused. The test for a
    // negative index comes first because the cast would turn it into a huge number. With 2 land
    // roads, indexes 0 and 1 pass and 2 is a fault.
    for (const MovingLandData& piece : pieces)
        if (piece.isMove && (piece.roadIndex < 0 || static_cast<std::size_t>(piece.roadIndex) >= landRoads))
            faults.Add(piece.path, "roadIndex " + std::to_string(piece.roadIndex) + " names no road of the layer "
                                   "\"landRoads\" (it has " + std::to_string(landRoads) + ")");
}

// Calls itself for group layers, so the recursion is as deep as the groups nest, which the depth
// limit in ReadJson bounds.
void ReadLayers(Faults& faults, const json& layers, const std::string& path, Frame frame,
                const ContentLimits& limits, ReadRoads& out) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string item = Index(path, i);
        const json& layer = layers[i];
        if (!IsObject(faults, layer, item)) continue;
        // A copy, so an offset reaches the layer's own children but not its siblings. A group
        // offset by 10 px holding a layer offset by 5 px places the objects 15 px along.
        Frame inner = frame;
        inner.offsetX += ReadPixels(faults, layer, item, "offsetx", false, limits).value_or(0);
        inner.offsetY += ReadPixels(faults, layer, item, "offsety", false, limits).value_or(0);
        const std::string type = ReadString(faults, layer, item, "type").value_or("");
        const std::string name = ReadString(faults, layer, item, "name").value_or("");
        if (type == "group") {
            if (const json* children = ReadArray(faults, layer, item, "layers", false))
                ReadLayers(faults, *children, Key(item, "layers"), inner, limits, out);
            continue;
        }
        // Tile and image layers are passed over, and below also object layers with other names, so
        // a map may hold layers for the author's own use.
        if (type != "objectgroup") continue;
        if (name != "roads" && name != "landRoads" && name != "land" && name != "tunnels" && name != "gunPlaces" &&
            name != "movingLand" && name != "decorations")
            continue;
        // Required from here on: a layer with a known name but no "objects" list is a fault, not
        // an empty layer.
        const json* objects = ReadArray(faults, layer, item, "objects", true);
        if (!objects) continue;
        for (std::size_t k = 0; k < objects->size(); ++k) {
            const std::string at = Index(Key(item, "objects"), k);
            if (name == "roads" || name == "landRoads") {
                ReadRoadObject(faults, (*objects)[k], at, inner, limits, name == "roads" ? out.roads : out.landRoads);
            } else if (name == "land") {
                ReadBoxObject(faults, (*objects)[k], at, inner, limits, "a piece of land", "Land", out.land);
            } else if (name == "tunnels") {
                ReadBoxObject(faults, (*objects)[k], at, inner, limits, "a tunnel", "Tunnel", out.tunnels);
            } else if (name == "movingLand") {
                ReadMovingLand(faults, (*objects)[k], at, inner, limits, out.movingLand);
            } else if (name == "decorations") {
                ReadDecoration(faults, (*objects)[k], at, inner, limits, out.decorations);
            } else {
                // This branch stands for "gunPlaces", the one name left from the filter above. A
                // name added to that filter needs its own branch, or its objects would be read as
                // gun places.
                ReadGunPlace(faults, (*objects)[k], at, inner, limits, out.gunPlaces);
            }
        }
    }
}

// Roads and gun places are mandatory; land, tunnels, moving land and decorations may be absent.
// The road limit applies to enemy roads and land roads separately.
void CheckCounts(Faults& faults, const ReadRoads& read, const ContentLimits& limits) {
    if (read.roads.empty())
        faults.Add("layers", "the map has no roads: draw polylines in an object layer named \"roads\"");
    if (read.gunPlaces.empty())
        faults.Add("layers", "the map has no gun places: put points in an object layer named \"gunPlaces\"");
    for (const auto& [roads, what] : {std::pair{&read.roads, "enemy roads"}, std::pair{&read.landRoads, "land roads"}})
        if (roads->size() > static_cast<std::size_t>(limits.maxRoads))
            faults.Add("layers", "the map has " + std::to_string(roads->size()) + " " + what + "; at most " +
                                     std::to_string(limits.maxRoads) + " (maxRoads of limits.json)");
}

// The wave scheduler tells sea groups apart by the first and last sea path only, so a land road
// lying between two sea roads would be sent boats.
void CheckSeaRoadsAdjacent(Faults& faults, const std::vector<ReadRoad>& roads) {
    // Starting values for a map without sea roads: `first` is then beyond `last` and the second
    // loop does not run.
    std::size_t first = roads.size(), last = 0;
    for (std::size_t i = 0; i < roads.size(); ++i) {
        if (!roads[i].road.isSea) continue;
        first = std::min(first, i);
        last = i;
    }
    // Looks strictly between the outermost sea roads. For land, sea, land, sea it finds first 1
    // and last 3 and reports road 2; road 0 is fine.
    for (std::size_t i = first + 1; i < last; ++i)
        if (!roads[i].road.isSea)
            faults.Add(roads[i].path,
                       "this land road lies between sea roads and would be sent boats; put the "
                       "sea roads next to each other");
}

// Moves the roads out and keeps their order, leaving `read` with emptied entries, so checks that
// need names, points or isSea must have run before.
std::vector<RoadData> Roads(std::vector<ReadRoad>& read) {
    std::vector<RoadData> roads;
    for (auto& r : read) roads.push_back(std::move(r.road));
    return roads;
}

std::string TemplateName(const fs::path& file) {
    std::string name = file.stem().string();
    // The cast matters because toupper is undefined for negative values, which a plain char
    // outside ASCII can have.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// ---- waves ------------------------------------------------------------------------------------

std::optional<int> ReadKind(Faults& faults, const json& value, const std::string& path) {
    const auto kind = AsInt(faults, value, path);
    if (!kind) return std::nullopt;
    if (*kind < kFirstEnemyKind || *kind > kLastEnemyKind) {
        faults.Add(path, "must be an enemy kind from " + std::to_string(kFirstEnemyKind) + " to " +
                             std::to_string(kLastEnemyKind));
        return std::nullopt;
    }
    return static_cast<int>(*kind);
}

// Reads the three fields before giving up, so one load reports faults in each of them.
std::optional<WaveEntry> ReadEntry(Faults& faults, const json& entry, const std::string& path) {
    if (!IsObject(faults, entry, path)) return std::nullopt;
    const json* kindValue = Member(faults, entry, path, "kind", true);
    const auto kind = kindValue ? ReadKind(faults, *kindValue, Key(path, "kind")) : std::nullopt;
    const auto count = ReadInt(faults, entry, path, "count", true);
    if (count && (*count < 1 || *count > kPoolPerKind))
        faults.Add(Key(path, "count"), "must be from 1 to " + std::to_string(kPoolPerKind) + ", the pool of a kind");
    const auto spacing = ReadNumber(faults, entry, path, "spacing", true);
    if (spacing && *spacing < kMinSpacing)
        faults.Add(Key(path, "spacing"), "must be at least 0.25 s: enemies leave spacing - 0.248 s apart");
    // An entry with an unusable kind or count is left out, which keeps it from distorting the pool
    // totals. A spacing that is too short has its fault but does not drop the entry.
    if (!kind || !count || *count < 1 || *count > kPoolPerKind || !spacing) return std::nullopt;
    return WaveEntry{*kind, *count, static_cast<float>(*spacing)};
}

// Returns what could be read; a wave that is not an object comes back empty, with the fault
// already recorded.
Wave ReadWave(Faults& faults, const json& wave, const std::string& path) {
    Wave read;
    if (!IsObject(faults, wave, path)) return read;
    const json* entries = ReadArray(faults, wave, path, "entries", true);
    if (!entries) return read;
    if (entries->empty()) faults.Add(Key(path, "entries"), "a wave needs at least one entry");
    std::set<int> kinds;
    for (std::size_t j = 0; j < entries->size(); ++j) {
        const std::string item = Index(Key(path, "entries"), j);
        const auto entry = ReadEntry(faults, (*entries)[j], item);
        if (!entry) continue;
        // insert reports whether the kind is new to this wave. The same kind in another wave is
        // fine, because the set is made afresh per wave.
        if (!kinds.insert(entry->enemyKind).second)
            faults.Add(Key(item, "kind"), "kind " + std::to_string(entry->enemyKind) +
                                              " already has an entry in this wave; only a kind's first entry "
                                              "per wave is pooled, so these enemies would be missing");
        read.enemiesSortedInWave.push_back(*entry);
    }
    return read;
}

// Each single count was bounded in ReadEntry, but the pool adds up over the waves, so two waves
// that fit on their own can still exceed the limit together.
void CheckPools(Faults& faults, const MapWaves& data) {
    for (const auto& [kind, size] : PoolSizePerKind(data))
        if (size > kPoolPerKind)
            faults.Add("waves", "kind " + std::to_string(kind) + " needs a pool of " + std::to_string(size) +
                                    " enemies; at most " + std::to_string(kPoolPerKind) + " per kind");
}

// The list is optional and its order is kept, because the first boat has a role of its own.
// Whether there are enough boats depends on the map and is checked in LoadMapContent.
std::vector<int> ReadBoats(Faults& faults, const json& doc) {
    std::vector<int> boats;
    const json* list = ReadArray(faults, doc, "", "boats", false);
    if (!list) return boats;
    for (std::size_t i = 0; i < list->size(); ++i)
        if (const auto kind = ReadKind(faults, (*list)[i], Index("boats", i))) boats.push_back(*kind);
    return boats;
}

}  // namespace

// Returns a complete map or throws ContentError with the faults found. The name in the result
// comes from the file name, not from the file's content.
MapData LoadMap(const fs::path& file, const ContentLimits& limits) {
    Faults faults(file.generic_string());
    const auto doc = ReadJson(faults, file);
    // ReadJson returns nothing only after adding a fault, so beyond this line `doc` holds a
    // document and may be dereferenced.
    faults.ThrowIfAny();
    // A false result has just added a fault, so ThrowIfAny throws here and the field reads below
    // work on an object.
    if (!IsObject(faults, *doc, "")) faults.ThrowIfAny();
    MapData map;
    map.name = TemplateName(file);
    const Frame frame = ReadFrame(faults, *doc, limits);
    map.pixelWidth = static_cast<float>(frame.widthPx);
    map.pixelHeight = static_cast<float>(frame.heightPx);
    ReadMapProperties(faults, *doc, limits, map);
    ReadRoads read;
    if (const json* layers = ReadArray(faults, *doc, "", "layers", true)) {
        ReadLayers(faults, *layers, "layers", frame, limits, read);
        CheckCounts(faults, read, limits);
    }
    CheckSeaRoadsAdjacent(faults, read.roads);
    // Has to wait for the whole walk, since the "landRoads" layer may come after "movingLand" in
    // the file.
    CheckMovingLandRoads(faults, read.movingLand, read.landRoads.size());
    // The last gate: the lists are moved into the map after this line, when none of them has a
    // recorded fault.
    faults.ThrowIfAny();
    map.roads = Roads(read.roads);
    map.landRoads = Roads(read.landRoads);
    map.land = std::move(read.land);
    map.tunnels = std::move(read.tunnels);
    map.gunPlaces = std::move(read.gunPlaces);
    map.movingLand = std::move(read.movingLand);
    map.decorations = std::move(read.decorations);
    return map;
}

// Works like LoadMap: unreadable documents end the load at once, while faults in the content are
// gathered to the end. Waves keep their order in the file.
WaveFile LoadWaves(const fs::path& file) {
    Faults faults(file.generic_string());
    const auto doc = ReadJson(faults, file);
    faults.ThrowIfAny();
    if (!IsObject(faults, *doc, "")) faults.ThrowIfAny();
    WaveFile read;
    if (const json* waves = ReadArray(faults, *doc, "", "waves", true)) {
        if (waves->empty()) faults.Add("waves", "a map needs at least one wave");
        for (std::size_t i = 0; i < waves->size(); ++i)
            read.dataMap.parameterMap.push_back(ReadWave(faults, (*waves)[i], Index("waves", i)));
    }
    // Runs on the entries that were accepted, so rejected ones do not count towards a pool.
    CheckPools(faults, read.dataMap);
    read.boats = ReadBoats(faults, *doc);
    faults.ThrowIfAny();
    return read;
}

MapContent LoadMapContent(const fs::path& contentDir, const std::string& name, const ContentLimits& limits) {
    const fs::path wavesFile = contentDir / "waves" / (name + ".json");
    // Both files are tried even if the first fails, so the author sees the faults of map and waves
    // together.
    std::vector<ContentFault> faults;
    std::optional<MapData> map;
    std::optional<WaveFile> waves;
    try {
        map = LoadMap(contentDir / "maps" / (name + ".tmj"), limits);
    } catch (const ContentError& e) {
        faults.insert(faults.end(), e.faults().begin(), e.faults().end());
    }
    try {
        waves = LoadWaves(wavesFile);
    } catch (const ContentError& e) {
        faults.insert(faults.end(), e.faults().begin(), e.faults().end());
    }
    // The check across the files needs both, so it is left out when either load failed; that
    // failure is thrown below anyway.
    if (map && waves) {
        // Looks at the enemy roads alone; the roads of the moving land do not count as sea here.
        const bool hasSea =
            std::any_of(map->roads.begin(), map->roads.end(), [](const RoadData& r) { return r.isSea; });
        if (hasSea && static_cast<int>(waves->boats.size()) < kMinBoatKindsWithSea)
            faults.push_back({wavesFile.generic_string(), "boats",
                              "the map has a sea road, so it needs at least 2 boat kinds (late waves pick any "
                              "boat after the first)"});
    }
    if (!faults.empty()) throw ContentError(std::move(faults));
    // Both optionals are filled at this point, because a failed load leaves at least one fault and
    // throws above.
    return {std::move(*map), std::move(*waves)};
}

std::map<int, int> PoolSizePerKind(const MapWaves& data) {
    std::map<int, int> pool;
    for (const auto& wave : data.parameterMap) {
        std::set<int> seen;
        // The set counts a kind once per wave, by its first entry, and the totals add up over the
        // waves. Kind 3 with 5 enemies in one wave and 7 in the next gives 12; a second entry of
        // kind 3 within a wave adds nothing. Kinds that do not occur are absent from the result.
        for (const auto& entry : wave.enemiesSortedInWave)
            if (seen.insert(entry.enemyKind).second) pool[entry.enemyKind] += entry.numberEnemy;
    }
    return pool;
}
