#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

// A component that answers animation events: the clip calls an operation of the object by name.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Whether this component has an operation of that name (and ran it).
    virtual bool ReceiveAnimationEvent(const std::string& operation) = 0;
};

struct AnimationKey {
    float time = 0;
    Vector3 value;
};

struct AnimationEvent {
    float time = 0;
    std::string operation;
};

// A named clip: a length, key frames of the object's local position and scale (straight lines
// between keys, held before the first and after the last), events at given times, and an event at
// the end. A clip that loops starts again at its end and fires its events again each round.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationKey> positionKeys;
    std::vector<AnimationKey> scaleKeys;
    std::vector<AnimationEvent> events;
    std::string endEvent;
};

// Picks a clip when a bool or int parameter takes a value.
struct ClipTransition {
    std::string parameter;
    int value = 1;  // a bool parameter counts as 1 when set
    std::string clip;
};

// Plays named clips on its object, chosen by bool and int parameters. Time is the game's, or the
// real clock with updateInRealTime. An event at time t fires once, when the clip's time passes t
// (also when one frame jumps past several: then in time order); the end event fires once the clip's
// time reaches its length. Events go to every component of the object that receives them.
class ClipAnimator : public Behaviour<ClipAnimator> {
public:
    std::vector<AnimationClip> clips;
    std::vector<ClipTransition> transitions;
    bool updateInRealTime = false;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Starts a clip from its beginning; an unknown name stops playing.
    void Play(const std::string& clip);
    // The clip playing, empty when none (a clip that ended without looping is no longer playing).
    std::string playing() const;
    float clipTime() const { return time_; }

    void Update() override;
    // Advances the playing clip by this many seconds (what Update does with the frame time).
    void Advance(float seconds);

private:
    void CheckTransitions();
    void FireEvent(const std::string& operation);
    void Pose(const AnimationClip& clip, float t);
    const AnimationClip* Find(const std::string& name) const;

    std::map<std::string, int> parameters_;
    std::map<std::string, int> applied_;  // the parameter value each transition last fired for
    std::optional<std::size_t> current_;
    float time_ = 0;
    bool started_ = false;  // the clip's time-0 events have fired
};

}  // namespace engine
