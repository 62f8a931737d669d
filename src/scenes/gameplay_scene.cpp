/*
 * Builds the match scene: enemy templates first, then one playable map per campaign map, then the
 * controller with its cameras, HUD and panels, and after these the bars, gun menu and tutorial
 * that take what was built before. The maps share one set of enemy templates, looked up by kind.
 * The controller object stays inactive all the while and is switched on as the last step, once its
 * lists are filled.
 */
#include "scenes/gameplay_scene.h"

#include "audio/sound_manager.h"
#include "gameplay_ui/camera_controller.h"
#include "gameplay_ui/event_dispatcher.h"
#include "gameplay_ui/info_board.h"
#include "gameplay_ui/hud_effects.h"
#include "gameplay_ui/match_input.h"
#include "gameplay_ui/mission_line.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/canvas.h"
#include "platform/drawing_components.h"
#include "platform/layer_mask.h"
#include "platform/physics2d.h"
#include "rewards/rate_us.h"
#include "scenes/gun_menu_template.h"
#include "scenes/item_templates.h"
#include "scenes/map_template.h"
#include "scenes/match_hud.h"
#include "scenes/reward_popups.h"
#include "scenes/shop_panel.h"
#include "scenes/sound_setup.h"
#include "scenes/tutorial_builder.h"
#include "scenes/video_offers.h"
#include "services/ads.h"
#include "shop/purchaser.h"
#include "tutorial/video_tour.h"

using engine::GameObject;

namespace {

// Makes the service only when no instance is set, so one that is still there from an earlier scene
// is kept and not doubled.
template <class T>
void OnceAcrossScenes(engine::Engine& e, const engine::Ref<T>& instance, const char* name) {
    if (!instance) e.CreateObject(name)->AddComponent<T>();
}

void BuildMatchServices(engine::Engine& e) {
    OnceAcrossScenes(e, EventDispatcher::instance, "EventDispatcher");
    OnceAcrossScenes(e, MissionLine::instance, "Pobup");
    if (!SoundManager::instance) BuildSoundManager(e);
    OnceAcrossScenes(e, Ads::instance, "AdmobManager");
    BuildUpgradePanel(e);
    BuildInfoBoard(e);
    GameObject* canvas = engine::CreateOverlayCanvas(e, "CanvasGameplay");
    // The shop has to come before the video tour, which is given the badge returned here.
    GameObject* videoBadge = BuildShop(e, canvas);
    BuildPurchaseConfirmPanel(e, canvas);
    e.CreateObject("UiGame")->AddComponent<HudEffects>();
    e.CreateObject("TutoClickVideo")->AddComponent<VideoTour>()->btnChildGetGcoin = videoBadge;
}

}  // namespace

// Hands the controller back still inactive: the caller adds what is left and then switches it on,
// as BuildGamePlayScene does in its last line.
MatchScene BuildMatchController(engine::Engine& e, const std::vector<GameObject*>& maps, std::vector<int> setMoney) {
    BuildMatchServices(e);
    auto* buttons = e.CreateObject("ButtonGame")->AddComponent<MatchInput>();
    GameObject* mapCamera = BuildMatchCameras(e, *buttons);
    GameObject* controller = e.CreateObject("GameController");
    controller->SetActive(false);
    auto* gc = controller->AddComponent<GameController>();
    GameObject* rate = e.CreateObject("RateUs");
    rate->SetActive(false);
    gc->rateUs = rate->AddComponent<RateUs>();
    gc->rateUs->buildPrompt = BuildRateUsPrompt;
    gc->setMoney = std::move(setMoney);
    gc->clipNewWave = engine::ClipNamed("sfx/new_wave");
    gc->clipWin = engine::ClipNamed("sfx/win", 2.5f);
    gc->clipStarWin = engine::ClipNamed("sfx/star_win");
    gc->clipGCoinWin = engine::ClipNamed("sfx/gcoin_win");
    gc->clipFalse = engine::ClipNamed("sfx/lose", 2.5f);
    buttons->clipButton = engine::ClipNamed("sfx/button");
    buttons->clipButtonBuyGun = engine::ClipNamed("sfx/buy_gun");
    buttons->clipNextWave = engine::ClipNamed("sfx/next_wave");
    buttons->clipTakeScreenShot = engine::ClipNamed("sfx/screenshot");
    for (GameObject* map : maps) gc->objectMap.push_back(map);
    BuildMatchHud(e, *gc, *buttons);
    BuildEndGamePanel(e, *gc);
    BuildVideoOffers(e, *gc, *buttons);
    return {gc, buttons, mapCamera};
}

// The template from BuildMapTemplate must contain objects named EnemyMoveController and Land,
// since both lookups are used directly. The scheduler receives pointers to the enemy templates, so
// these must exist before any map is built.
GameObject* BuildPlayableMap(const MapContent& map, const std::map<int, GameObject*>& enemies) {
    engine::Engine& e = engine::Engine::Get();
    GameObject* root = BuildMapTemplate(map.map);
    GameObject* field = e.CreateObject("EnemyObjects", root);
    auto* scheduler = root->Find("EnemyMoveController")->AddComponent<WaveScheduler>();
    scheduler->enemyObjects = field;
    scheduler->isTurnAutomatic = map.map.isTurnAutomatic;
    scheduler->isMapBonus = map.map.isMapBonus;
    scheduler->dataMap = map.waves.dataMap;
    int lastLandKind = 0;
    for (const auto& wave : map.waves.dataMap.parameterMap)
        for (const auto& entry : wave.enemiesSortedInWave) lastLandKind = std::max(lastLandKind, entry.enemyKind);
    // Kind k sits at index k - 1, so a kind without a template takes a null slot instead of being
    // skipped: with templates 1, 2 and 4 and a highest wave kind of 4, the list is 1, 2, null, 4.
    // Kinds above the highest one the waves use are left out.
    for (int kind = 1; kind <= lastLandKind; ++kind) {
        auto it = enemies.find(kind);
        scheduler->gameObjectMove.push_back(it == enemies.end() ? nullptr : it->second);
    }
    // Boats have no such slots: they are listed in file order, and one without a template is
    // passed over.
    for (int boat : map.waves.boats) {
        auto it = enemies.find(boat);
        if (it != enemies.end()) scheduler->obj_Sea.push_back(it->second);
    }
    for (GameObject* piece : root->Find("Land")->children()) scheduler->landPutGun.push_back(piece->Find("Marker"));
    return root;
}

// Covers the three pairings of living and dead enemies, so a crowd on one road does not collide
// with itself. Pairs with other layers are not touched here.
void IgnoreEnemyCrowding(engine::Physics2D& physics) {
    const int enemy = engine::LayerMask::NameToLayer("Enemy");
    const int dead = engine::LayerMask::NameToLayer("EnemyDead");
    physics.IgnoreLayerCollision(enemy, enemy);
    physics.IgnoreLayerCollision(enemy, dead);
    physics.IgnoreLayerCollision(dead, dead);
}

void BuildGamePlayScene(engine::Engine& e, const GameContent& content) {
    IgnoreEnemyCrowding(e.physics());
    Purchaser::Ensure(e, content.products);
    std::map<int, GameObject*> enemies;
    for (const auto& [kind, data] : content.enemies) enemies[kind] = BuildEnemyTemplate(data);
    std::vector<GameObject*> maps;
    // The 0 fills the slot of a map 0 that does not exist: setMoney[1] is the start money of the
    // first campaign map, while the map itself is maps[0].
    std::vector<int> setMoney{0};
    for (const MapContent& map : content.maps) {
        maps.push_back(BuildPlayableMap(map, enemies));
        setMoney.push_back(map.map.startMoney);
    }
    MatchScene scene = BuildMatchController(e, maps, std::move(setMoney));
    BuildBuyBar(e, *scene.controller, *scene.buttons, content.guns, content.items);
    // The controller is looked up on the parent of the map camera; without one there the sizes
    // from camera.json are not applied.
    if (auto* camera = scene.mapCamera->parent()->GetComponent<CameraController>()) {
        camera->maxZoomSize = content.camera.maxZoomSize;
        camera->minZoomSize = content.camera.minZoomSize;
    }
    BuildGunMenu(content.guns, scene.mapCamera->GetComponent<engine::Camera>());
    BuildItemBar(e, content);
    BuildTutorial(e, content.tutorial, *scene.buttons, scene.mapCamera);
    // Sprites are added in ascending kind order, so a sprite's index is its kind minus 1 only
    // while the kinds run from 1 without a gap.
    if (InfoBoard::instance)
        for (const auto& [kind, data] : content.enemies) InfoBoard::instance->enemySprites.push_back(engine::SpriteNamed(data.sprite));
    // The hand hint points at the tutorial map's gun places.
    if (GameObject* places = maps.front()->Find("GunPlaces"))
        for (GameObject* place : places->children()) scene.controller->tutorialPutPositions.push_back(place);
    scene.controller->gameObject()->SetActive(true);
}
