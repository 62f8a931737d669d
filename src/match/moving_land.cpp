/*
 * Drives one game object in one of three ways, chosen at start: travelling to and fro along a
 * path, spinning, or rocking. Each way is an endless coroutine that moves the object a little and
 * then waits. SetSpeed replaces the travel routine, whose passes place the piece through
 * StepAlongPath, while the two turning routines refresh the shadows before each turn.
 */
#include "match/moving_land.h"

#include <algorithm>
#include <cmath>

#include "match/land_roads.h"
#include "match/road_network.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace {

constexpr int kPathsPerGroup = RoadNetwork::kPathsPerGroupRandom + 1;
constexpr float kStepSeconds = 0.001f;  // resumes at the next frame while the game runs

// The travel's step: points per step and the wait after each.
struct Stride {
    int points;
    float wait;
};

// Speed 0.5 gives one point every 0.02 s; speed 2.7 is cut to two points. The division needs a
// speed above 0, which SetSpeed's lower bound ensures.
Stride StrideOf(float speed) { return speed <= 1 ? Stride{1, 0.01f / speed} : Stride{static_cast<int>(speed), 0}; }

engine::WaitForSeconds StepWait(float seconds) { return {seconds > 0 ? seconds : kStepSeconds}; }

float Angle360(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

}  // namespace

void StepAlongPath(engine::GameObject& piece, const engine::Vector3& point, float heading, float turnFactor) {
    piece.SetPosition({point.x, point.y, piece.position().z});
    const float now = piece.localRotation();
    // Adding 540 keeps the outer fmod's input positive, so the result lies in [-180, 180): turning
    // from 10 to 350 gives 340, then 880, 160 and at last -20.
    const float shortest = std::fmod(std::fmod(heading - now, 360.0f) + 540.0f, 360.0f) - 180.0f;
    piece.SetLocalRotation(now + shortest * std::clamp(turnFactor, 0.0f, 1.0f));
}

void MovingLand::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(rotateLand.shadowPlace1);
    map.Remap(rotateLand.shadowPlace2);
    map.Remap(rotateLand.shadow1);
    map.Remap(rotateLand.shadow2);
}

void MovingLand::Start() {
    if (isMove) {
        SetSpeed(speedMove);
    } else if (rotateLand.angleMax == 0) {
        StartCoroutine(Spin());
    } else {
        StartCoroutine(Rock());
    }
}

void MovingLand::SetSpeed(float speed) {
    if (speed >= kSlowest && speed != speedOld) {
        StopCoroutine(moveRoutine);
        const int first = roadIndex * kPathsPerGroup;
        moveRoutine = StartCoroutine(Travel(engine::Random::Range(first, first + kPathsPerGroup), speed));
    } else if (speed < kSlowest) {
        StopCoroutine(moveRoutine);
    }
    // A stop is recorded too, so asking for the earlier speed afterwards counts as a change and
    // starts a new run.
    speedOld = speed;
}

engine::Routine MovingLand::Travel(int path, float speed) {
    co_await engine::WaitForSeconds{kEndWait};
    for (;;) {
        co_await PassOver(path, speed, true);
        co_await engine::WaitForSeconds{kEndWait};
        co_await PassOver(path, speed, false);
        co_await engine::WaitForSeconds{kEndWait};
    }
}

// Forward from point 0; backward from the last point down to point 1.
engine::Routine MovingLand::PassOver(int path, float speed, bool forward) {
    const auto& points = LandRoads::GetPointOnRoad(path);
    const auto& headings = LandRoads::GetRotateZ(path);
    const Stride stride = StrideOf(speed);
    const int count = static_cast<int>(std::min(points.size(), headings.size()));
    // With 11 points and a stride of 3, forward visits 0, 3, 6, 9 and backward 10, 7, 4, 1. Empty
    // lists run no step either way.
    for (int i = forward ? 0 : count - 1; forward ? i < count : i > 0; i += forward ? stride.points : -stride.points) {
        const auto at = static_cast<std::size_t>(i);
        StepAlongPath(*gameObject(), points[at], headings[at], engine::Time::deltaTime() * speedRotate);
        co_await StepWait(stride.wait);
    }
}

engine::Routine MovingLand::Spin() {
    float rate = 0, direction = 1, elapsed = 0, reversal = 0;
    co_await engine::WaitForSeconds{rotateLand.timeWaitVelocity0};
    reversal += rotateLand.timeWaitVelocityMax;
    for (;;) {
        PlaceShadows();
        const float dt = engine::Time::deltaTime();
        // Only the steps' frame times are added, so the pauses near zero rate do not use up the
        // time to the next reversal.
        elapsed += dt;
        if (rate > rotateLand.rotateVelocityMax) {
            if (elapsed > reversal) {
                reversal += rotateLand.timeWaitVelocityMax;
                direction = -1;
                rate -= speedRotate * dt;
            }
        } else if (rate < rotateLand.rotateVelocityMin) {
            if (elapsed > reversal) {
                reversal += rotateLand.timeWaitVelocityMax;
                direction = 1;
                rate += speedRotate * dt;
            }
        } else {
            rate += direction * speedRotate * dt;
        }
        // At speedRotate 2 and a 0.02 s frame, a rate within 0.04 of zero on either side pauses
        // the spin.
        if (std::fabs(rate) <= speedRotate * dt) co_await engine::WaitForSeconds{rotateLand.timeWaitVelocity0};
        gameObject()->SetLocalRotation(gameObject()->localRotation() + rate * engine::Time::timeScale());
        co_await engine::WaitForSeconds{kStepSeconds};
    }
}

engine::Routine MovingLand::Rock() {
    float direction = 1;
    const float rate = rotateLand.speedRotate;
    // Angle360 turns an angle just under 0 into nearly 360, which would read as past angleMax and
    // drive the piece on downward. The floor of two steps turns it earlier at normal time scale:
    // with rate 0.01 and angleMin 0, below 0.02.
    const float lowest = std::max(rotateLand.angleMin, 2 * rate);
    co_await engine::WaitForSeconds{rotateLand.timeWaitVelocity0};
    for (;;) {
        PlaceShadows();
        const float angle = Angle360(gameObject()->localRotation());
        if (angle > rotateLand.angleMax) {
            direction = -1;
            co_await engine::WaitForSeconds{rotateLand.timeWaitVelocity0};
        } else if (angle < lowest) {
            direction = 1;
            co_await engine::WaitForSeconds{rotateLand.timeWaitVelocity0};
        }
        gameObject()->SetLocalRotation(gameObject()->localRotation() + direction * rate * engine::Time::timeScale());
        co_await engine::WaitForSeconds{kStepSeconds};
    }
}

void MovingLand::PlaceShadows() {
    // Only the position is copied, so a shadow keeps its own rotation while the land turns.
    if (rotateLand.shadow1 && rotateLand.shadowPlace1) rotateLand.shadow1->SetPosition(rotateLand.shadowPlace1->position());
    if (rotateLand.shadow2 && rotateLand.shadowPlace2) rotateLand.shadow2->SetPosition(rotateLand.shadowPlace2->position());
}
