#include "scenes/game_scenes.h"

#include <utility>

#include "audio/sound_manager.h"
#include "guns/gun_roster.h"
#include "match/frame_time_probe.h"
#include "menu/match_shortcut.h"
#include "scenes/gameplay_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/sound_setup.h"

namespace {

constexpr int kProbeFrames = 60;

void BuildStartScene(engine::Engine& e) {
    if (!SoundManager::instance) BuildSoundManager(e);
    // The probe keeps sampling into the next scenes until it has its figure.
    engine::GameObject* probe = e.CreateObject("TestTimeDeltatime");
    probe->AddComponent<FrameTimeProbe>()->maxTime = kProbeFrames;
    e.DontDestroyOnLoad(probe);
    BuildMenuServices(e);
    e.CreateObject("SetInformation")->AddComponent<GunRoster>();
}

}  // namespace

void RegisterGameScenes(engine::Engine& e, const GameContent& content, FirstMenuVisit firstVisit) {
    auto& scenes = e.scenes();
    scenes.Register("Start", BuildStartScene);
    scenes.Register("Menu", [shortcut = firstVisit == FirstMenuVisit::GoToStoredMap](engine::Engine& en) mutable {
        if (!std::exchange(shortcut, false)) return BuildMenuScene(en);
        en.CreateObject("ButtonSceneBegin")->AddComponent<MatchShortcut>();
    });
    scenes.Register("SceneLoading", BuildLoadingScene);
    scenes.Register("GamePlay", [&content](engine::Engine& en) { BuildGamePlayScene(en, content); });
}
