/*
 * Turns the map's objects into a plain description of ground, land and roads, and paints it
 * beneath them through a cached layer. At the first draw of a frame the object tree is walked
 * afresh, and the result replaces the kept scene only if it differs, which also raises the version
 * handed to the layer. Painting then works from that description alone, back to front: ground,
 * land, sea, roads.
 */
#include "render/map_scenery.h"

#include <cctype>
#include <cmath>

#include "match/enemy_roads.h"
#include "match/moving_land.h"
#include "match/road_path.h"
#include "platform/box_collider2d.h"
#include "platform/layer_mask.h"

using engine::Vector3;
using engine::sdl::CameraView;
using engine::sdl::FrameRenderer;

namespace {

// GroundOf yields map/ground0 to map/ground3, so raising this needs a picture for the added
// number.
constexpr int kThemes = 4;
constexpr int kCapSegments = 10;
constexpr float kTileOverlap = 1.01f;

const engine::GameObject& RootOf(const engine::GameObject& o) {
    const engine::GameObject* at = &o;
    while (at->parent()) at = at->parent();
    return *at;
}

SDL_Vertex Vertex(const engine::sdl::PixelPoint& p, SDL_Color colour) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, colour, SDL_FPoint{0, 0}};
}

// Quads along the polyline (offset by half the width on each side) and round ends.
void Band(const std::vector<Vector3>& points, float halfWidth, const CameraView& view, SDL_Color colour,
          std::vector<SDL_Vertex>& out) {
    // Needs at least one point, because the caps read front() and back(). A single point gives no
    // quads, just a disc.
    const std::size_t n = points.size();
    std::vector<Vector3> left(n), right(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour, and at the ends
        // from the one neighbour there is. For (0,0), (1,0), (1,1) the middle direction is (1,1),
        // so both quads meeting there share one slanted edge and leave no gap.
        const Vector3 d = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        // Neighbours that coincide give length 0; the floor turns that into a zero normal instead
        // of a division by zero.
        const float length = std::max(std::hypot(d.x, d.y), 1e-6f);
        const Vector3 normal{-d.y / length * halfWidth, d.x / length * halfWidth, 0};
        left[i] = points[i] + normal;
        right[i] = points[i] - normal;
    }
    for (std::size_t i = 1; i < n; ++i) {
        const auto a = Vertex(view.ToOutput(left[i - 1]), colour), b = Vertex(view.ToOutput(right[i - 1]), colour);
        const auto c = Vertex(view.ToOutput(left[i]), colour), d = Vertex(view.ToOutput(right[i]), colour);
        // Two triangles sharing the edge b-c, six vertices for each stretch between points.
        out.insert(out.end(), {a, b, c, b, d, c});
    }
    for (const Vector3& end : {points.front(), points.back()}) {
        const auto centre = Vertex(view.ToOutput(end), colour);
        // Each cap is a full circle of ten wedges. Its inner half lies over the band, which does
        // not show because the colours passed in are opaque.
        for (int k = 0; k < kCapSegments; ++k) {
            const float a0 = 6.2831853f * static_cast<float>(k) / kCapSegments;
            const float a1 = 6.2831853f * static_cast<float>(k + 1) / kCapSegments;
            out.push_back(centre);
            out.push_back(Vertex(view.ToOutput(end + Vector3{std::cos(a0), std::sin(a0), 0} * halfWidth), colour));
            out.push_back(Vertex(view.ToOutput(end + Vector3{std::cos(a1), std::sin(a1), 0} * halfWidth), colour));
        }
    }
}

}  // namespace

// All digits of the name are joined into one number, so "Map2_3" counts as 23 and gives (23 - 1) %
// 4 = 2. A name without digits gets ground 0.
std::string MapScenery::GroundOf(const std::string& mapName) {
    int number = 0;
    for (char c : mapName)
        if (std::isdigit(static_cast<unsigned char>(c))) number = number * 10 + (c - '0');
    return "map/ground" + std::to_string(number > 0 ? (number - 1) % kThemes : 0);
}

void MapScenery::Refresh() {
    // Several cameras may draw in one frame; the tree is walked for the first of them only.
    if (frame_ == engine_.frameCount()) return;
    frame_ = engine_.frameCount();
    Scene now;
    for (const engine::GameObject* root : engine_.Roots()) CollectUnder(*root, now);
    // Keeping the version when nothing differs is what lets the layer reuse its picture.
    if (now == scene_) return;
    scene_ = std::move(now);
    ++version_;
}

void MapScenery::CollectUnder(const engine::GameObject& object, Scene& into) const {
    if (object.isDestroyed()) return;
    // A road network hides itself once it has built its paths; its authored roads are what is drawn.
    if (const auto* network = object.GetComponent<EnemyRoads>())
        for (const auto& group : network->roadParents)
            if (group && group->childCount() > 0)
                if (const auto* path = group->GetChild(0)->GetComponent<RoadPath>()) AddRoad(*path, into);
    // Moving land draws as an object of its own; painting it here would repaint the layer every frame.
    if (!object.activeInHierarchy() || object.GetComponent<MovingLand>()) return;
    // Looked up on the first call and kept for the rest of the run.
    static const int landLayer = engine::LayerMask::NameToLayer("Land");
    if (object.layer == landLayer)
        if (const auto* box = object.GetComponent<engine::BoxCollider2D>()) {
            // Scaling the box gives world units: size 2 under scale 3 is 6 wide. The rotation is
            // kept apart, so width and height run along the object's own axes.
            const Vector3 s = object.lossyScale();
            const Vector3& size = box->size;
            into.land.push_back({object.position(), object.rotation(), size.x * s.x, size.y * s.y});
        }
    // Parents are collected before their children and land is painted in that order, so a child's
    // land covers its parent's.
    for (const engine::GameObject* child : object.children()) CollectUnder(*child, into);
}

void MapScenery::AddRoad(const RoadPath& path, Scene& into) {
    const auto& curve = path.smoothPoints;
    if (curve.size() < 2) return;
    // The first road with a usable curve decides the ground picture and the tile grid's anchor;
    // later roads leave both alone.
    if (into.ground.empty()) {
        const engine::GameObject& root = RootOf(*path.gameObject());
        into.ground = GroundOf(root.name());
        into.mapCentre = root.position();
    }
    // With points at x = 0, 0.04, 0.08 and 0.12, the spacing of 0.06 keeps 0 and 0.08.
    Road road{path.isSea, {curve.front()}};
    for (const Vector3& p : curve)
        if (Vector3::Distance2D(p, road.points.back()) >= kPointSpacing) road.points.push_back(p);
    // The thinning may have skipped the last point, 0.12 in that example; adding it back makes the
    // road reach its true end.
    if (road.points.back() != curve.back()) road.points.push_back(curve.back());
    into.roads.push_back(std::move(road));
}

void MapScenery::DrawGround(FrameRenderer& renderer, const CameraView& view) const {
    const engine::sdl::ArtInfo* tile = renderer.art().Info(scene_.ground);
    if (!tile) return;
    const float w = tile->width / FrameRenderer::kPixelsPerUnit, h = tile->height / FrameRenderer::kPixelsPerUnit;
    const Vector3 eye = view.camera().gameObject()->position();
    // Half the view plus one whole tile, so that the edges stay covered wherever the grid falls.
    const float reachX = static_cast<float>(view.clipWidth()) / view.pixelsPerUnit() / 2 + w;
    const float reachY = static_cast<float>(view.clipHeight()) / view.pixelsPerUnit() / 2 + h;
    // Tiles on a grid anchored at the map's centre, so the ground does not slide when the view pans.
    const Vector3 centre = scene_.mapCentre;
    // With centre 0, tile width 2, eye 6 and reach 5, the left limit 1 rounds down to 0 and tiles
    // go at 0, 2, 4 up to 10.
    const float firstX = centre.x + std::floor((eye.x - reachX - centre.x) / w) * w;
    const float firstY = centre.y + std::floor((eye.y - reachY - centre.y) / h) * h;
    for (float x = firstX; x <= eye.x + reachX; x += w)
        for (float y = firstY; y <= eye.y + reachY; y += h)
            // A little overlap hides the seams that rounding to pixels would open between tiles.
            renderer.DrawPicture(view, scene_.ground, {x, y, 0}, 0, {kTileOverlap, kTileOverlap, 1},
                                 engine::Color::White());
}

void MapScenery::DrawBands(FrameRenderer& renderer, const CameraView& view, bool sea, float width,
                           SDL_Color colour) const {
    // All bands of one pass go into a single batch in one colour, so crossing roads merge.
    std::vector<SDL_Vertex> vertices;
    for (const Road& road : scene_.roads)
        if (road.isSea == sea) Band(road.points, width / 2, view, colour, vertices);
    renderer.FillTriangles(vertices);
}

void MapScenery::operator()(FrameRenderer& renderer, const CameraView& view) {
    Refresh();
    if (scene_.roads.empty() && scene_.land.empty()) return;
    // Only road points are tested, with the sea width as margin. A camera that sees none of them
    // gets no ground or land either.
    bool seen = false;
    for (const Road& road : scene_.roads)
        for (const Vector3& p : road.points) seen = seen || view.Sees(p, kSeaWidth);
    if (!seen) return;
    layer_.Draw(renderer, view, version_, [&] { Paint(renderer, view); });
}

void MapScenery::Paint(FrameRenderer& renderer, const CameraView& view) const {
    DrawGround(renderer, view);
    for (const Land& piece : scene_.land)
        renderer.DrawStretched(view, "map/land", piece.centre, piece.rotation, piece.width, piece.height,
                               engine::Color::White());
    // The extra 0.16 leaves a shore 0.08 wide on each side once the water is painted over it.
    DrawBands(renderer, view, true, kSeaWidth + 0.16f, SDL_Color{214, 200, 150, 255});
    DrawBands(renderer, view, true, kSeaWidth, SDL_Color{52, 128, 196, 255});
    DrawBands(renderer, view, true, kSeaWidth * 0.45f, SDL_Color{72, 152, 214, 255});
    // Every rim is laid before any road surface; painting road by road would draw one road's rim
    // across another at a crossing.
    DrawBands(renderer, view, false, kRoadWidth + 2 * kRoadRim, SDL_Color{112, 84, 56, 255});
    DrawBands(renderer, view, false, kRoadWidth, SDL_Color{214, 178, 122, 255});
    DrawBands(renderer, view, false, kRoadWidth * 0.35f, SDL_Color{226, 194, 142, 255});
}
