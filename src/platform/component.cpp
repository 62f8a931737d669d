#include "platform/component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/engine.h"

namespace engine {

std::string CallKeyOf(const std::type_info& type, const void* memberPointer, std::size_t size) {
    std::string key(type.name());
    key.push_back('#');
    key.append(static_cast<const char*>(memberPointer), size);
    return key;
}

std::uint32_t TypeIndexOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> indices;
    const auto [it, added] = indices.try_emplace(type, static_cast<std::uint32_t>(indices.size() + 1));
    return it->second;
}

Component::~Component() = default;

bool Component::isActiveAndEnabled() const { return enabled && owner_ && owner_->activeInHierarchy(); }

void Component::Schedule(std::string key, std::function<void()> fn, float delay, float period) {
    Engine& e = Engine::Get();
    e.timers().Schedule(this, owner_->id(), std::move(key), std::move(fn), e.gameTime() + SecondsOf(delay),
                        period > 0 ? SecondsOf(period) : -1);
}

void Component::Cancel(const std::string& key) { Engine::Get().timers().Cancel(this, key); }

void Component::CancelInvoke() { Engine::Get().timers().CancelAll(this); }

bool Component::Pending(const std::string& key) const { return Engine::Get().timers().Pending(this, key); }

RoutineHandle Component::StartCoroutine(Routine routine) {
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
    if (owner_) Engine::Get().RefreshUpdateStep(*this);
}

void Component::StopAllCoroutines() { Engine::Get().routines().StopOwnedBy(this); }

}  // namespace engine
