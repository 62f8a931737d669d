#include "match/road_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/game_object.h"
#include "platform/log.h"

namespace {

using engine::Vector3;

constexpr int kSamplesPerControlPoint = 20;
constexpr float kAlarmDistance = 4.68f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float HeadingDegrees(const Vector3& from, const Vector3& to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}

// Headings that point straight along an axis are not trusted: the cursor standing on its sample
// also reads as 0, so these repeat the previous heading instead.
bool IsAxisHeading(float degrees) {
    return degrees == 0 || degrees == 90 || degrees == -90 || degrees == 180 || degrees == 270 || degrees == 360;
}

// Uniform Catmull-Rom spline through q at t in [0, 1]; q holds one extra point at each end.
Vector3 CatmullRom(const std::vector<Vector3>& q, float t) {
    const int n = static_cast<int>(q.size());
    const float x = static_cast<float>(n - 3) * t;
    const int k = std::min(static_cast<int>(std::floor(x)), n - 4);
    const float u = x - static_cast<float>(k);
    const Vector3& a = q[static_cast<std::size_t>(k)];
    const Vector3& b = q[static_cast<std::size_t>(k + 1)];
    const Vector3& c = q[static_cast<std::size_t>(k + 2)];
    const Vector3& d = q[static_cast<std::size_t>(k + 3)];
    return ((a * -1 + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (c - a) * u + b * 2) *
           0.5f;
}

// The control points with one point added at each end to give the spline its end tangents. A closed
// loop (first point = last point) takes them from the points on the other side of the joint.
std::vector<Vector3> ExtendedPoints(const std::vector<Vector3>& p) {
    const std::size_t m = p.size();
    std::vector<Vector3> q(m + 2);
    std::copy(p.begin(), p.end(), q.begin() + 1);
    q[0] = p[0] + (p[0] - p[1]);
    q[m + 1] = p[m - 1] + (p[m - 1] - p[m - 2]);
    if (p[0] == p[m - 1]) {
        q[0] = q[m - 1];
        q[m + 1] = q[2];
    }
    return q;
}

float PolylineLength(const std::vector<Vector3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace

engine::GameObject* RoadPath::ControlPointHolder() const {
    engine::GameObject* holder = pointHolder.get();
    return holder && holder->childCount() >= 2 ? holder : gameObject();
}

void RoadPath::DrawPathNew() {
    movePoints.clear();
    smoothPoints.clear();
    angles.clear();
    alarmIndex = 0;
    std::vector<Vector3> controlPoints;
    for (const engine::GameObject* point : ControlPointHolder()->children()) controlPoints.push_back(point->position());
    if (controlPoints.size() < 2) {
        engine::Log::Error("DrawPath \"" + gameObject()->name() + "\" has " + std::to_string(controlPoints.size()) +
                           " control points and needs at least 2; its path stays empty");
        return;
    }
    SampleCurve(controlPoints);
    Resample();
    FindAlarmIndex();
}

void RoadPath::SampleCurve(const std::vector<Vector3>& controlPoints) {
    const std::vector<Vector3> q = ExtendedPoints(controlPoints);
    const int samples = kSamplesPerControlPoint * static_cast<int>(controlPoints.size());
    movePoints.reserve(static_cast<std::size_t>(samples) + 1);
    for (int s = 0; s <= samples; ++s)
        movePoints.push_back(CatmullRom(q, static_cast<float>(s) / static_cast<float>(samples)));
}

void RoadPath::Resample() {
    const std::size_t expected =
        static_cast<std::size_t>(PolylineLength(movePoints) / smoothPointMove) + movePoints.size() + 1;
    smoothPoints.reserve(expected);
    angles.reserve(expected);
    float heading = HeadingDegrees(movePoints[0], movePoints[1]);
    smoothPoints.push_back(movePoints[0]);
    angles.push_back(heading);
    for (std::size_t s = 1; s < movePoints.size(); ++s) {
        const Vector3& from = movePoints[s - 1];
        const Vector3& to = movePoints[s];
        const Vector3 d = to - from;
        const float length = d.Magnitude();
        if (length == 0) continue;
        // Walking straight at the sample keeps the direction to it, so one heading serves every step.
        const float toward = HeadingDegrees(from, to);
        if (!IsAxisHeading(toward)) heading = toward;
        // The k-th step of the cursor lies k steps along the segment; the step that would pass the
        // sample lands on it. Placing each step directly keeps rounding from adding up.
        const float perStep = smoothPointMove / length;
        for (int k = 1; static_cast<float>(k) * smoothPointMove < length; ++k) {
            smoothPoints.push_back(from + d * (static_cast<float>(k) * perStep));
            angles.push_back(heading);
        }
        smoothPoints.push_back(to);
        angles.push_back(heading);
    }
}

void RoadPath::FindAlarmIndex() {
    const Vector3& last = smoothPoints.back();
    alarmIndex = std::max(0, static_cast<int>(smoothPoints.size()) - 2);
    while (alarmIndex > 0 &&
           Vector3::Distance2D(smoothPoints[static_cast<std::size_t>(alarmIndex)], last) < kAlarmDistance)
        --alarmIndex;
}
