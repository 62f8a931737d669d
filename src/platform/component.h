#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/bound_call.h"
#include "platform/call_key.h"
#include "platform/routine.h"

namespace engine {

class GameObject;
class Collider2D;
class ObjectMap;

// The trigger contact callbacks, as bits of a set.
enum TriggerHook : std::uint8_t {
    kTriggerEnter = 1,
    kTriggerStay = 2,
    kTriggerExit = 4,
    kEveryTriggerHook = kTriggerEnter | kTriggerStay | kTriggerExit,
};

// Counts the changes that can end a collider's liveness (a component disabled, an object
// deactivated or destroyed), so the physics can tell at a glance that none happened.
inline std::uint64_t g_livenessLosses = 0;
// Counts components enabled again: the one change that can make a collider live with no callback.
inline std::uint64_t g_enabledAgain = 0;
// Counts changes to colliders' own settings (enabled flag, shape sizes, offset). While none came,
// the physics syncs only the colliders whose objects told it of a change.
inline std::uint64_t g_colliderChanges = 0;

// A component's enabled flag, read and set as a bool; changes are counted for the physics.
class EnabledFlag {
public:
    EnabledFlag(bool on = true) : on_(on) {}
    EnabledFlag(const EnabledFlag&) = default;
    EnabledFlag& operator=(bool on) {
        if (on_ != on) {
            ++(on ? g_enabledAgain : g_livenessLosses);
            if (ofCollider_) ++g_colliderChanges;
        }
        on_ = on;
        return *this;
    }
    EnabledFlag& operator=(const EnabledFlag& other) { return *this = other.on_; }
    operator bool() const { return on_; }
    // The flag belongs to a collider: its changes count among g_colliderChanges too.
    void MarkCollider() { ofCollider_ = true; }

private:
    bool on_;
    bool ofCollider_ = false;
};

// Behaviour attached to a GameObject. Lifecycle hooks follow the engine's documented order:
// Awake when first active, OnEnable/OnDisable on every show/hide, Start once before the
// first Update, OnDestroy when the object goes at the end of the frame.
class Component {
public:
    Component() = default;
    // A copy keeps its settings, not its place in the lifecycle.
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return owner_; }
    bool isActiveAndEnabled() const;
    // The TypeIndexOf this component's dynamic type.
    std::uint32_t typeIndex() const {
        if (typeIndex_ == 0) typeIndex_ = TypeIndexOf(typeid(*this));
        return typeIndex_;
    }

    EnabledFlag enabled = true;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnMouseDown() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Whether the type has a per-frame step; the engine updates only those.
    virtual bool HasUpdate() const { return true; }
    // The trigger callbacks the type defines; the physics skips objects that define none of a kind.
    virtual std::uint8_t TriggerHooks() const { return kEveryTriggerHook; }
    // After a tree is copied: point references into the template at the copies.
    virtual void RemapRefs(const ObjectMap&) {}

    // Timed calls in game time. They survive deactivation; cancel or destroy removes them.
    template <class C>
    void Invoke(void (C::*fn)(), float delay) {
        Schedule(CallKeyOf(fn), BindCall(fn), delay, -1);
    }
    template <class C>
    void InvokeRepeating(void (C::*fn)(), float delay, float period) {
        Schedule(CallKeyOf(fn), BindCall(fn), delay, period);
    }
    template <class C>
    void CancelInvoke(void (C::*fn)()) {
        Cancel(CallKeyOf(fn));
    }
    void CancelInvoke();
    template <class C>
    bool IsInvoking(void (C::*fn)()) const {
        return Pending(CallKeyOf(fn));
    }
    // The same for a small closure (a few pointers, copied as bytes), under a CallKey::Named.
    template <class F>
    void Invoke(const CallKey& key, const F& fn, float delay) {
        Schedule(key, fn, delay, -1);
    }
    void CancelInvoke(const CallKey& key) { Cancel(key); }
    bool IsInvoking(const CallKey& key) const { return Pending(key); }

    // Step routines: the first step runs at once; deactivation or destroy of the owner stops them.
    // Refused (empty handle) while the owner is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    // A component whose Update would do nothing for a while says so, and the update pass steps
    // over it without a look until it says otherwise.
    void PauseUpdates(bool paused);

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend class TimedCalls;

    template <class C>
    BoundCall BindCall(void (C::*fn)()) {
        C* self = static_cast<C*>(this);
        return [self, fn] { (self->*fn)(); };
    }
    void Schedule(const CallKey& key, BoundCall fn, float delay, float period);
    void Cancel(const CallKey& key);
    bool Pending(const CallKey& key) const;

    // The small fields first, so that they fill the room after `enabled`.
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool startQueued_ = false;
    bool updatesPaused_ = false;
    std::uint64_t updateRank_ = 0;  // creation order among components with an Update
    std::uint32_t routinesEntry_ = 0;  // where the engine's routines keep this one's list
    mutable std::uint32_t typeIndex_ = 0;
    std::uint32_t timedCallsEntry_ = 0;  // where the engine's timed calls keep this one's list
    // Where the engine's update list had this one when last looked up: checked before it is used.
    mutable std::uint32_t updatePlace_ = 0;
    GameObject* owner_ = nullptr;
};

// Whether a component is a T, the cast asked once per dynamic type and then remembered, so that
// lookups on the frame path do not cast.
template <class T>
bool IsA(const Component& c) {
    // Every component is a Component: no cast to ask (and none a compiler would call pointless).
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        static std::vector<std::int8_t> answers;  // by type index: 1 yes, 0 no, -1 not asked yet
        const std::uint32_t type = c.typeIndex();
        if (type >= answers.size()) answers.resize(type + 1, -1);
        if (answers[type] < 0) answers[type] = dynamic_cast<const T*>(&c) != nullptr ? 1 : 0;
        return answers[type] != 0;
    }
}

// Gives a component its Clone by copy construction.
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    bool HasUpdate() const override {
        return !std::is_same_v<decltype(&Derived::Update), decltype(&Component::Update)>;
    }
    std::uint8_t TriggerHooks() const override {
        auto defines = [](bool own, TriggerHook hook) { return own ? hook : 0; };
        return static_cast<std::uint8_t>(
            defines(!std::is_same_v<decltype(&Derived::OnTriggerEnter2D), decltype(&Component::OnTriggerEnter2D)>,
                    kTriggerEnter) |
            defines(!std::is_same_v<decltype(&Derived::OnTriggerStay2D), decltype(&Component::OnTriggerStay2D)>,
                    kTriggerStay) |
            defines(!std::is_same_v<decltype(&Derived::OnTriggerExit2D), decltype(&Component::OnTriggerExit2D)>,
                    kTriggerExit));
    }
};

}  // namespace engine
