/*
 * Plays one clip at a time on its object, started by Play directly or by a parameter reaching a
 * transition's value. Update passes the frame's time to Advance, which poses the object, fires the
 * events passed and then loops or ends the clip. Events may call back into the animator, so
 * Advance works on copies and settles its own state before the end event.
 */
#include "platform/clip_animator.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace engine {

namespace {

// Needs at least one key, in time order; outside their range the first or last value holds.
// Between keys at 1 and 3, time 1.5 is a quarter of the way.
Vector3 Sample(const std::vector<AnimationKey>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        const float span = b.time - a.time;
        return span <= 0 ? b.value : Vector3::Lerp(a.value, b.value, (t - a.time) / span);
    }
    return keys.back().value;
}

}  // namespace

void ClipAnimator::SetBool(const std::string& name, bool value) { SetInteger(name, value ? 1 : 0); }
bool ClipAnimator::GetBool(const std::string& name) const { return GetInteger(name) != 0; }

void ClipAnimator::SetInteger(const std::string& name, int value) {
    parameters_[name] = value;
    CheckTransitions();
}

int ClipAnimator::GetInteger(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : it->second;
}

const AnimationClip* ClipAnimator::Find(const std::string& name) const {
    auto it = std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == name; });
    return it == clips.end() ? nullptr : &*it;
}

// applied_ remembers a match already acted on, so setting the same value again does not restart
// the clip; leaving the value forgets it, and coming back fires again. When several match at once,
// the last one played wins.
void ClipAnimator::CheckTransitions() {
    for (const ClipTransition& t : transitions) {
        const int value = GetInteger(t.parameter);
        const std::string key = t.parameter + "/" + t.clip;
        const bool matches = value == t.value;
        auto it = applied_.find(key);
        const bool fired = it != applied_.end() && it->second == value;
        if (!matches) {
            applied_.erase(key);
            continue;
        }
        if (fired) continue;
        applied_[key] = value;
        Play(t.clip);
    }
}

void ClipAnimator::Play(const std::string& clip) {
    // A name not in the list therefore leaves nothing playing.
    current_.reset();
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clip) current_ = i;
    time_ = 0;
    started_ = false;
}

std::string ClipAnimator::playing() const { return current_ ? clips[*current_].name : std::string(); }

void ClipAnimator::Update() { Advance(updateInRealTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ClipAnimator::FireEvent(const std::string& operation) {
    if (operation.empty()) return;
    for (const auto& c : gameObject()->components())
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c.get())) receiver->ReceiveAnimationEvent(operation);
}

void ClipAnimator::Pose(const AnimationClip& clip, float t) {
    if (!clip.positionKeys.empty()) gameObject()->SetLocalPosition(Sample(clip.positionKeys, t));
    if (!clip.scaleKeys.empty()) gameObject()->SetLocalScale(Sample(clip.scaleKeys, t));
}

void ClipAnimator::Advance(float seconds) {
    if (!current_) return;
    // Copies: an event may play another clip or change the list.
    const AnimationClip clip = clips[*current_];
    const std::size_t playingIndex = *current_;
    // Starting from -1 lets an event at time 0 pass the strict test below; later steps begin just
    // after the previous end, so no event fires twice in one pass.
    const float from = started_ ? time_ : -1;
    started_ = true;
    // Stopping at the clip's length makes a long frame still reach the last pose and the events at
    // the end.
    const float to = std::min(time_ + std::max(seconds, 0.0f), clip.length);
    time_ = to;
    Pose(clip, to);
    std::vector<AnimationEvent> due;
    for (const AnimationEvent& e : clip.events)
        if (e.time > from && e.time <= to) due.push_back(e);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    for (const AnimationEvent& e : due) {
        FireEvent(e.operation);
        if (current_ != playingIndex || time_ != to) return;  // an event started another clip
    }
    if (to < clip.length) return;
    if (clip.loop) {
        // Time beyond the end is dropped: at 0.9 of a clip of length 1, a step of 0.3 poses at 1
        // and the next pass begins at 0.
        time_ = 0;
        started_ = false;
    } else {
        // Cleared before the end event, so a clip which that event starts is not wiped out.
        current_.reset();
    }
    FireEvent(clip.endEvent);
}

}  // namespace engine
