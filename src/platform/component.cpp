/*
 * Passes a component's timed calls, step routines and update pauses on to the current engine,
 * keyed by the component's address.
 */
#include "platform/component.h"

#include "platform/engine.h"

namespace engine {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const { return enabled && owner_ && owner_->activeInHierarchy(); }

void Component::Schedule(const CallKey& key, BoundCall fn, float delay, float period) {
    Engine& e = Engine::Get();
    // The delay counts from the current game time; a period of zero or less becomes -1, as for a
    // single call.
    e.timers().Schedule(this, owner_->id(), key, fn, e.gameTime() + SecondsOf(delay),
                        period > 0 ? SecondsOf(period) : -1);
}

void Component::Cancel(const CallKey& key) { Engine::Get().timers().Cancel(this, key); }

void Component::CancelInvoke() { Engine::Get().timers().CancelAll(this); }

bool Component::Pending(const CallKey& key) const { return Engine::Get().timers().Pending(this, key); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // A destroyed owner can still be active in the hierarchy until the purge, hence the separate
    // test.
    if (!owner_ || !owner_->activeInHierarchy() || owner_->isDestroyed()) return {};
    return {Engine::Get().routines().Start(this, owner_->id(), std::move(routine))};
}

void Component::StopCoroutine(RoutineHandle& handle) {
    if (handle) Engine::Get().routines().Stop(handle.id);
    handle = {};
}

void Component::PauseUpdates(bool paused) {
    if (updatesPaused_ == paused) return;
    updatesPaused_ = paused;
    // The engine keeps this answer in its update list, so a change must be written through.
    if (owner_) Engine::Get().RefreshUpdateStep(*this);
}

void Component::StopAllCoroutines() { Engine::Get().routines().StopOwnedBy(this); }

}  // namespace engine
