#pragma once

#include <string>
#include <vector>

#include "platform/settings_store.h"

// The kinds a settings value can have; their names are the ones the settings file uses.
enum class PrefKind { Int, Float, String };

const char* PrefKindName(PrefKind kind);
PrefKind PrefKindOf(const engine::PrefValue& value);

// One key, or family of keys, that the game keeps in the settings store.
// In a pattern "{a..b}" stands for a whole number from a to b, "{*}" for any non-empty text.
struct PrefKey {
    std::string pattern;
    engine::PrefValue defaultValue;
};

// Every settings key of the game, with the kind and default of its value.
class PrefKeys {
public:
    static const std::vector<PrefKey>& All();
    // The entry `key` belongs to, or nullptr for a key the game does not use.
    static const PrefKey* Find(const std::string& key);
};
