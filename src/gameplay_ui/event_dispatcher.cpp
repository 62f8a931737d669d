/*
 * Keeps a chain of listeners for each event and calls them directly from PostEvent, so a post
 * returns after its callbacks have run. Gameplay callbacks live in a separate list without ids or
 * removal.
 */
#include "gameplay_ui/event_dispatcher.h"

#include "platform/single_instance.h"

engine::Ref<EventDispatcher> EventDispatcher::instance;

void EventDispatcher::Awake() { engine::KeepSingleInstance(this, instance); }

void EventDispatcher::Register(EventID id, Listener listener) { _listeners[id].push_back(std::move(listener)); }

void EventDispatcher::RegisterListener(EventID id, const std::string& name, Callback callback) {
    Register(id, Listener{{}, nullptr, engine::CallKey::Named(name), std::move(callback)});
}

void EventDispatcher::Remove(EventID id, const void* receiver, const engine::CallKey& operation) {
    auto it = _listeners.find(id);
    if (it == _listeners.end()) return;
    auto& chain = it->second;
    // Searches from the end, so of several equal registrations the latest goes first, one per
    // call.
    for (auto l = chain.rbegin(); l != chain.rend(); ++l) {
        if (l->receiver == receiver && l->operation == operation) {
            // A reverse iterator's base lies one element past it, hence the step with std::next
            // before erasing.
            chain.erase(std::next(l).base());
            return;
        }
    }
}

void EventDispatcher::RemoveListener(EventID id, const std::string& name) {
    Remove(id, nullptr, engine::CallKey::Named(name));
}

void EventDispatcher::PostEvent(EventID id, const EventParam& param) {
    auto it = _listeners.find(id);
    if (it == _listeners.end()) return;
    // Remove can leave an empty chain, and HasEntry stays true until a post drops it here.
    if (it->second.empty()) {
        _listeners.erase(it);
        return;
    }
    // A copy: a callback may register more listeners while the chain runs.
    const std::vector<Listener> chain = it->second;
    for (const auto& l : chain) {
        if (l.receiver && !l.receiverObject) continue;
        l.fn(param);
    }
}

// Leaves the gameplay callbacks registered.
void EventDispatcher::ClearAllListener() { _listeners.clear(); }

void EventDispatcher::RegisterGamePlay(std::function<void()> callback) { _listenerGamePlay.push_back(std::move(callback)); }

void EventDispatcher::PostEventGamePlay() {
    for (const auto& cb : _listenerGamePlay) cb();
}
