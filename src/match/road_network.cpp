/*
 * Turns the authored roads under the network object into groups of path variants and lists all
 * their paths in one flat list. BuildNetwork fixes the order: groups and jittered copies first,
 * then the sampling of each path, then hiding the network. Callers find a path by arithmetic on
 * its index, so the order of children within a group and of groups in roadParents must not change.
 * The static readers take such an index and fall back to a default when it has no path.
 */
#include "match/road_network.h"

#include <string>

#include "match/road_path.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

const char* const kNoRoads =
    "Ban can Add Road (Co component class <DrawPath>) lam con cua doi tuong chua class RoundController";

// Gives null both for an index outside the list and for an entry whose road has no RoadPath.
const RoadPath* PathAt(const RoadNetwork::PathList& paths, int i) {
    if (i < 0 || i >= static_cast<int>(paths.size())) return nullptr;
    return paths[static_cast<std::size_t>(i)].get();
}

}  // namespace

bool RoadNetwork::IsSeaGroup(int g) const {
    return g >= 0 && g < static_cast<int>(seaGroups_.size()) && seaGroups_[static_cast<std::size_t>(g)];
}

void RoadNetwork::RemapRefs(const engine::ObjectMap& map) {
    for (auto& group : roadParents) map.Remap(group);
}

void RoadNetwork::BuildNetwork(PathList& paths, float epsilonResetBelow) {
    numberRoadRandom = kPathsPerGroupRandom;
    // With a limit of 0, an epsilon of -1 becomes 0.44 while 0.2 or 0 is kept.
    if (epsilon < epsilonResetBelow) epsilon = kDefaultEpsilon;
    if (gameObject()->childCount() == 0) {
        engine::Log::Info(kNoRoads);
        return;
    }
    CreateRandomRoads();
    roadSeaIndexMax = roadSeaIndexMin = kNoSeaIndex;
    // The caller's list may be static and still hold an earlier build, which would shift every
    // index.
    paths.clear();
    BuildPaths(paths);
    gameObject()->SetActive(false);
}

void RoadNetwork::CreateRandomRoads() {
    engine::GameObject* network = gameObject();
    // This list is taken before the roads move to their groups, since reparenting changes the
    // network's children.
    const std::vector<engine::GameObject*> authored = network->children();
    const std::size_t roads = authored.size();
    for (std::size_t k = 0; k < roads; ++k)
        roadParents.emplace_back(engine::Engine::Get().CreateObject("Road" + std::to_string(k)));
    for (std::size_t k = roads; k-- > 0;) authored[k]->SetParent(roadParents[k].get());
    for (auto& group : roadParents) {
        engine::GameObject* road = group->GetChild(0);
        for (int c = 0; c < numberRoadRandom; ++c) MakeJitteredCopy(*road, *group);
    }
    for (auto& group : roadParents) group->SetParent(network);
}

void RoadNetwork::MakeJitteredCopy(engine::GameObject& authored, engine::GameObject& group) {
    engine::GameObject* copy =
        engine::Engine::Get().Instantiate(authored, authored.position(), gameObject()->rotation());
    RoadPath* path = copy->GetComponent<RoadPath>();
    engine::GameObject* holder = path ? path->pointHolder.get() : nullptr;
    // The same test as RoadPath::ControlPointHolder, so the points jittered are the ones the path
    // will sample.
    if (!holder || holder->childCount() < 2) {
        Jitter(*copy);
    } else {
        // The copy gets a holder of its own, so that jittering cannot move points shared with the
        // authored road.
        engine::GameObject* ownHolder =
            engine::Engine::Get().Instantiate(*holder, holder->position(), holder->rotation(), copy);
        Jitter(*ownHolder);
        path->pointHolder = ownHolder;
    }
    copy->SetParent(&group);
}

// Moves every control point in the screen plane only: z stays as authored.
void RoadNetwork::Jitter(engine::GameObject& holder) const {
    for (engine::GameObject* point : holder.children()) {
        // x and y are drawn separately, so at 0.44 a point can move up to about 0.62 diagonally.
        const engine::Vector3 offset{engine::Random::Range(-epsilon, epsilon), engine::Random::Range(-epsilon, epsilon),
                                     0};
        point->SetPosition(point->position() + offset);
    }
}

void RoadNetwork::BuildPaths(PathList& paths) {
    seaGroups_.clear();
    for (auto& group : roadParents) {
        for (engine::GameObject* road : group->children()) {
            RoadPath* path = road->GetComponent<RoadPath>();
            // A road without a RoadPath still takes a slot, which keeps the index formula true for
            // the roads after it.
            paths.emplace_back(path);
            if (!path) continue;
            path->DrawPathNew();
            if (!path->isSea) continue;
            // The first sea path sets the minimum and each later one overwrites the maximum: if
            // groups 2 and 3 are sea, the result is 42 and 83.
            const int index = static_cast<int>(paths.size()) - 1;
            (roadSeaIndexMin == kNoSeaIndex ? roadSeaIndexMin : roadSeaIndexMax) = index;
        }
        const RoadPath* authored = group->GetChild(0)->GetComponent<RoadPath>();
        // One flag is pushed per group, even without a path, so that seaGroups_ lines up with
        // roadParents.
        seaGroups_.push_back(authored && authored->isSea);
    }
}

const std::vector<engine::Vector3>& RoadNetwork::PointsOf(const PathList& paths, int i) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<engine::Vector3> kEmpty;
    const RoadPath* path = PathAt(paths, i);
    return path ? path->pointMoves() : kEmpty;
}

const std::vector<float>& RoadNetwork::HeadingsOf(const PathList& paths, int i) {
    static const std::vector<float> kEmpty;
    const RoadPath* path = PathAt(paths, i);
    return path ? path->anglesZ() : kEmpty;
}

int RoadNetwork::AlarmIndexOf(const PathList& paths, int i) {
    const RoadPath* path = PathAt(paths, i);
    return path ? path->alarmIndex : kAlarmIndexOutOfRange;
}
