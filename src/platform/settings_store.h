#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One stored value: the kind is part of the value, as in the prefs table.
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

// Per-key persistent ints, floats and strings. Every write is durable before it returns, unless
// UnsavedReason() says why values are held in memory.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const PrefValue& value) = 0;
    // Several values at once: a store that saves to disk saves all of them or none.
    virtual void SetAll(const std::vector<PrefEntry>& entries) {
        for (const PrefEntry& entry : entries) Set(entry.key, entry.value);
    }
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every entry, sorted by key.
    virtual std::vector<PrefEntry> All() const = 0;
    // Messages for the player about the store (a file set aside, a write refused), each handed out once.
    virtual std::vector<std::string> TakeNotices() { return {}; }
    // Why written values are held in memory only ("disk full"); empty when everything is saved.
    virtual std::string UnsavedReason() const { return {}; }
};

}  // namespace engine
