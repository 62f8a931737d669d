#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/cached_layer.h"
#include "platform/sdl/frame_renderer.h"

class RoadPath;

// What a match's map looks like under its objects: the ground of the map's theme tiled over the
// view, the land where guns may stand, the sea where sea roads run and the enemy roads along the
// resampled curves of their authored paths (the points enemies walk, before the jittered copies).
// The scenery is drawn once and kept while neither it nor the view changes.
class MapScenery {
public:
    // Road and sea widths in world units.
    static constexpr float kRoadWidth = 0.44f;
    static constexpr float kRoadRim = 0.07f;
    static constexpr float kSeaWidth = 0.9f;
    // Curve points closer than this to the last kept one are skipped when drawing.
    static constexpr float kPointSpacing = 0.06f;

    explicit MapScenery(const engine::Engine& engine) : engine_(engine) {}

    void operator()(engine::sdl::FrameRenderer& renderer, const engine::sdl::CameraView& view);

    // The ground picture of a map template's name: "Map07" is theme (7 - 1) mod 4.
    static std::string GroundOf(const std::string& mapName);

private:
    struct Road {
        bool isSea;
        std::vector<engine::Vector3> points;
        bool operator==(const Road&) const = default;
    };
    struct Land {
        engine::Vector3 centre;
        float rotation, width, height;
        bool operator==(const Land&) const = default;
    };
    struct Scene {
        std::string ground;
        engine::Vector3 mapCentre;
        std::vector<Road> roads;
        std::vector<Land> land;
        bool operator==(const Scene&) const = default;
    };

    void Refresh();
    void CollectUnder(const engine::GameObject& object, Scene& into) const;
    static void AddRoad(const RoadPath& path, Scene& into);
    void Paint(engine::sdl::FrameRenderer& renderer, const engine::sdl::CameraView& view) const;
    void DrawGround(engine::sdl::FrameRenderer& renderer, const engine::sdl::CameraView& view) const;
    void DrawBands(engine::sdl::FrameRenderer& renderer, const engine::sdl::CameraView& view, bool sea, float width,
                   SDL_Color colour) const;

    const engine::Engine& engine_;
    std::uint64_t frame_ = ~0ull;
    Scene scene_;
    std::uint64_t version_ = 0;  // counts the changes of scene_
    engine::sdl::CachedLayer layer_;
};
