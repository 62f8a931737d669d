#pragma once

#include <functional>
#include <optional>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

enum class Ease { Linear, OutQuad, InQuad, OutBack, InBack, InOutElastic };

// The eased share of the way at progress t in [0, 1] (out-back overshoots a little before 1;
// in-out elastic swings around the start, then around the end).
float EaseValue(Ease ease, float t);

// What a tween changes on its object.
enum class TweenProperty { Scale, Position };

// Moves one property of its object from a start to an end value over a duration, in game time or
// in real time (then it runs while the time scale is 0), and calls its completion at the end. A
// punch shakes the property around its start instead: it swings by the given amount, `vibrato`
// times a second-ish, dying down, and ends where it began.
struct TweenSpec {
    TweenProperty property = TweenProperty::Scale;
    Vector3 to;
    float duration = 0;
    Ease ease = Ease::Linear;
    bool realTime = false;
    bool punch = false;
    int vibrato = 10;
    float elasticity = 1;
    std::function<void()> onComplete;
};

// The running tweens of an object, one per property: a new tween on a property replaces the running
// one, which stops where it is without its completion.
class Tweener : public Behaviour<Tweener> {
public:
    void Update() override;

    void Play(TweenSpec request);
    bool IsPlaying(TweenProperty property) const;

private:
    struct Running {
        TweenSpec request;
        Vector3 from;
        float elapsed = 0;
    };
    static Vector3 ValueAt(const Running& r, float t);
    void Apply(TweenProperty property, const Vector3& value);
    std::optional<Running>& Slot(TweenProperty property);

    std::optional<Running> scale_;
    std::optional<Running> position_;
};

// Tweens on an object (its Tweener is added when it has none); the local scale or local position.
void TweenScale(GameObject& target, const Vector3& to, float duration, Ease ease, bool realTime = false,
                std::function<void()> onComplete = {});
void TweenMove(GameObject& target, const Vector3& to, float duration, Ease ease, bool realTime = false,
               std::function<void()> onComplete = {});
void PunchScale(GameObject& target, const Vector3& punch, float duration, int vibrato, float elasticity,
                bool realTime = false);

}  // namespace engine
