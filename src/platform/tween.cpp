/*
 * Animates an object's local scale and position, one tween at a time for each. The free functions
 * fill a TweenSpec and hand it to the object's Tweener, where Play records the start value and
 * Update adds the frame's time, applies ValueAt and finishes the tween once its progress reaches
 * 1.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kPi = 3.14159265358979f;

Tweener& TweenerOf(GameObject& target) {
    auto* t = target.GetComponent<Tweener>();
    return t ? *t : *target.AddComponent<Tweener>();
}

// The halves meet at 0.5: the sine's argument there is -pi/2, so both formulas give 0.5. The ends
// return early because the formulas are slightly off 0 and 1 there.
float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    const float swing = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
    if (t < 0.5f) return -std::exp2(20 * t - 10) * swing / 2;
    return std::exp2(-20 * t + 10) * swing / 2 + 1;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InQuad: return t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::InOutElastic: return InOutElastic(t);
    }
    return t;
}

Vector3 Tweener::ValueAt(const Running& r, float t) {
    if (!r.request.punch) return Vector3::Lerp(r.from, r.request.to, EaseValue(r.request.ease, t));
    if (t >= 1) return r.from;
    // A damped swing: `vibrato` half-waves over the duration, shrinking to nothing at the end, and
    // weaker on the far side the lower the elasticity.
    const float wave = std::sin(t * kPi * static_cast<float>(std::max(1, r.request.vibrato)));
    // With vibrato 2 and elasticity 0.5, a quarter of the way gives 0.75 of the punch, and three
    // quarters gives -0.125 of it.
    const float side = wave < 0 ? std::clamp(r.request.elasticity, 0.0f, 1.0f) : 1.0f;
    return r.from + r.request.to * (wave * side * (1 - t));
}

std::optional<Tweener::Running>& Tweener::Slot(TweenProperty property) {
    return property == TweenProperty::Scale ? scale_ : position_;
}

void Tweener::Apply(TweenProperty property, const Vector3& value) {
    if (property == TweenProperty::Scale)
        gameObject()->SetLocalScale(value);
    else
        gameObject()->SetLocalPosition(value);
}

void Tweener::Play(TweenSpec request) {
    auto& slot = Slot(request.property);
    // A punch that replaces a punch starts from the rest value, not from a swing.
    const bool restart = slot && slot->request.punch && request.punch;
    const GameObject& o = *gameObject();
    const Vector3 now = request.property == TweenProperty::Scale ? o.localScale() : o.localPosition();
    slot = Running{std::move(request), restart ? slot->from : now, 0};
    // Finishing here also keeps Update from dividing by a zero duration. A punch of no duration
    // just applies its rest value.
    if (slot->request.duration <= 0) {
        auto done = std::move(slot->request.onComplete);
        Apply(slot->request.property, ValueAt(*slot, 1));
        slot.reset();
        if (done) done();
    }
}

bool Tweener::IsPlaying(TweenProperty property) const {
    return property == TweenProperty::Scale ? scale_.has_value() : position_.has_value();
}

void Tweener::Update() {
    // Scale goes first, so a position tween started by a scale's completion already advances in
    // this same pass.
    for (auto property : {TweenProperty::Scale, TweenProperty::Position}) {
        auto& slot = Slot(property);
        if (!slot) continue;
        slot->elapsed += slot->request.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        const float t = slot->elapsed / slot->request.duration;
        Apply(property, ValueAt(*slot, t));
        if (t < 1) continue;
        auto done = std::move(slot->request.onComplete);
        // Emptied before the callback runs, so that a tween the callback starts on the same
        // property is not wiped out.
        slot.reset();
        if (done) done();
    }
}

void TweenScale(GameObject& target, const Vector3& to, float duration, Ease ease, bool realTime,
                std::function<void()> onComplete) {
    // The spec is filled by position, so it depends on TweenSpec's field order. The false, 0 and 1
    // are punch, vibrato and elasticity; ValueAt reads the last two only for a punch.
    TweenerOf(target).Play({TweenProperty::Scale, to, duration, ease, realTime, false, 0, 1, std::move(onComplete)});
}

void TweenMove(GameObject& target, const Vector3& to, float duration, Ease ease, bool realTime,
               std::function<void()> onComplete) {
    TweenerOf(target).Play({TweenProperty::Position, to, duration, ease, realTime, false, 0, 1, std::move(onComplete)});
}

void PunchScale(GameObject& target, const Vector3& punch, float duration, int vibrato, float elasticity, bool realTime) {
    TweenerOf(target).Play({TweenProperty::Scale, punch, duration, Ease::Linear, realTime, true, vibrato, elasticity, {}});
}

}  // namespace engine
