/*
 * Lets tests play the real GamePlay scene through taps, without a window. SetUp installs the
 * in-memory prefs, the store and the scene builder, and Start then loads the scene. The accessors
 * dereference static instances of the scene's components, so a test calls Start before using them.
 * Start can be called again within a test to get a freshly built scene on the same save.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay_ui/match_input.h"
#include "gameplay_ui/upgrade_panel.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/headless/headless_runner.h"
#include "platform/local_purchase_service.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/inventory.h"
#include "scenes/content_dir.h"
#include "scenes/gameplay_scene.h"
#include "shop/purchaser.h"
#include "shop/shop_buttons.h"
#include "shop/shop_controller.h"

// A match of the game's own content on a fresh save held in memory, with a local store that
// answers as the test says; the panels are driven by taps.
class ShopMatch : public ::testing::Test {
public:
    // Public because free functions that take a ShopMatch& press buttons through it.
    MatchInput& buttons() { return *MatchInput::instance; }

protected:
    void SetUp() override {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        // These are statics that outlive a test, and tapping a gun kind in the upgrade panel
        // changes indexChooseGun.
        GameData::xGcoin = 1;
        GameData::levelGcoin = 1;
        GameData::indexChooseGun = 1;
        store = std::make_shared<engine::LocalPurchaseService>(engine::PurchaseAnswer::Approve, std::nullopt);
        Purchaser::UseService(store);
        content = LoadGameContent(FindContentDir());
        // The builder runs on every load and reads `content` through `this`, so the content has to
        // stay alive as long as the engine.
        run.engine().scenes().Register("GamePlay", [this](engine::Engine& e) { BuildGamePlayScene(e, content); });
    }
    void TearDown() override {
        Purchaser::UseService(nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }

    void Start(int map = 2) {
        // Stored before the load, so the scene can be built for this map.
        engine::PlayerPrefs::SetInt("Map", map);
        run.engine().scenes().LoadNow("GamePlay");
        run.RunFrame();
        run.AdvanceSeconds(1);
    }
    UpgradePanel& panel() { return *UpgradePanel::instance; }
    ShopController& shop() { return *ShopController::instance; }
    float scale() { return run.engine().timeScale(); }
    // The camera must be the one that draws the object, since it turns the world position into the
    // screen point to tap. The HUD and the shop's overlay use different ones.
    void TapOn(const engine::GameObject& object, const engine::Camera& camera) {
        run.Tap(camera.WorldToScreenPoint(object.position()));
        run.RunFrames(2);
    }
    // A HUD or upgrade-panel object.
    void TapHud(const engine::GameObject& object) { TapOn(object, *buttons().cameraButtonGun); }
    // A shop object, on the overlay canvas; waits for the panel's slide.
    void TapShop(const std::string& path) {
        engine::GameObject* o = shop().objShop->Find(path);
        // A failed assertion leaves only this helper. The calling test goes on.
        ASSERT_NE(o, nullptr) << path;
        TapOn(*o, *CanvasCamera());
        run.AdvanceSeconds(0.5);
    }
    engine::Camera* CanvasCamera() {
        return shop().gameObject()->parent()->GetComponent<engine::Canvas>()->camera();
    }
    void OpenUpgradePanel() {
        TapHud(*buttons().buttonPause->gameObject());
        ASSERT_TRUE(UpgradePanel::IsOpen());
    }
    engine::GameObject* PanelChild(const std::string& path) { return panel().gameObject()->Find(path); }
    // Adds levels to those the save already holds, so a test that needs an exact level starts from
    // wiped prefs.
    void SetLevel(int kind, int level) {
        for (int i = 0; i < level; ++i) GameData::AddGunLevel(kind);
    }

    // Members are destroyed in reverse order, so `run` stays last: the engine goes while the
    // content and the store still exist.
    GameContent content;
    std::shared_ptr<engine::LocalPurchaseService> store;
    engine::HeadlessRunner run;
};
