/*
 * Sets up a headless game on a given settings store and drives it from the start-up scene to the
 * map-select panel. The constructor installs the store, builds the runner and loads the first
 * scene; the other methods then queue taps and run frames until a condition holds. The store is
 * installed globally through PlayerPrefs, so two live runs would share whichever came last.
 */
#include "bots/menu_run.h"

#include "bots/screen_targets.h"
#include "menu/map_select_panel_hooks.h"
#include "menu/menu_controller.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "progress/game_data.h"
#include "scenes/game_scenes.h"

MenuRun::MenuRun(std::shared_ptr<engine::SettingsStore> store, const std::filesystem::path& contentDir,
                 std::optional<Difficulty> difficulty, std::uint32_t seed)
    : content_(LoadGameContent(contentDir)) {
    // Installed first, so that the difficulty and the scenes set up below find this store in
    // place.
    engine::PlayerPrefs::Use(std::move(store));
    if (difficulty) GameData::SetLevelMap(*difficulty);
    run_ = std::make_unique<engine::HeadlessRunner>(engine::EngineConfig{seed});
    RegisterGameScenes(run_->engine(), content_, FirstMenuVisit::ShowMenu);
    run_->engine().scenes().LoadNow("Start");
}

MenuRun::~MenuRun() {
    // The engine goes before the store is withdrawn, so its teardown can still reach the settings.
    run_.reset();
    engine::PlayerPrefs::Use(nullptr);
}

std::shared_ptr<engine::SettingsStore> MenuRun::CopyOfSave(const std::filesystem::path& dataDir) {
    auto copy = std::make_shared<engine::MemorySettingsStore>();
    const auto file = dataDir / engine::SqliteSettingsStore::kFileName;
    // A folder without a save gives an empty store, as for a new player.
    if (!std::filesystem::exists(file)) return copy;
    for (const engine::PrefEntry& entry : engine::SqliteSettingsStore::Open(file)->All()) copy->Set(entry.key, entry.value);
    return copy;
}

bool MenuRun::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    return run_->RunUntil(condition, maxFrames);
}

bool MenuRun::RunToMenu(int maxFrames) {
    return RunUntil([] { return MenuController::instance && MenuController::instance->gameObject()->activeInHierarchy(); },
                    maxFrames);
}

bool MenuRun::Tap(const engine::GameObject& object) {
    const auto at = ScreenPointOf(object);
    if (!at) return false;
    run_->Tap(*at);
    return true;
}

bool MenuRun::OpenMapSelect(int maxFrames) {
    if (!RunToMenu(maxFrames)) return false;
    if (!MapSelectOpen()) {
        engine::GameObject* play = engine().FindByName("ButtonPlay");
        if (play && !Tap(*play)) return false;
    }
    // The tap takes effect only as these frames run. The wait has its own maxFrames, so the whole
    // call may take twice that.
    return RunUntil(MapSelectOpen, maxFrames);
}

bool MapSelectOpen() {
    return MapSelectPanelHooks::instance && MapSelectPanelHooks::instance->isSelectMap &&
           engine::Engine::Get().scenes().activeSceneName() == "Menu";
}
