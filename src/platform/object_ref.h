#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>

#include "platform/game_object.h"

namespace engine {

namespace detail {
// The current engine's object serials by slot (0 for a free slot), published by the engine so that
// a liveness check is a load.
struct LiveSerials {
    const std::uint64_t* serials = nullptr;
    std::size_t size = 0;
};
inline LiveSerials g_liveSerials;
}  // namespace detail

// True while the object with this id exists in the current engine.
inline bool IsAlive(ObjectId id) {
    const detail::LiveSerials& live = detail::g_liveSerials;
    return id.serial != 0 && id.index < live.size && live.serials[id.index] == id.serial;
}

// A reference to an object or a component that reads as none once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }

    T* get() const { return ptr_ && IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        id_ = p ? ObjectOf(p)->id() : ObjectId{};
    }
    // The pointer as stored, alive or not: for remapping template references only.
    T* raw() const { return ptr_; }

private:
    static GameObject* ObjectOf(T* p) {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return p;
        } else {
            return p->gameObject();
        }
    }
    T* ptr_ = nullptr;
    ObjectId id_;
};

// Template objects and components to their copies, for one Instantiate call.
class ObjectMap {
public:
    void Add(const GameObject* from, GameObject* to) { objects_[from] = to; }
    void Add(const Component* from, Component* to) { components_[from] = to; }

    // References to things outside the copied tree stay as they are.
    template <class T>
    void Remap(Ref<T>& ref) const {
        T* p = ref.raw();
        if (!p) return;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            auto it = objects_.find(p);
            if (it != objects_.end()) ref.Reset(static_cast<T*>(it->second));
        } else {
            auto it = components_.find(p);
            if (it != components_.end()) ref.Reset(static_cast<T*>(it->second));
        }
    }

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
