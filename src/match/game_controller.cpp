#include "match/game_controller.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "gameplay_ui/button_end_game.h"
#include "gameplay_ui/button_game.h"
#include "gameplay_ui/camera_controller.h"
#include "gameplay_ui/coroutine_util.h"
#include "gameplay_ui/event_dispatcher.h"
#include "gameplay_ui/pobup.h"
#include "gameplay_ui/ui_game.h"
#include "guns/menu_button_parameter.h"
#include "match/enemy_move_controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "progress/save_item.h"
#include "rewards/rate_us.h"
#include "rewards/video_to_get_heart.h"
#include "services/admob_manager.h"
#include "tutorial/tuto_click_video.h"

engine::Ref<GameController> GameController::instan;
bool GameController::isEndGame = false;
int GameController::numberFireCreacker = 0;

namespace {

constexpr float kLabelPop = 0.246484f;
constexpr int kFallbackMoney = 120;
constexpr int kRateNoteLimit = 20;
constexpr int kGcoinWin[] = {40, 50, 60, 100, 150};

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void Pop(engine::Text* label, float speed) {
    if (label) UiGame::SpringyObj(label->gameObject(), kLabelPop, speed);
}

void TellVideoTour(typeClickVideo event) {
    if (TutoClickVideo::instan) TutoClickVideo::instan->SetStateVideo(event);
}

void PauseForEndGame() {
    if (ButtonGame::instan) ButtonGame::instan->PauseGame(PauseType::endGame);
}

bool BuyOnceUsed() { return ButtonGame::instan && ButtonGame::instan->isBuyOnce; }

}  // namespace

void GameController::Awake() { SetUpMatch(); }

void GameController::SetUpMatch() {
    const int templates = std::max(1, static_cast<int>(objectMap.size()));
    mapIndex = std::clamp(engine::PlayerPrefs::GetInt("Map", 1), 1, templates);
    const int base = mapIndex < static_cast<int>(setMoney.size()) ? setMoney[static_cast<std::size_t>(mapIndex)]
                                                                   : kFallbackMoney;
    money = base * GameData::xGcoin * GameData::levelGcoin;
    SetShown(objNoteRateGame, false);
    isEndGame = false;
    if (!objectMap.empty() && objectMap[static_cast<std::size_t>(mapIndex - 1)]) {
        const engine::GameObject& map = *objectMap[static_cast<std::size_t>(mapIndex - 1)];
        engine::GameObject* copy = engine::Object::Instantiate(map, map.position(), 0);
        copy->SetActive(true);
        if (engine::GameObject* scheduler = copy->Find("EnemyMoveController"))
            enemyMoveControllerScript = scheduler->GetComponent<EnemyMoveController>();
    }
    if (!instan) instan = this;
    numberFireCreacker = 0;
    helthDefault = helth;
    DisplayMoneyEnoughBuyFire(money);
    SetText(labelMap.get(), GameData::xGcoin == 1 ? "MAP " + std::to_string(mapIndex) : "GIFT");
    DisplayTextGcoin(-10);
    DisplayText();
    try {
        if (Pobup::instan) Pobup::instan->DisplayPobupMission();
    } catch (const std::exception&) {
        // The mission line is optional at match start.
    }
}

void GameController::DisplayText() {
    SetText(labelMoney.get(), std::to_string(money));
    SetText(labelWave.get(), "WAVE " + std::to_string(wave) + "/" + std::to_string(numberMaveInMap));
    SetText(labelHealth.get(), std::to_string(helth));
}

void GameController::AddMoney(int m, bool isDisplayText) {
    money += m;
    if (m > 0) moneyTotal += m;
    if (!isDisplayText) return;
    Pop(labelMoney.get(), 0.1f);
    DisplayText();
    DisplayMoneyEnoughBuyFire(money);
}

void GameController::SetHelth(int h) {
    if (isEndGame) return;
    helth += h;
    Pop(labelHealth.get(), 0.1f);
    if (helth <= 0) {
        helth = 0;
        isEndGame = true;
        Invoke(&GameController::YouLose, timeEndGame);
    }
    DisplayText();
}

void GameController::SetWave(int w) {
    wave = w;
    DisplayText();
}

void GameController::DisplayMoneyEnoughBuyFire(int cash) {
    for (const auto& b : buttonFireSprite) {
        const engine::Color tint = cash < b.moneyBuy ? engine::Color{colorButtonFireNotMoney.r, colorButtonFireNotMoney.g,
                                                                     colorButtonFireNotMoney.b, 1}
                                                     : engine::Color::White();
        SetShown(b.buttonBuyFire, false);
        if (b.buttonBuyFire)
            if (auto* sprite = b.buttonBuyFire->GetComponent<engine::SpriteRenderer>()) sprite->color = tint;
        if (b.moneyBuyFireText)
            if (auto* price = b.moneyBuyFireText->GetComponent<engine::Text>()) {
                price->color = tint;
                price->text = std::to_string(b.moneyBuy) + "$";
            }
        SetShown(b.buttonBuyFire, true);
    }
}

void GameController::DisplayNumberEnemyInWave(int number, bool isSea) {
    numberEnemyMaxInWave = std::max(numberEnemyMaxInWave, number);
    SetText(tex_NumberEnemyInWave.get(), std::to_string(std::max(number, 0)) + "/" + std::to_string(numberEnemyMaxInWave));
    SetShown(obj_BackgroundTextNumberEnemy, true);
    if (isSea) SetShown(objIconBoat, true);
}

void GameController::DisplayTimeNextWave(const std::string& t) {
    numberEnemyMaxInWave = 0;
    SetText(tex_NumberEnemyInWave.get(), "");
    SetShown(obj_BackgroundTextNumberEnemy, false);
    SetShown(objIconBoat, false);
    SetText(labelCountTimeNextWave.get(), t);
}

void GameController::CallNextWave() {
    if (enemyMoveControllerScript) enemyMoveControllerScript->CallWave();
    if (indexWatchVideo < VideoToGetHeart::numberWatchVieoToAddHeart && helth <= 19) {
        if (VideoToGetHeart::instan) {
            VideoToGetHeart::instan->gameObject()->SetActive(true);
            VideoToGetHeart::instan->OnOffButtonPlus(true);
        }
        ++indexWatchVideo;
    }
}

int GameController::StarsFor(int h, int d) {
    if (h >= d) return 5;
    if (h > d * 9 / 10) return 4;
    if (h > d * 7 / 10) return 3;
    if (h > d * 5 / 10) return 2;
    return 1;
}

int GameController::GetStarMap() {
    const int stars = StarsFor(helth, helthDefault);
    if (stars == 5) DisplayNoteRate();
    return stars;
}

void GameController::DisplayNoteRate() {
    const int shown = engine::PlayerPrefs::GetInt("NumberDisplayRate", 0);
    if (shown < kRateNoteLimit) {
        engine::PlayerPrefs::SetInt("NumberDisplayRate", shown + 1);
        SetShown(objNoteRateGame, true);
    } else {
        SetShown(objNoteRateGame, false);
    }
}

int GameController::GetGcoinNumberStar(int k) const {
    const int base = k >= 1 && k <= 5 ? kGcoinWin[k - 1] : kGcoinWin[0];
    return base * GameData::xGcoin * GameData::levelGcoin;
}

void GameController::AddGcoin() {
    const int stars = GetStarMap();
    int reward = 0;
    for (int k = 1; k <= stars; ++k) reward += GetGcoinNumberStar(k);
    SaveItem::AddCoin(reward);
}

void GameController::YouWin() {
    isEndGame = true;
    AddGcoin();
    Invoke(&GameController::DelayYouWin, timeEndGame);
}

void GameController::DelayYouWin() {
    PauseForEndGame();
    StartCoroutine(ButtonWinPauseFail("Win"));
    engine::Log::Info("YOU WIN");
}

void GameController::YouLose() {
    isEndGame = true;
    PauseForEndGame();
    try {
        Pobup::SetStarMission(Pobup::youLose);
    } catch (const std::exception&) {
        // The mission record is a nicety; the loss panel matters more.
    }
    StartCoroutine(ButtonWinPauseFail("Fail"));
}

void GameController::PauseGameToSetting() { StartCoroutine(ButtonWinPauseFail("Pause")); }

void GameController::PostAchie(TypeAchie type) {
    if (EventDispatcher::Instance) EventDispatcher::Instance->PostEvent(EventID::Achie, type);
}

void GameController::NameButtons(const std::string& first) {
    const ButtonEndGame names;
    const std::string order[] = {first, names.back, names.rate, names.moreGame, names.inviteFace, names.faceBook};
    engine::GameObject* title = youLose ? youLose->GetChild(0) : nullptr;
    engine::GameObject* row = title ? title->GetChild(0) : nullptr;
    if (!row) return;
    for (int i = 0; i < 6 && i < row->childCount(); ++i) row->GetChild(i)->SetName(order[i]);
    if (row->childCount() > 0)
        if (auto* label = row->GetChild(0)->GetComponentInChildren<engine::Text>()) label->text = first;
}

void GameController::ShowPanel(const engine::SpriteHandle& title) {
    SetShown(youLose, true);
    engine::GameObject* titleObject = youLose ? youLose->GetChild(0) : nullptr;
    if (titleObject)
        if (auto* sprite = titleObject->GetComponent<engine::SpriteRenderer>()) sprite->sprite = title;
}

engine::Routine GameController::ButtonWinPauseFail(std::string type) {
    if (BuyOnceUsed()) ChangeColorTextGetHeal(true);
    if (youLose && youLose->activeSelf()) {
        TellVideoTour(typeClickVideo::clickOffSetting);
        isUseItem = true;
        youLose->SetActive(false);
        co_return;
    }
    isUseItem = false;
    const ButtonEndGame names;
    if (type == "Win") {
        PostAchie(TypeAchie::PlayGame);
        const std::string passKey = "PassLevel" + std::to_string(mapIndex);
        if (engine::PlayerPrefs::GetInt(passKey, 0) == 0) {
            engine::PlayerPrefs::SetInt(passKey, 1);
            PostAchie(TypeAchie::NewLevel);
        }
        std::string first = names.back;
        if (GameData::xGcoin == 1) {
            const int stars = GetStarMap();
            if (stars > GameState::GetStar(mapIndex)) GameState::SetStar(mapIndex, stars);
            Pobup::SetAddMap(mapIndex);
            first = mapIndex < GameState::GetMapMax() ? names.nextMap : names.restartMission;
        }
        NameButtons(first);
        co_await CoroutineUtil::WaitForRealSeconds(1);
        if (tex_GCoin) tex_GCoin->gameObject()->SetActive(true);
        ShowPanel(spriteWin);
        CallSoundSingle(clipWin);
        if (engine::GameObject* title = youLose ? youLose->GetChild(0) : nullptr)
            if (engine::GameObject* hidden = title->GetChild(1)) hidden->SetActive(false);
        if (engine::GameObject* stars = youLose ? youLose->GetChild(1) : nullptr) StartCoroutine(DisplayStarWin(stars));
        co_await engine::WaitForFrame{};
    } else if (type == "Fail") {
        PostAchie(TypeAchie::PlayGame);
        if (tex_GCoin) tex_GCoin->gameObject()->SetActive(false);
        ChangeColorTextGetHeal(true);
        ShowPanel(spriteYouLose);
        CallSoundSingle(clipFalse);
        NameButtons(names.restartMission);
        co_await CoroutineUtil::WaitForRealSeconds(1);
    } else {
        if (tex_GCoin) tex_GCoin->gameObject()->SetActive(false);
        if (BuyOnceUsed()) {
            ChangeColorTextGetHeal(true);
        } else {
            // No ads service counts as an error while asking, which highlights the caption.
            const bool ready = !AdmobManager::instan || AdmobManager::instan->IsRewardVideoAvailable();
            ChangeColorTextGetHeal(!ready);
        }
        TellVideoTour(typeClickVideo::clickOnSetting);
        ShowPanel(spritePause);
        NameButtons(names.restartMission);
    }
}

engine::Routine GameController::DisplayStarWin(engine::GameObject* starRow) {
    co_await CoroutineUtil::WaitForRealSeconds(1);
    const int stars = GetStarMap();
    for (int i = 0; i < stars; ++i) {
        if (engine::GameObject* star = starRow->GetChild(i)) star->SetActive(true);
        CallSoundSingle(clipStarWin);
        co_await CoroutineUtil::WaitForRealSeconds(0.268f);
        co_await DisplayGCoin(i + 1);
    }
    int shown = SaveItem::GetCoin() - totalGoinEndGame;
    for (int j = 0; j < totalGoinEndGame; j += stepCoin + 5) {
        shown += stepCoin + 5;
        DisplayTextGcoin(shown);
        CallSoundSingle(clipGCoinWin);
        co_await CoroutineUtil::WaitForRealSeconds(0.0268f);
    }
    co_await CoroutineUtil::WaitForRealSeconds(0.8f);
    GameData::xGcoin = 1;
    if (rateUs) rateUs->CheckRate();
}

engine::Routine GameController::DisplayGCoin(int k) {
    const int gcoin = GetGcoinNumberStar(k);
    co_await DisplayGCoinToCoin(0, totalGoinEndGame, stepCoin, tex_GCoin.get());
    totalGoinEndGame += gcoin;
    co_await engine::WaitForFrame{};
}

engine::Routine GameController::CountStep(engine::Text* label, int current, int step, bool pop) {
    SetText(label, std::to_string(current));
    if (pop) Pop(label, 0.2f);
    CallSoundSingle(clipGCoinWin);
    SetText(label, std::to_string(current + step));
    co_await engine::WaitForFrame{};
}

engine::Routine GameController::DisplayGCoinToCoin(int, int gcoinCurrent, int step, bool isScale, engine::Text* label) {
    return CountStep(label ? label : labelGcoin.get(), gcoinCurrent, step, isScale);
}

engine::Routine GameController::DisplayGCoinToCoin(int, int gcoinCurrent, int step, engine::Text* label) {
    return CountStep(label, gcoinCurrent, step, true);
}

engine::Routine GameController::DisplayMoneyToMoney(int, int moneyCurrent, int step) {
    return CountStep(labelMoney.get(), moneyCurrent, step, true);
}

void GameController::DisplayTextGcoin(int gcoin) {
    SetText(labelGcoin.get(), std::to_string(gcoin == -10 ? SaveItem::GetCoin() : gcoin));
    Pop(labelGcoin.get(), 0.2f);
}

void GameController::ChangeColorTextGetHeal(bool isNornal) {
    MenuButtonParameter* menu = MenuButtonParameter::instan.get();
    if (isNornal) {
        if (menu) menu->PateColorTextNormal(textGetHealt.get());
        if (availableGetMoney) availableGetMoney->enabled = false;
        return;
    }
    if (menu) menu->PateColorTextCanChose(textGetHealt.get());
    StopCoroutine(delayAnimation_);
    delayAnimation_ = StartCoroutine(DelayAnimation());
}

engine::Routine GameController::DelayAnimation() {
    co_await CoroutineUtil::WaitForRealSeconds(1);
    if (availableGetMoney) {
        availableGetMoney->enabled = true;
        availableGetMoney->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    }
}

void GameController::Alarm() {
    SetShown(objectAlarm, true);
    Invoke(&GameController::OffAlarm, 1.86f);
}

void GameController::OffAlarm() { SetShown(objectAlarm, false); }

void GameController::OnOffAlarm(const std::string& type) { SetShown(alarmNewWaveEnemy, type == "On"); }

void GameController::CallSoundSingle(const engine::AudioClipHandle& clip) {
    if (SoundManager::instan) SoundManager::instan->PlaySingle(clip);
}

int GameController::PosPutFirecrackerIndex() const {
    const engine::Physics2D& physics = engine::Engine::Get().physics();
    for (std::size_t i = 0; i < lis_PosTutorialPut.size(); ++i) {
        if (!lis_PosTutorialPut[i]) continue;
        const engine::Vector3 p = lis_PosTutorialPut[i]->position();
        if (!physics.OverlapCircle({p.x, p.y, 0}, 1, layerFireCracker)) return static_cast<int>(i) + 1;
    }
    return -1;
}

void GameController::OnHandTest() {
    const int place = PosPutFirecrackerIndex();
    if (place == -1) {
        OffHand();
        return;
    }
    isOffHand = false;
    if (CameraController::instan) CameraController::instan->SetDefaultCamera();
    SetShown(objHand, true);
    if (objHand && objHand->GetChild(0))
        if (auto* animator = objHand->GetChild(0)->GetComponent<engine::Animator>()) animator->SetInteger("TypeHand", place);
}

void GameController::OffHand() {
    SetShown(objHand, false);
    isOffHand = true;
}

void GameController::OffHandTest() { SetShown(objHand, false); }
