#include "scenes/game_scenes.h"

#include "audio/sound_manager.h"
#include "guns/set_information.h"
#include "match/test_time_deltatime.h"
#include "menu/button_scene_begin.h"
#include "menu/load_scene_play.h"
#include "scenes/gameplay_scene.h"
#include "scenes/sound_setup.h"

namespace {

constexpr int kProbeFrames = 60;

void BuildStartScene(engine::Engine& e) {
    if (!SoundManager::instan) BuildSoundManager(e);
    // The probe keeps sampling into the next scenes until it has its figure.
    engine::GameObject* probe = e.CreateObject("TestTimeDeltatime");
    probe->AddComponent<TestTimeDeltatime>()->maxTime = kProbeFrames;
    e.DontDestroyOnLoad(probe);
    e.CreateObject("SetInformation")->AddComponent<SetInformation>();
}

}  // namespace

void RegisterGameScenes(engine::Engine& e, const GameContent& content) {
    auto& scenes = e.scenes();
    scenes.Register("Start", BuildStartScene);
    scenes.Register("Menu", [](engine::Engine& en) { en.CreateObject("ButtonSceneBegin")->AddComponent<ButtonSceneBegin>(); });
    scenes.Register("SceneLoading", [](engine::Engine& en) { en.CreateObject("LoadScenePlay")->AddComponent<LoadScenePlay>(); });
    scenes.Register("GamePlay", [&content](engine::Engine& en) { BuildGamePlayScene(en, content); });
}
