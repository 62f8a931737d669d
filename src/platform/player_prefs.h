#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace engine {

// The game's view of the settings store: typed reads with per-call defaults.
// A value stored with another kind reads as the default, like a missing key.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // Several values in one write: all of them are saved or none.
    static void SetAll(const std::vector<PrefEntry>& entries);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // The store behind the facade; an in-memory store until one is set.
    static void Use(std::shared_ptr<SettingsStore> store);
    static SettingsStore& Store();
};

}  // namespace engine
