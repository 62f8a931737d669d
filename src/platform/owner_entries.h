#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// What an engine list keeps per component, found at once through the entry number the component
// keeps for that list. Entry 0 stands for none. An entry is left only once its lists are empty, so
// a reused one keeps their room and starts empty.
template <class Lists>
class OwnerEntries {
public:
    // The owner's entry, or 0; `kept` is the number the owner keeps for this list.
    std::uint32_t Find(const Component* owner, std::uint32_t kept) const {
        return kept < owners_.size() && owners_[kept].component == owner ? kept : 0;
    }

    // The owner's entry, made when it has none, and noted in `kept`.
    std::uint32_t Enter(const Component* owner, std::uint32_t& kept) {
        if (const std::uint32_t entry = Find(owner, kept)) return entry;
        std::uint32_t entry;
        if (free_.empty()) {
            entry = static_cast<std::uint32_t>(owners_.size());
            owners_.emplace_back();
        } else {
            entry = free_.back();
            free_.pop_back();
        }
        owners_[entry].component = owner;
        kept = entry;
        return entry;
    }

    void Leave(std::uint32_t entry) {
        owners_[entry].component = nullptr;
        free_.push_back(entry);
    }

    Lists& operator[](std::uint32_t entry) { return owners_[entry].lists; }
    const Lists& operator[](std::uint32_t entry) const { return owners_[entry].lists; }

    void Clear() {
        owners_.resize(1);
        free_.clear();
    }

private:
    struct Owner {
        const Component* component = nullptr;
        Lists lists;
    };
    std::vector<Owner> owners_ = std::vector<Owner>(1);
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
