/*
 * Sends one object along a randomly drawn enemy road and hides it at the end. Start hands
 * speedMove to SetSpeed, which swaps the running Travel for a new one with its own road and wait.
 * Travel reads the path only after that wait and places the object through StepAlongPath.
 */
#include "match/road_decoration.h"

#include <algorithm>

#include "match/enemy_roads.h"
#include "match/moving_land.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace {

constexpr float kSlowest = 0.01f;
constexpr float kNextFrame = 0.001f;

int RoadCount() {
    const EnemyRoads* roads = EnemyRoads::instance.get();
    return roads ? roads->gameObject()->childCount() : 0;
}

}  // namespace

void RoadDecoration::Start() { SetSpeed(speedMove); }

void RoadDecoration::SetSpeed(float speed) {
    if (speed >= kSlowest && speed != speedOld) {
        StopCoroutine(moveRoutine);
        // Road k's own paths: group k begins at path k x 21.
        const int road = engine::Random::Range(0, RoadCount());
        moveRoutine = StartCoroutine(Travel(road * (RoadNetwork::kPathsPerGroupRandom + 1), speed));
    } else if (speed < kSlowest) {
        StopCoroutine(moveRoutine);
    }
    speedOld = speed;
}

engine::Routine RoadDecoration::Travel(int path, float speed) {
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, kLongestWait)};
    const auto& points = EnemyRoads::GetPointOnRoad(path);
    const auto& headings = EnemyRoads::GetRotateZ(path);
    const int count = static_cast<int>(std::min(points.size(), headings.size()));
    // Speed 2.7 moves two points per step, speed 0.5 one point every 0.02 s.
    const int stride = speed >= 1 ? static_cast<int>(speed) : 1;
    const float wait = speed >= 1 ? kNextFrame : 0.01f / speed;
    for (int i = 0; i < count; i += stride) {
        const auto at = static_cast<std::size_t>(i);
        StepAlongPath(*gameObject(), points[at], headings[at], engine::Time::deltaTime() * speedRotate);
        co_await engine::WaitForSeconds{wait};
    }
    // An empty path also ends here, hiding the object after the wait without moving it; a stop
    // through SetSpeed leaves it active.
    gameObject()->SetActive(false);
}
