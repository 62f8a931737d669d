/*
 * Runs a match from map setup to the reward panel. Setup picks the map, its starting cash and its
 * wave scheduler, then publishes the shared instance; during play the money, health and wave
 * labels are redrawn from the fields. Losing all health or calling YouWin raises the static end
 * flag, which makes SetHealth ignore further changes, and after timeEndGame the match is paused
 * and a coroutine opens the panel. The same coroutine serves pausing, and closes the panel when it
 * is already up. A win is paid into the inventory at once; the star animation later only replays
 * that amount.
 */
#include "match/game_controller.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "gameplay_ui/camera_controller.h"
#include "gameplay_ui/coroutine_util.h"
#include "gameplay_ui/event_dispatcher.h"
#include "gameplay_ui/hud_effects.h"
#include "gameplay_ui/match_input.h"
#include "gameplay_ui/mission_line.h"
#include "gameplay_ui/panel_buttons.h"
#include "guns/gun_menu.h"
#include "match/wave_scheduler.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "progress/inventory.h"
#include "rewards/health_video.h"
#include "rewards/rate_us.h"
#include "services/ads.h"
#include "tutorial/video_tour.h"

engine::Ref<GameController> GameController::instance;
bool GameController::isEndGame = false;
int GameController::numberGuns = 0;

namespace {

// The HUD's labels rest at scale 1: a pop takes them a quarter larger and back.
constexpr float kLabelPop = 1.25f;
constexpr int kFallbackMoney = 120;
constexpr int kRateNoteLimit = 20;
// Coins for the first to the fifth star. They add up: three stars pay 40 + 50 + 60 = 150 and five
// pay 400, before the GameData factors.
constexpr int kGcoinWin[] = {40, 50, 60, 100, 150};

// The helpers here accept empty references, so a scene that leaves a label or object unset just
// skips that part of the display.
void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void Pop(engine::Text* label, float speed) {
    if (label) HudEffects::SpringyObj(label->gameObject(), kLabelPop, speed);
}

void TellVideoTour(VideoTourEvent event) {
    if (VideoTour::instance) VideoTour::instance->SetStateVideo(event);
}

void PauseForEndGame() {
    if (MatchInput::instance) MatchInput::instance->PauseGame(PauseType::endGame);
}

bool BuyOnceUsed() { return MatchInput::instance && MatchInput::instance->isBuyOnce; }

}  // namespace

void GameController::Awake() { SetUpMatch(); }

void GameController::SetUpMatch() {
    // Counting at least one template keeps the clamp's upper bound from falling below its lower
    // one when objectMap is empty.
    const int templates = std::max(1, static_cast<int>(objectMap.size()));
    mapIndex = std::clamp(engine::PlayerPrefs::GetInt("Map", 1), 1, templates);
    // setMoney is indexed by the map number itself, while objectMap is indexed by the number minus
    // one. Map 3 takes setMoney[3] but objectMap[2].
    const int base = mapIndex < static_cast<int>(setMoney.size()) ? setMoney[static_cast<std::size_t>(mapIndex)]
                                                                   : kFallbackMoney;
    money = base * GameData::xGcoin * GameData::levelGcoin;
    SetShown(objNoteRateGame, false);
    // The flag is static and outlives the controller. Left set by an earlier match, it would make
    // SetHealth ignore all damage in this one.
    isEndGame = false;
    if (!objectMap.empty() && objectMap[static_cast<std::size_t>(mapIndex - 1)]) {
        const engine::GameObject& map = *objectMap[static_cast<std::size_t>(mapIndex - 1)];
        engine::GameObject* copy = engine::Object::Instantiate(map, map.position(), 0);
        copy->SetActive(true);
        // The scheduler is looked up in the new copy, not in the template. If the copy has none,
        // waveScheduler stays as it was and CallNextWave skips the wave call when it is empty.
        if (engine::GameObject* scheduler = copy->Find("EnemyMoveController"))
            waveScheduler = scheduler->GetComponent<WaveScheduler>();
    }
    if (!instance) instance = this;
    numberGuns = 0;
    // Remembers the full starting health before any is lost; GetStarMap rates the match against
    // it.
    healthDefault = health;
    DisplayMoneyEnoughBuyFire(money);
    SetText(labelMap.get(), GameData::xGcoin == 1 ? "MAP " + std::to_string(mapIndex) : "GIFT");
    DisplayTextGcoin(-10);
    DisplayText();
    try {
        if (MissionLine::instance) MissionLine::instance->DisplayMissionLine();
    } catch (const std::exception&) {
        // The mission line is optional at match start.
    }
}

void GameController::DisplayText() {
    SetText(labelMoney.get(), std::to_string(money));
    SetText(labelWave.get(), "WAVE " + std::to_string(wave) + "/" + std::to_string(numberWavesInMap));
    SetText(labelHealth.get(), std::to_string(health));
}

// A negative m spends cash, but only gains count towards moneyTotal. Without isDisplayText the
// label and the button tints keep their old state until something else redraws them.
void GameController::AddMoney(int m, bool isDisplayText) {
    money += m;
    if (m > 0) moneyTotal += m;
    if (!isDisplayText) return;
    Pop(labelMoney.get(), 0.1f);
    DisplayText();
    DisplayMoneyEnoughBuyFire(money);
}

// Adds h to the health, so damage is passed as a negative number. With 3 left, -5 stores 0 and
// schedules YouLose; the flag set here turns later calls away, so the loss is not scheduled again
// by further hits.
void GameController::SetHealth(int h) {
    if (isEndGame) return;
    health += h;
    Pop(labelHealth.get(), 0.1f);
    if (health <= 0) {
        health = 0;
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
    for (const auto& b : buyButtons) {
        // A price equal to the cash still counts as affordable. The button is left shown at the
        // end of the pass, even if it was hidden before.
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
    // The second figure is the largest count seen since DisplayTimeNextWave last reset it. Reports
    // of 12 and then 9 read "9/12", and a negative count reads 0.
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
    if (waveScheduler) waveScheduler->CallWave();
    // The health video is offered only at 19 health or less, and at most
    // numberWatchVideoToAddHealth times. An offer is counted even when no HealthVideo instance
    // exists.
    if (indexWatchVideo < HealthVideo::numberWatchVideoToAddHealth && health <= 19) {
        if (HealthVideo::instance) {
            HealthVideo::instance->gameObject()->SetActive(true);
            HealthVideo::instance->OnOffButtonPlus(true);
        }
        ++indexWatchVideo;
    }
}

// The limits use whole-number division and are strict. For d = 30 they are 27, 21 and 15, so 28
// gives 4 stars, 27 gives 3, 21 gives 2 and 15 gives 1.
int GameController::StarsFor(int h, int d) {
    if (h >= d) return 5;
    if (h > d * 9 / 10) return 4;
    if (h > d * 7 / 10) return 3;
    if (h > d * 5 / 10) return 2;
    return 1;
}

int GameController::GetStarMap() { return StarsFor(health, healthDefault); }

void GameController::DisplayNoteRate() {
    // The count lives in the settings store, so the limit spans matches and restarts of the game.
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
    Inventory::AddCoin(reward);
}

void GameController::YouWin() {
    // The flag goes up before the reward is worked out, so SetHealth can no longer change the
    // rating between this payment and the star display.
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
        MissionLine::SetStarMission(MissionLine::youLose);
    } catch (const std::exception&) {
        // The mission record is a nicety; the loss panel matters more.
    }
    StartCoroutine(ButtonWinPauseFail("Fail"));
}

void GameController::PauseGameToSetting() { StartCoroutine(ButtonWinPauseFail("Pause")); }

void GameController::PostAchievement(QuestKind type) {
    if (EventDispatcher::instance) EventDispatcher::instance->PostEvent(EventID::Achievement, type);
}

// Renames up to six buttons in the row under the panel's title, in child order. Only the first
// name depends on the outcome, and it also becomes that button's caption.
void GameController::NameButtons(const std::string& first) {
    const PanelButtons names;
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

// The type is taken by value because the coroutine can outlive the caller's string across its
// waits.
engine::Routine GameController::ButtonWinPauseFail(std::string type) {
    if (BuyOnceUsed()) ChangeColorTextGetHealth(true);
    // An open panel makes any call a close request, whatever the type; this is how a second
    // PauseGameToSetting resumes item use.
    if (youLose && youLose->activeSelf()) {
        TellVideoTour(VideoTourEvent::clickOffSetting);
        isUseItem = true;
        youLose->SetActive(false);
        co_return;
    }
    isUseItem = false;
    SetShown(getMoneyButton, type != "Win" && type != "Fail");
    const PanelButtons names;
    if (type == "Win") {
        PostAchievement(QuestKind::PlayGame);
        const std::string passKey = "PassLevel" + std::to_string(mapIndex);
        // The new-level achievement is posted only on the first win of a map; the stored key
        // blocks it afterwards.
        if (engine::PlayerPrefs::GetInt(passKey, 0) == 0) {
            engine::PlayerPrefs::SetInt(passKey, 1);
            PostAchievement(QuestKind::NewLevel);
        }
        std::string first = names.back;
        // Stars and map progress are recorded only at factor 1. Any other factor is the match
        // SetUpMatch labels "GIFT", whose first button stays the back button.
        if (GameData::xGcoin == 1) {
            const int stars = GetStarMap();
            if (stars > GameState::GetStar(mapIndex)) GameState::SetStar(mapIndex, stars);
            MissionLine::SetAddMap(mapIndex);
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
        PostAchievement(QuestKind::PlayGame);
        if (tex_GCoin) tex_GCoin->gameObject()->SetActive(false);
        ChangeColorTextGetHealth(true);
        ShowPanel(spriteYouLose);
        CallSoundSingle(clipFalse);
        NameButtons(names.restartMission);
        co_await CoroutineUtil::WaitForRealSeconds(1);
    } else {
        if (tex_GCoin) tex_GCoin->gameObject()->SetActive(false);
        if (BuyOnceUsed()) {
            ChangeColorTextGetHealth(true);
        } else {
            // No ads service counts as an error while asking, which highlights the caption.
            const bool ready = !Ads::instance || Ads::instance->IsRewardVideoAvailable();
            ChangeColorTextGetHealth(!ready);
        }
        TellVideoTour(VideoTourEvent::clickOnSetting);
        ShowPanel(spritePause);
        NameButtons(names.restartMission);
    }
}

engine::Routine GameController::DisplayStarWin(engine::GameObject* starRow) {
    co_await CoroutineUtil::WaitForRealSeconds(1);
    const int stars = GetStarMap();
    // Once per win: the reward and the stored stars rate the match too, but show nothing.
    if (stars == 5) DisplayNoteRate();
    // Each star adds its share to totalGcoinEndGame through DisplayGCoin, so the total must be
    // complete before the count-up below uses it.
    for (int i = 0; i < stars; ++i) {
        if (engine::GameObject* star = starRow->GetChild(i)) star->SetActive(true);
        CallSoundSingle(clipStarWin);
        co_await CoroutineUtil::WaitForRealSeconds(0.268f);
        co_await DisplayGCoin(i + 1);
    }
    // The inventory already holds the reward, so counting starts from the balance before it. With
    // a total of 150 and stepCoin 5, fifteen steps of 10 end on the real balance; the step has to
    // stay positive for the loop to finish.
    int shown = Inventory::GetCoin() - totalGcoinEndGame;
    for (int j = 0; j < totalGcoinEndGame; j += stepCoin + 5) {
        shown += stepCoin + 5;
        DisplayTextGcoin(shown);
        CallSoundSingle(clipGCoinWin);
        co_await CoroutineUtil::WaitForRealSeconds(0.0268f);
    }
    co_await CoroutineUtil::WaitForRealSeconds(0.8f);
    // The factor is reset only after the star loop, since GetGcoinNumberStar reads it there.
    // Resetting it sooner would make the replayed amount differ from what AddGcoin paid.
    GameData::xGcoin = 1;
    if (rateUs) rateUs->CheckRate();
}

engine::Routine GameController::DisplayGCoin(int k) {
    const int gcoin = GetGcoinNumberStar(k);
    // The label pointer as fourth argument selects the single-step overload, which ignores the
    // target of 0.
    co_await DisplayGCoinToCoin(0, totalGcoinEndGame, stepCoin, tex_GCoin.get());
    totalGcoinEndGame += gcoin;
    co_await engine::WaitForFrame{};
}

engine::Routine GameController::CountStep(engine::Text* label, int current, int step, bool pop) {
    SetText(label, std::to_string(current));
    if (pop) Pop(label, 0.2f);
    CallSoundSingle(clipGCoinWin);
    SetText(label, std::to_string(current + step));
    co_await engine::WaitForFrame{};
}

// The HUD's labels count all the way to the new total, one step a frame, so a reward paid while
// the game is frozen still ends on the right figure.
engine::Routine GameController::CountUp(engine::Ref<engine::Text> label, int current, int target, int step, bool pop) {
    SetText(label.get(), std::to_string(current));
    if (pop) Pop(label.get(), 0.2f);
    CallSoundSingle(clipGCoinWin);
    // Counts upward only: a target at or below current leaves the label on current. A step of zero
    // or less ends at once instead of looping forever.
    while (current < target && step > 0) {
        // The last step is cut short to land on the target: from 90 to 100 by 7 the label shows
        // 97, then 100.
        current = std::min(target, current + step);
        co_await engine::WaitForFrame{};
        SetText(label.get(), std::to_string(current));
    }
}

engine::Routine GameController::DisplayGCoinToCoin(int coinTarget, int gcoinCurrent, int step, bool isScale,
                                                    engine::Text* label) {
    // CountUp takes the start before the target, the reverse of this method's parameters. Without
    // a label, the coin label is used.
    return CountUp(label ? label : labelGcoin.get(), gcoinCurrent, coinTarget, step, isScale);
}

engine::Routine GameController::DisplayGCoinToCoin(int, int gcoinCurrent, int step, engine::Text* label) {
    return CountStep(label, gcoinCurrent, step, true);
}

engine::Routine GameController::DisplayMoneyToMoney(int moneyTarget, int moneyCurrent, int step) {
    // The tints follow the actual cash at once, while the label is still counting towards
    // moneyTarget.
    DisplayMoneyEnoughBuyFire(money);
    return CountUp(labelMoney, moneyCurrent, moneyTarget, step, true);
}

void GameController::DisplayTextGcoin(int gcoin) {
    // The value -10 is a marker for "show the inventory's balance", not an amount.
    SetText(labelGcoin.get(), std::to_string(gcoin == -10 ? Inventory::GetCoin() : gcoin));
    Pop(labelGcoin.get(), 0.2f);
}

void GameController::ChangeColorTextGetHealth(bool isNormal) {
    GunMenu* menu = GunMenu::instance.get();
    if (isNormal) {
        if (menu) menu->PaintColorTextNormal(textGetHealth.get());
        if (availableGetMoney) availableGetMoney->enabled = false;
        return;
    }
    if (menu) menu->PaintColorTextCanChoose(textGetHealth.get());
    // Drops an earlier delayed start, so repeated calls leave one pending and the one-second wait
    // begins again.
    StopCoroutine(delayAnimation_);
    delayAnimation_ = StartCoroutine(DelayAnimation());
}

engine::Routine GameController::DelayAnimation() {
    co_await CoroutineUtil::WaitForRealSeconds(1);
    if (availableGetMoney) {
        availableGetMoney->enabled = true;
        // Unscaled time lets the caption's animation play while the match is paused.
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
    if (SoundManager::instance) SoundManager::instance->PlaySingle(clip);
}

int GameController::PosPutGunIndex() const {
    const engine::Physics2D& physics = engine::Engine::Get().physics();
    for (std::size_t i = 0; i < tutorialPutPositions.size(); ++i) {
        // An unset place is skipped but keeps its number: with place 1 taken and place 2 unset, a
        // free third place returns 3.
        if (!tutorialPutPositions[i]) continue;
        const engine::Vector3 p = tutorialPutPositions[i]->position();
        if (!physics.OverlapCircle({p.x, p.y, 0}, 1, gunLayer)) return static_cast<int>(i) + 1;
    }
    return -1;
}

void GameController::OnHandTest() {
    const int place = PosPutGunIndex();
    if (place == -1) {
        OffHand();
        return;
    }
    isOffHand = false;
    if (CameraController::instance) CameraController::instance->SetDefaultCamera();
    SetShown(objHand, true);
    if (objHand && objHand->GetChild(0))
        if (auto* animator = objHand->GetChild(0)->GetComponent<engine::Animator>()) animator->SetInteger("TypeHand", place);
}

// Besides hiding the hand, this marks it as dismissed until OnHandTest next finds a free place;
// OffHandTest hides it without that mark.
void GameController::OffHand() {
    SetShown(objHand, false);
    isOffHand = true;
}

void GameController::OffHandTest() { SetShown(objHand, false); }

bool GameController::IsHandShowing() const {
    if (isOffHand || !objHand || !objHand->activeInHierarchy()) return false;
    const auto* picture = objHand->GetComponentInChildren<engine::SpriteRenderer>();
    return picture && picture->sprite && picture->gameObject()->activeInHierarchy();
}
