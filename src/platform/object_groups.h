#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/game_object.h"

namespace engine {

// Objects grouped by a key (a name, a tag), so a lookup reads one group instead of every object.
// A group is unordered: adding and taking out cost the same however large it is, each object's
// place in its group being kept by its slot number.
template <class Key>
class ObjectGroups {
public:
    void Add(const Key& key, GameObject* object) {
        const std::uint32_t slot = object->id().index;
        std::vector<GameObject*>& group = groups_[key];
        if (slot >= places_.size()) places_.resize(slot + 1);
        places_[slot] = static_cast<std::uint32_t>(group.size());
        group.push_back(object);
    }

    // Takes out an object added under this key.
    void Remove(const Key& key, const GameObject* object) {
        const auto it = groups_.find(key);
        std::vector<GameObject*>& group = it->second;
        const std::uint32_t place = places_[object->id().index];
        GameObject* moved = group.back();
        group[place] = moved;
        places_[moved->id().index] = place;
        group.pop_back();
        if (group.empty()) groups_.erase(it);
    }

    // The objects with this key, in no particular order; none for an unknown key.
    const std::vector<GameObject*>& Find(const Key& key) const {
        static const std::vector<GameObject*> none;
        const auto it = groups_.find(key);
        return it == groups_.end() ? none : it->second;
    }

private:
    std::unordered_map<Key, std::vector<GameObject*>> groups_;
    std::vector<std::uint32_t> places_;  // by slot number
};

}  // namespace engine
