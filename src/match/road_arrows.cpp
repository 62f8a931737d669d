/*
 * Sends arrow copies down the first path of each road group, one group after another. The authored
 * object runs SendArrows and stays put; each copy runs MoveAlong, going back to the road's start
 * when it nears the end. The isCreatedNew flag separates the two roles, and child 0 of a copy is
 * the picture that is shown or hidden.
 */
#include "match/road_arrows.h"

#include <algorithm>
#include <cmath>

#include "match/enemy_roads.h"
#include "platform/engine.h"

namespace {
constexpr float kFirstArrowDelay = 0.1f;
constexpr float kArrowSpacing = 1;
constexpr float kStepWait = 0.001f;
// The picture appears once the arrow is well into the road, usually off the road's entry.
constexpr int kShowFrom = 201;
// The range is wider than a doubled step of 12 points, so at the default speed an arrow cannot
// jump over it.
constexpr int kShowUntil = 249;
}  // namespace

void RoadArrows::Start() {
    if (!isCreatedNew) StartCoroutine(SendArrows());
}

engine::Routine RoadArrows::SendArrows() {
    co_await engine::WaitForSeconds{kFirstArrowDelay};
    const EnemyRoads* network = EnemyRoads::instance.get();
    if (!network) co_return;
    const int groups = static_cast<int>(network->roadParents.size());
    const int pathsPerGroup = network->numberRoadRandom + 1;
    for (int i = 0; i < groups; ++i) {
        for (int row = 0; row < numberRowInOneRoad; ++row) {
            SendArrow(i * pathsPerGroup);
            co_await engine::WaitForSeconds{kArrowSpacing};
        }
    }
}

void RoadArrows::SendArrow(int path) {
    engine::GameObject* self = gameObject();
    engine::GameObject* arrow = engine::Object::Instantiate(*self, self->position(), 0, self->parent());
    if (obj_RoadArrows) engine::Object::Instantiate(*obj_RoadArrows, arrow->position(), 0, arrow);
    auto* mover = arrow->GetComponent<RoadArrows>();
    // Must be set before the copy's Start runs, or the copy would send arrows of its own.
    mover->isCreatedNew = true;
    mover->StartCoroutine(mover->MoveAlong(path));
}

engine::Routine RoadArrows::MoveAlong(int path) {
    const auto& points = EnemyRoads::GetPointOnRoad(path);
    const auto& headings = EnemyRoads::GetRotateZ(path);
    const int count = static_cast<int>(points.size());
    for (int j = 0; j < count;) {
        gameObject()->SetPosition(points[static_cast<std::size_t>(j)]);
        TurnToward(headings[static_cast<std::size_t>(j)] - 90);
        // With speedMove 6 and 1000 points the arrow hides and restarts from index 988 on; a
        // doubled step of 12 from 987 reaches 999 at most, so j stays in range.
        if (j >= count - 2 * speedMove) {
            ShowPicture(false);
            j = 0;
        } else if (j >= kShowFrom && j <= kShowUntil) {
            ShowPicture(true);
        }
        co_await engine::WaitForSeconds{kStepWait};
        j += engine::Time::timeScale() != 1 ? 2 * speedMove : speedMove;
    }
}

// Turns along the shorter way round, as a spherical blend of two turns about the screen normal does.
void RoadArrows::TurnToward(float degrees) {
    engine::GameObject* self = gameObject();
    // At speedRotation 8 a 0.02 s frame closes 16% of the gap; the clamp stops a frame longer than
    // 0.125 s from overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * speedRotation, 0.0f, 1.0f);
    const float current = self->rotation();
    self->SetRotation(current + engine::RemainderOfTurn(degrees - current) * t);
}

void RoadArrows::ShowPicture(bool shown) {
    if (engine::GameObject* picture = gameObject()->GetChild(0)) picture->SetActive(shown);
}
