/*
 * Registers the builders of the game's four scenes with the engine. The start scene makes the
 * services that outlast it, the frame time probe and the gun roster; the other scenes go to their
 * own builders. The closures hold a reference to the content and not a copy, so they read the
 * caller's object each time they run.
 */
#include "scenes/game_scenes.h"

#include <utility>

#include "audio/sound_manager.h"
#include "guns/gun_roster.h"
#include "match/frame_time_probe.h"
#include "menu/match_shortcut.h"
#include "rewards/remote_config.h"
#include "scenes/gameplay_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/social_panels.h"
#include "scenes/sound_setup.h"
#include "services/ads.h"
#include "shop/purchaser.h"

namespace {

constexpr int kProbeFrames = 60;

// The services that live across scenes from the first one on.
void BuildServices(engine::Engine& e, const RemoteConfigContent& remote) {
    // Each service is tested by itself, so building the start scene again makes no second one, and
    // one that exists does not keep the other from being made.
    if (!RemoteConfig::instance) {
        auto* config = e.CreateObject("RemoveConfigSetting")->AddComponent<RemoteConfig>();
        config->giftCodeListDefault = remote.giftCodeList;
        config->adsConfigDefault = remote.adsConfig;
        config->giftCodeLinkDefault = remote.giftCodeLink;
    }
    if (Ads::instance) return;
    auto* ads = e.CreateObject("AdmobManager")->AddComponent<Ads>();
    ads->storeAddress = remote.storeAddress;
    ads->developerId = remote.developerId;
}

void BuildStartScene(engine::Engine& e, const GameContent& content) {
    if (!SoundManager::instance) BuildSoundManager(e);
    BuildServices(e, content.remoteConfig);
    BuildSocialServices(e, content.services);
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
    scenes.Register("Start", [&content](engine::Engine& en) {
        Purchaser::Ensure(en, content.products);
        BuildStartScene(en, content);
    });
    scenes.Register("Menu", [&content, shortcut = firstVisit == FirstMenuVisit::GoToStoredMap](engine::Engine& en) mutable {
        // The flag lives in the registered closure, and std::exchange clears it while reading it,
        // so the menu is bypassed on the first visit at most. With ShowMenu it is false from the
        // start.
        if (!std::exchange(shortcut, false)) return BuildMenuScene(en, content);
        en.CreateObject("ButtonSceneBegin")->AddComponent<MatchShortcut>();
    });
    scenes.Register("SceneLoading", BuildLoadingScene);
    scenes.Register("GamePlay", [&content](engine::Engine& en) { BuildGamePlayScene(en, content); });
}
