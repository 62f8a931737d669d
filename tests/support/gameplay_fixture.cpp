#include "support/gameplay_fixture.h"

#include "gameplay_ui/button_game.h"
#include "gameplay_ui/pobup.h"
#include "guns/menu_button_parameter.h"
#include "match/enemy_move_controller.h"
#include "platform/drawing_components.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "rewards/rate_us.h"
#include "rewards/video_to_get_heart.h"
#include "tutorial/tuto_click_video.h"

using engine::GameObject;

namespace {

engine::Text* Label(engine::Engine& e, const std::string& name, GameObject* parent = nullptr) {
    return e.CreateObject(name, parent)->AddComponent<engine::Text>();
}

engine::SpriteHandle Picture(const std::string& name) { return std::make_shared<engine::Sprite>(engine::Sprite{name}); }

GameObject* BuildPanel(engine::Engine& e) {
    GameObject* panel = e.CreateObject("PanelEndGame");
    GameObject* title = e.CreateObject("Title", panel);
    title->AddComponent<engine::SpriteRenderer>();
    GameObject* row = e.CreateObject("Buttons", title);
    for (int i = 0; i < 6; ++i) {
        GameObject* b = e.CreateObject("Button" + std::to_string(i), row);
        if (i == 0) Label(e, "Caption", b);
    }
    e.CreateObject("Ribbon", title);
    GameObject* stars = e.CreateObject("Stars", panel);
    for (int i = 0; i < 5; ++i) e.CreateObject("Star" + std::to_string(i), stars)->SetActive(false);
    panel->SetActive(false);
    return panel;
}

}  // namespace

void GamePlayFixture::SetUp() {
    engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
    GameData::xGcoin = 1;
    GameData::levelGcoin = 1;
    runner_ = std::make_unique<engine::HeadlessRunner>();
    runner_->engine().scenes().Register("GamePlay", [this](engine::Engine& e) { BuildScene(e); });
}

void GamePlayFixture::TearDown() {
    runner_.reset();
    GameData::xGcoin = 1;
    GameData::levelGcoin = 1;
}

GameObject* GamePlayFixture::MapTemplate(engine::Engine& e, int map) {
    GameObject* root = e.CreateObject("Map0" + std::to_string(map));
    root->SetActive(false);
    e.CreateObject("EnemyMoveController", root)->AddComponent<EnemyMoveController>();
    return root;
}

void GamePlayFixture::BuildScene(engine::Engine& e) {
    if (!EventDispatcher::Instance) {
        auto* bus = e.CreateObject("EventDispatcher")->AddComponent<EventDispatcher>();
        bus->RegisterListener(EventID::Achie, "test", [this](const EventParam& p) {
            achievements.push_back(std::get<TypeAchie>(p));
        });
    }
    if (!Pobup::instan) e.CreateObject("Pobup")->AddComponent<Pobup>();
    e.CreateObject("ButtonGame")->AddComponent<ButtonGame>();
    e.CreateObject("MenuButton")->AddComponent<MenuButtonParameter>();
    e.CreateObject("TutoClickVideo")->AddComponent<TutoClickVideo>();
    e.CreateObject("VideoToGetHeart")->AddComponent<VideoToGetHeart>();
    rateUs = e.CreateObject("RateUs")->AddComponent<RateUs>();

    GameObject* controller = e.CreateObject("GameController");
    controller->SetActive(false);
    auto* gc = controller->AddComponent<GameController>();
    gc->rateUs = rateUs;
    gc->setMoney = {0, 200, 300};
    gc->helth = 30;
    gc->timeEndGame = kTimeEndGame;
    for (int m = 1; m <= 3; ++m) gc->objectMap.push_back(MapTemplate(e, m));
    gc->youLose = BuildPanel(e);
    gc->objNoteRateGame = e.CreateObject("NoteRate");
    auto* reward = Label(e, "RewardGcoin");
    reward->gameObject()->SetActive(false);
    gc->tex_GCoin = reward;
    gc->textGetHealt = Label(e, "GetMoneyCaption");
    gc->availableGetMoney = e.CreateObject("GetMoneyHighlight")->AddComponent<engine::Animator>();
    gc->objectAlarm = e.CreateObject("Alarm");
    gc->alarmNewWaveEnemy = e.CreateObject("AlarmNewWave");
    gc->obj_BackgroundTextNumberEnemy = e.CreateObject("EnemyCounterBacking");
    gc->objIconBoat = e.CreateObject("BoatIcon");
    gc->labelGcoin = Label(e, "LabelGcoin");
    gc->labelMoney = Label(e, "LabelMoney");
    gc->labelHealth = Label(e, "LabelHealth");
    gc->labelWave = Label(e, "LabelWave");
    gc->labelCountTimeNextWave = Label(e, "LabelNextWave");
    gc->tex_NumberEnemyInWave = Label(e, "LabelEnemies");
    gc->labelMap = Label(e, "LabelMap");
    gc->spriteWin = Picture("win");
    gc->spritePause = Picture("pause");
    gc->spriteYouLose = Picture("lose");
    for (int kind = 1; kind <= 2; ++kind) {
        GameObject* button = e.CreateObject("Button_BuyFireCreacker" + std::to_string(kind));
        button->AddComponent<engine::SpriteRenderer>();
        GameObject* price = e.CreateObject("Price", button);
        price->AddComponent<engine::Text>();
        gc->buttonFireSprite.push_back({button, price, kind * 150});
    }
    controller->SetActive(true);
}

void GamePlayFixture::StartMatch(int map) {
    engine::PlayerPrefs::SetInt("Map", map);
    achievements.clear();
    runner_->engine().scenes().LoadNow("GamePlay");
    runner_->RunFrame();
}

void GamePlayFixture::RunUntilPanel() {
    ASSERT_TRUE(runner_->RunUntil([this] { return panel() && panel()->activeSelf(); }, 60 * 30));
}

void GamePlayFixture::RunUntilStarsShown() {
    const int before = rateUs->checks;
    ASSERT_TRUE(runner_->RunUntil([&] { return rateUs->checks > before; }, 60 * 30));
}

std::vector<std::string> GamePlayFixture::PanelButtonNames() const {
    std::vector<std::string> names;
    GameObject* row = panel()->GetChild(0)->GetChild(0);
    for (int i = 0; i < row->childCount(); ++i) names.push_back(row->GetChild(i)->name());
    return names;
}

const engine::Sprite* GamePlayFixture::panelTitle() const {
    return panel()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite.get();
}

int GamePlayFixture::StarsShown() const {
    GameObject* row = panel()->GetChild(1);
    int shown = 0;
    for (int i = 0; i < row->childCount(); ++i) shown += row->GetChild(i)->activeSelf() ? 1 : 0;
    return shown;
}
