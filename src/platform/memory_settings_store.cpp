/*
 * Holds settings in a sorted map, so All lists them in key order and they vanish with the object.
 */
#include "platform/memory_settings_store.h"

namespace engine {

// The result is a copy that later changes to the store do not touch; nullopt means the key is
// absent.
std::optional<PrefValue> MemorySettingsStore::Get(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemorySettingsStore::Set(const std::string& key, const PrefValue& value) { values_[key] = value; }

void MemorySettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemorySettingsStore::DeleteAll() { values_.clear(); }

std::vector<PrefEntry> MemorySettingsStore::All() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

}  // namespace engine
