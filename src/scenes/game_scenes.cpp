/*
 * Registers a builder function for each scene, which creates that scene's root objects when the
 * engine loads it. The order of registration has to match the build indices given in the header,
 * so a scene inserted in the middle would shift those after it.
 */
#include "scenes/game_scenes.h"

#include "audio/sound_manager.h"
#include "guns/gun_roster.h"
#include "match/frame_time_probe.h"
#include "menu/loading_scene.h"
#include "menu/menu_controller.h"
#include "scenes/gameplay_scene.h"
#include "scenes/sound_setup.h"

namespace {

constexpr int kProbeFrames = 60;

void BuildStartScene(engine::Engine& e) {
    // Built only when there is none yet, so coming back to this scene keeps the existing manager.
    if (!SoundManager::instance) BuildSoundManager(e);
    // The probe keeps sampling into the next scenes until it has its figure.
    engine::GameObject* probe = e.CreateObject("TestTimeDeltatime");
    probe->AddComponent<FrameTimeProbe>()->maxTime = kProbeFrames;
    e.DontDestroyOnLoad(probe);
    e.CreateObject("SetInformation")->AddComponent<GunRoster>();
}

}  // namespace

void RegisterGameScenes(engine::Engine& e, const GameContent& content) {
    auto& scenes = e.scenes();
    scenes.Register("Start", BuildStartScene);
    scenes.Register("Menu", [](engine::Engine& en) { en.CreateObject("ButtonSceneBegin")->AddComponent<MenuController>(); });
    scenes.Register("SceneLoading", [](engine::Engine& en) { en.CreateObject("LoadScenePlay")->AddComponent<LoadingScene>(); });
    // Captured by reference, so nothing is copied and each load of the scene builds from the same
    // content.
    scenes.Register("GamePlay", [&content](engine::Engine& en) { BuildGamePlayScene(en, content); });
}
