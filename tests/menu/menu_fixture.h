/*
 * Gives the menu tests a clean start and short ways to read the board. Set-up makes an empty store
 * and resets the run-wide values; a test then writes its save, calls Start, and steers the run it
 * gets back. The board helpers go through MapBoard::instance, so they need a menu that has been
 * loaded.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bots/menu_run.h"
#include "gameplay_ui/mission_line.h"
#include "menu/map_board.h"
#include "menu/menu_controller.h"
#include "platform/drawing_components.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/ray_collider.h"
#include "progress/game_data.h"
#include "scenes/content_dir.h"

// A run of the game into the menu on a store of the test's making, with the run-wide values the
// menu keeps between visits as a fresh process has them.
class MenuFixture : public ::testing::Test {
protected:
    // The values below are statics that outlive a test, so a fixture that overrides this must call
    // it before its own changes.
    void SetUp() override {
        store_ = std::make_shared<engine::MemorySettingsStore>();
        GameData::isBonus = true;
        GameData::isSetSelectLevelMap = false;
        GameData::xGcoin = 1;
        GameData::levelGcoin = 1;
        MenuController::isBackFromGamePlay = false;
        MissionLine::isStartGame = true;
        MapBoard::mapTargetOld = -1;
    }
    void TearDown() override { menu_.reset(); }

    void Set(const std::string& key, int value) { store_->Set(key, value); }
    // The fallback is for a missing key only; a key that holds something other than an int makes
    // std::get throw.
    int Get(const std::string& key, int fallback) const {
        const auto v = store_->Get(key);
        return v ? std::get<int>(*v) : fallback;
    }
    MenuRun& Start() {
        menu_ = std::make_unique<MenuRun>(store_, FindContentDir());
        return *menu_;
    }

    static engine::GameObject* Button(int map) { return MapBoard::instance->MapButton(map); }
    static bool Open(int map) {
        const auto* c = Button(map)->GetComponent<engine::RayCollider>();
        return c && c->enabled;
    }
    // Without a renderer or sprite the name is empty, so a comparison with a picture's name simply
    // fails.
    static std::string Picture(const engine::GameObject* o) {
        const auto* r = o->GetComponent<engine::SpriteRenderer>();
        return r && r->sprite ? r->sprite->name : "";
    }
    static std::string Stars(int map) { return Picture(Button(map)->GetChild(0)); }

    std::shared_ptr<engine::MemorySettingsStore> store_;
    std::unique_ptr<MenuRun> menu_;
};
