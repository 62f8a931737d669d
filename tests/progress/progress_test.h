/*
 * Gives progress tests a common fixture that puts an in-memory store behind PlayerPrefs and resets
 * the static game values around each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_state.h"

// A fresh in-memory store and the game-wide values at their start values.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Use(store);
        GameData::levelGcoin = 1;
        GameData::xGcoin = 1;
        GameState::friends.clear();
        GameState::actionSetTarget = nullptr;
        GameState::userSprite = nullptr;
    }
    void TearDown() override {
        engine::PlayerPrefs::Use(nullptr);
        GameData::levelGcoin = 1;
        GameState::friends.clear();
        GameState::actionSetTarget = nullptr;
    }

    // Reads the store directly, so a test can check the exact key and value that the code under
    // test wrote.
    std::optional<engine::PrefValue> Stored(const std::string& key) const { return store->Get(key); }

    // GoogleTest builds a new fixture for each test, so every test starts with an empty store.
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
};
