#include "scenes/gameplay_scene.h"

#include "audio/sound_manager.h"
#include "gameplay_ui/button_game.h"
#include "gameplay_ui/camera_controller.h"
#include "gameplay_ui/event_dispatcher.h"
#include "gameplay_ui/pobup.h"
#include "guns/menu_button_parameter.h"
#include "match/enemy_move_controller.h"
#include "match/game_controller.h"
#include "platform/drawing_components.h"
#include "platform/layer_mask.h"
#include "platform/physics2d.h"
#include "rewards/rate_us.h"
#include "rewards/video_to_get_heart.h"
#include "scenes/map_template.h"
#include "tutorial/tuto_click_video.h"

using engine::GameObject;

namespace {

engine::SpriteHandle Picture(const std::string& name) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{name});
}

engine::Text* Label(engine::Engine& e, const std::string& name, GameObject* parent = nullptr) {
    return e.CreateObject(name, parent)->AddComponent<engine::Text>();
}

GameObject* Hidden(engine::Engine& e, const std::string& name) {
    GameObject* o = e.CreateObject(name);
    o->SetActive(false);
    return o;
}

template <class T>
void OnceAcrossScenes(engine::Engine& e, const engine::Ref<T>& instance, const char* name) {
    if (!instance) e.CreateObject(name)->AddComponent<T>();
}

// Title (child 0) with the row of six buttons (its child 0) and a ribbon hidden on a win (its
// child 1); the row of five stars (child 1).
GameObject* BuildEndGamePanel(engine::Engine& e) {
    GameObject* panel = e.CreateObject("PanelEndGame");
    GameObject* title = e.CreateObject("Title", panel);
    title->AddComponent<engine::SpriteRenderer>();
    GameObject* row = e.CreateObject("Buttons", title);
    for (int i = 0; i < 6; ++i) {
        GameObject* button = e.CreateObject("Button" + std::to_string(i), row);
        button->AddComponent<engine::SpriteRenderer>();
        if (i == 0) Label(e, "Caption", button);
    }
    e.CreateObject("Ribbon", title);
    GameObject* stars = e.CreateObject("Stars", panel);
    for (int i = 0; i < 5; ++i) e.CreateObject("Star" + std::to_string(i), stars)->SetActive(false);
    panel->SetActive(false);
    return panel;
}

void BuildHud(engine::Engine& e, GameController& gc) {
    gc.labelGcoin = Label(e, "LabelGcoin");
    gc.labelMoney = Label(e, "LabelMoney");
    gc.labelHealth = Label(e, "LabelHealth");
    gc.labelWave = Label(e, "LabelWave");
    gc.labelCountTimeNextWave = Label(e, "LabelNextWave");
    gc.tex_NumberEnemyInWave = Label(e, "LabelEnemies");
    gc.labelMap = Label(e, "LabelMap");
    gc.objectAlarm = Hidden(e, "Alarm");
    gc.alarmNewWaveEnemy = Hidden(e, "AlarmNewWave");
    gc.obj_BackgroundTextNumberEnemy = Hidden(e, "EnemyCounterBacking");
    gc.objIconBoat = Hidden(e, "BoatIcon");
    gc.objHand = Hidden(e, "Hand");
    e.CreateObject("HandPicture", gc.objHand.get())->AddComponent<engine::Animator>();
}

void BuildPanelParts(engine::Engine& e, GameController& gc) {
    gc.youLose = BuildEndGamePanel(e);
    gc.objNoteRateGame = Hidden(e, "NoteRate");
    engine::Text* reward = Label(e, "RewardGcoin");
    reward->gameObject()->SetActive(false);
    gc.tex_GCoin = reward;
    gc.textGetHealt = Label(e, "GetMoneyCaption");
    gc.availableGetMoney = e.CreateObject("GetMoneyHighlight")->AddComponent<engine::Animator>();
    gc.spriteWin = Picture("panel/title_win");
    gc.spritePause = Picture("panel/title_pause");
    gc.spriteYouLose = Picture("panel/title_lose");
}

void BuildMatchServices(engine::Engine& e) {
    OnceAcrossScenes(e, EventDispatcher::Instance, "EventDispatcher");
    OnceAcrossScenes(e, Pobup::instan, "Pobup");
    OnceAcrossScenes(e, SoundManager::instan, "SoundManager");
    e.CreateObject("ButtonGame")->AddComponent<ButtonGame>();
    e.CreateObject("MenuButton")->AddComponent<MenuButtonParameter>();
    e.CreateObject("TutoClickVideo")->AddComponent<TutoClickVideo>();
    e.CreateObject("VideoToGetHeart")->AddComponent<VideoToGetHeart>();
    e.CreateObject("Main Camera")->AddComponent<CameraController>();
}

}  // namespace

GameController* BuildMatchController(engine::Engine& e, const std::vector<GameObject*>& maps, std::vector<int> setMoney) {
    BuildMatchServices(e);
    GameObject* controller = e.CreateObject("GameController");
    controller->SetActive(false);
    auto* gc = controller->AddComponent<GameController>();
    gc->rateUs = e.CreateObject("RateUs")->AddComponent<RateUs>();
    gc->setMoney = std::move(setMoney);
    for (GameObject* map : maps) gc->objectMap.push_back(map);
    BuildHud(e, *gc);
    BuildPanelParts(e, *gc);
    controller->SetActive(true);
    return gc;
}

GameObject* BuildPlayableMap(const MapContent& map, const std::map<int, GameObject*>& enemies) {
    engine::Engine& e = engine::Engine::Get();
    GameObject* root = BuildMapTemplate(map.map);
    GameObject* field = e.CreateObject("EnemyObjects", root);
    auto* scheduler = root->Find("EnemyMoveController")->AddComponent<EnemyMoveController>();
    scheduler->enemyObjects = field;
    scheduler->isTurnAutomatic = map.map.isTurnAutomatic;
    scheduler->isMapBonus = map.map.isMapBonus;
    scheduler->dataMap = map.waves.dataMap;
    int lastLandKind = 0;
    for (const auto& wave : map.waves.dataMap.parameterMap)
        for (const auto& entry : wave.lisEnemySortInWave) lastLandKind = std::max(lastLandKind, entry.enemySort);
    for (int kind = 1; kind <= lastLandKind; ++kind) {
        auto it = enemies.find(kind);
        scheduler->gameObjectMove.push_back(it == enemies.end() ? nullptr : it->second);
    }
    for (int boat : map.waves.boats) {
        auto it = enemies.find(boat);
        if (it != enemies.end()) scheduler->obj_Sea.push_back(it->second);
    }
    return root;
}

void IgnoreEnemyCrowding(engine::Physics2D& physics) {
    const int enemy = engine::LayerMask::NameToLayer("Enemy");
    const int dead = engine::LayerMask::NameToLayer("EnemyDead");
    physics.IgnoreLayerCollision(enemy, enemy);
    physics.IgnoreLayerCollision(enemy, dead);
    physics.IgnoreLayerCollision(dead, dead);
}

void BuildGamePlayScene(engine::Engine& e, const GameContent& content) {
    IgnoreEnemyCrowding(e.physics());
    std::map<int, GameObject*> enemies;
    for (const auto& [kind, data] : content.enemies) enemies[kind] = BuildEnemyTemplate(data);
    std::vector<GameObject*> maps;
    std::vector<int> setMoney{0};
    for (const MapContent& map : content.maps) {
        maps.push_back(BuildPlayableMap(map, enemies));
        setMoney.push_back(map.map.startMoney);
    }
    BuildMatchController(e, maps, std::move(setMoney));
}
