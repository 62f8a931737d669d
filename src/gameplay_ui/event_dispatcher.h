#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"

enum class EventID : int {
    None = 0,
    Coin = 1,
    Sound = 2,
    Music = 3,
    Bullet = 4,
    Disable = 5,
    BulletEnemy = 6,
    Achievement = 7,
    Dot = 8,
    Gem = 9,
    Quest = 10,
};

enum class QuestKind : int { KillEnemy = 0, WatchVideo5 = 1, NewLevel = 2, PlayGame = 3, All = 4 };

// The one argument of an event: nothing, an achievement kind or a flag.
using EventParam = std::variant<std::monostate, QuestKind, bool>;

// Process-wide publish/subscribe hub; callbacks run at once, in registration order.
class EventDispatcher : public engine::Behaviour<EventDispatcher> {
public:
    using Callback = std::function<void(const EventParam&)>;

    static engine::Ref<EventDispatcher> instance;

    void Awake() override;

    // A callback of a component: equal when receiver and operation are; skipped once the receiver is gone.
    template <class C>
    void RegisterListener(EventID id, C* receiver, void (C::*fn)(const EventParam&)) {
        Register(id, Listener{engine::Ref<engine::GameObject>(receiver->gameObject()), receiver,
                              engine::CallKeyOf(fn),
                              [receiver, fn](const EventParam& p) { (receiver->*fn)(p); }});
    }
    template <class C>
    void RemoveListener(EventID id, C* receiver, void (C::*fn)(const EventParam&)) {
        Remove(id, receiver, engine::CallKeyOf(fn));
    }
    // A free callback that lives as long as the dispatcher; identified by the given name.
    void RegisterListener(EventID id, const std::string& name, Callback callback);
    void RemoveListener(EventID id, const std::string& name);

    void PostEvent(EventID id, const EventParam& param = {});
    void ClearAllListener();
    void RegisterGamePlay(std::function<void()> callback);
    void PostEventGamePlay();

    bool HasEntry(EventID id) const { return _listeners.count(id) != 0; }

private:
    struct Listener {
        engine::Ref<engine::GameObject> receiverObject;  // empty for free callbacks
        const void* receiver;
        engine::CallKey operation;
        Callback fn;
    };
    void Register(EventID id, Listener listener);
    void Remove(EventID id, const void* receiver, const engine::CallKey& operation);

    std::map<EventID, std::vector<Listener>> _listeners;
    std::vector<std::function<void()>> _listenerGamePlay;
};
