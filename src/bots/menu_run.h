#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/headless/headless_runner.h"
#include "platform/settings_store.h"
#include "progress/difficulty.h"
#include "scenes/game_content.h"

// A headless run of the game from the start-up scene through the menu, on the given store, for
// screenshots, tests and benchmarks. It uses the store for as long as it lives.
class MenuRun {
public:
    MenuRun(std::shared_ptr<engine::SettingsStore> store, const std::filesystem::path& contentDir,
            std::optional<Difficulty> difficulty = std::nullopt, std::uint32_t seed = 1);
    ~MenuRun();
    MenuRun(const MenuRun&) = delete;
    MenuRun& operator=(const MenuRun&) = delete;

    engine::HeadlessRunner& run() { return *run_; }
    engine::Engine& engine() { return run_->engine(); }

    // Runs frames until the menu scene is up (its controller has started); false when it never came.
    bool RunToMenu(int maxFrames = 600);
    // Taps the play button and runs until the map-select panel has opened.
    bool OpenMapSelect(int maxFrames = 600);
    // Queues a tap on an object the menu's camera shows; false when it is off screen.
    bool Tap(const engine::GameObject& object);
    // Runs until the condition holds; false when maxFrames ran out.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    // A copy of a save folder's store in memory, so that a look at the menu writes nothing there.
    static std::shared_ptr<engine::SettingsStore> CopyOfSave(const std::filesystem::path& dataDir);

private:
    GameContent content_;
    std::unique_ptr<engine::HeadlessRunner> run_;
};

// Whether the menu scene is up with its map-select panel open.
bool MapSelectOpen();
