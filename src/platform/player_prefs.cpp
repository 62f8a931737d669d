/*
 * Static calls that forward to one process-wide settings store, which starts in memory and can be
 * swapped while running. Typed reads share one template that falls back to the caller's default.
 */
#include "platform/player_prefs.h"

#include <utility>

#include "platform/memory_settings_store.h"

namespace engine {
namespace {

// Built on first call, so use during static initialisation is fine. Returns the pointer by
// reference because Use assigns through it.
std::shared_ptr<SettingsStore>& Current() {
    static std::shared_ptr<SettingsStore> store = std::make_shared<MemorySettingsStore>();
    return store;
}

template <typename T>
T Read(const std::string& key, const T& defaultValue) {
    const auto value = Current()->Get(key);
    if (!value) return defaultValue;
    // No conversion between kinds: after SetInt("a", 3), GetFloat("a", 1.5f) gives 1.5, not 3.
    const T* typed = std::get_if<T>(&*value);
    return typed ? *typed : defaultValue;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read(key, defaultValue); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read(key, defaultValue); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Current()->Set(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Current()->Set(key, value); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Current()->Set(key, value); }

void PlayerPrefs::SetAll(const std::vector<PrefEntry>& entries) { Current()->SetAll(entries); }

// Ignores the kind, so it can be true while a typed getter still returns its default.
bool PlayerPrefs::HasKey(const std::string& key) { return Current()->Get(key).has_value(); }

void PlayerPrefs::DeleteKey(const std::string& key) { Current()->DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Current()->DeleteAll(); }

void PlayerPrefs::Use(std::shared_ptr<SettingsStore> store) {
    // No store means a fresh in-memory one, so the facade never points at nothing.
    Current() = store ? std::move(store) : std::make_shared<MemorySettingsStore>();
}

// The reference doesn't keep the store alive; fetch it again after Use.
SettingsStore& PlayerPrefs::Store() { return *Current(); }

}  // namespace engine
