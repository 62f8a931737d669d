#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace engine {

// Settings kept in memory only: the store of unit tests, and the read cache of the SQLite store.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<PrefEntry> All() const override;

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine
