/*
 * Turns back-key presses, taps and heads-up buttons into the actions of a running match and its
 * end panel. Update gives the back key to an open upgrade panel first, stops if another panel
 * holds the input, then handles the back key and last a tap, which is cast through the buy bar's
 * camera before the panel's. Buying spawns a copy of a template, whose hook later reports back to
 * the bomb stock or the air-strike charge kept here. Panels stop the game through PauseGame, which
 * knows one named owner at a time, and scene changes end in LoadSceneMenu.
 */
#include "gameplay_ui/match_input.h"

#include "audio/sound_manager.h"
#include "gameplay_ui/coroutine_util.h"
#include "gameplay_ui/info_board.h"
#include "gameplay_ui/mission_line.h"
#include "gameplay_ui/upgrade_panel.h"
#include "guns/call_fly.h"
#include "items/air_strike_placement.h"
#include "items/bomb_placement.h"
#include "items/item_button.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "menu/menu_controller.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/player_prefs.h"
#include "platform/ray_collider.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "rewards/popup_base.h"
#include "rewards/rate_us.h"
#include "services/ads.h"
#include "services/social_network.h"
#include "shop/shop_controller.h"
#include "tutorial/tutorial.h"
#include "tutorial/video_tour.h"

engine::Ref<MatchInput> MatchInput::instance;
bool MatchInput::isClickWave = false;

namespace {

// Tint, curtain and key repeat are measured in real seconds, because they must also run while
// PauseGame holds the time scale at 0.
constexpr float kPressTintSeconds = 0.3f;
constexpr float kCurtainSeconds = 1.68f;
constexpr float kBackKeyRepeat = 0.1f;
constexpr int kMaxBombs = 5;
const char* const kBuySlotPrefix = "Button_BuyFireCreacker";

GameController* Game() { return GameController::instance.get(); }
bool EndGame() { return GameController::isEndGame; }
bool OnMap1() { return Game() && Game()->mapIndex == 1; }
bool HandShowing() { return Game() && Game()->IsHandShowing(); }
bool PanelShowing() { return Game() && Game()->youLose && Game()->youLose->activeSelf(); }

void StopLoops() {
    if (SoundManager::instance) SoundManager::instance->StopAllSoundLoop();
}

// The rest of the action goes into the callback: without an Ads instance it runs at once,
// otherwise it is left to ShowInterstitial. It may therefore run later, so callers test their own
// Ref before using it.
void ShowAd(std::function<void()> then) {
    if (Ads::instance) {
        Ads::instance->ShowInterstitial(std::move(then));
    } else {
        then();
    }
}

bool RewardedVideoReady() { return Ads::instance && Ads::instance->IsRewardVideoAvailable(); }

void SetSprite(const engine::Ref<engine::Button>& button, const engine::SpriteHandle& sprite) {
    if (!button) return;
    if (auto* r = button->gameObject()->GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}

}  // namespace

void MatchInput::RemapRefs(const engine::ObjectMap& map) {
    for (auto* refs : {&objectOpenBuyGun, &gunObjectsStart, &positionBuyGun})
        for (auto& r : *refs) map.Remap(r);
}

void MatchInput::Start() {
    if (!instance) instance = this;
    isBuyOnce = false;
    engine::Time::SetTimeScale(1);
    // With 30 the air strike ticks every 0.3 s, against 0.6 s for the default of 60. This has to
    // be set before CallGunFly, which reads it once when it starts the timer.
    if (OnMap1()) time100AirStrike = 30;
    if (objWatchVideoWhenReplay) objWatchVideoWhenReplay->SetActive(GameData::xGcoin != 1);
    if (Game()) SetMapOpenGuns(Game()->mapIndex);
    if (Game()) {
        // Both special slots start grey, since there is no bomb in stock and no charge yet.
        const engine::Color grey = Game()->colorButtonFireNotMoney;
        if (textureButtonBomb) textureButtonBomb->color = grey;
        if (textureButtonFly) textureButtonFly->color = grey;
    }
    engine::Ref<MatchInput> self(this);
    // The listener holds a Ref and tests it, so a click that arrives after this object is gone
    // does nothing.
    auto bind = [&](engine::Ref<engine::Button>& button, void (MatchInput::*handler)()) {
        if (button) button->AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(buttonPause, &MatchInput::ButtonUpgrade);
    bind(buttonFaster, &MatchInput::ButtonFaster);
    bind(buttonWave, &MatchInput::ButtonWave);
    bind(buttonSetting, &MatchInput::ButtonSetting);
    SetCallFly([self] {
        if (self) self->CallFly();
    });
}

// The owner is settled before the time scale: a first call records the name, a second with the
// same name clears it. Example: at speed 2, ButtonSetting stores timeOld = 2 and sets the scale to
// 0; a call under another name now returns at once; the next ButtonSetting clears the owner and
// brings back speed 2. A caller must therefore pair its calls under one exact name.
void MatchInput::PauseGame(const std::string& pauseType) {
    if (typePauseOld && *typePauseOld != pauseType) return;
    if (typePauseOld) {
        typePauseOld.reset();
    } else {
        typePauseOld = pauseType;
    }
    // Below 0.1 counts as stopped. The speed is stored only on the running side, so a scale of 0
    // cannot replace the speed to return to.
    if (engine::Time::timeScale() >= 0.1f) {
        timeOld = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
        StopLoops();
    } else {
        engine::Time::SetTimeScale(timeOld);
    }
}

// Stops both the back key and taps in Update. It leaves out isSetting, so open settings can still
// be closed by the key or by a tap on empty space.
bool MatchInput::InputBlocked() const {
    const bool rateOpen = Game() && Game()->rateUs && Game()->rateUs->gameObject()->activeSelf();
    return isPauseGameToAddHealth || InfoBoard::IsOpen() || UpgradePanel::IsOpen() || ShopController::isShopOn ||
           rateOpen || (Game() && Game()->isTutorialItem6);
}

void MatchInput::Update() {
    // Asked every frame, because a video may become ready at any moment of the match.
    if (!EndGame() && !isBuyOnce && RewardedVideoReady() && btnGetMoneyInGame) btnGetMoneyInGame->SetActive(true);
    // Done before the early returns, so a release is noticed even while a panel is open; a flag
    // left set would swallow the next press.
    if (!engine::Input::GetBackKey()) backKeySpent_ = false;
    if (UpgradePanel::IsOpen()) {
        UpgradePanelBackKey();
        return;
    }
    if (InputBlocked()) return;
    // The air-strike lesson wants its slot pressed.
    if (OnMap1() && Tutorial::Running() && !Tutorial::instance->isAirStrikeLesson) return;
    BackKeyStep();
    PressStep();
}

// The back key closes the upgrade panel; the press is spent, so a key still held does not go on
// to open the settings.
void MatchInput::UpgradePanelBackKey() {
    if (!engine::Input::GetBackKeyDown()) return;
    backKeySpent_ = true;
    UpgradePanel::instance->OnClickClose();
}

void MatchInput::BackKeyStep() {
    if (!engine::Input::GetBackKey() || backKeySpent_) return;
    const float now = engine::Time::realtimeSinceStartup();
    // Real time is compared because the settings stop game time. After a call at 5.0 s, the next
    // can come once the clock is past 5.1 s.
    if (now > t1 && !InfoBoard::IsOpen()) {
        t1 = now + kBackKeyRepeat;
        ButtonSetting();
    }
    if (EndGame()) ButtonBack();
}

// Looks for one target per tap in a fixed order: the buy bar, the panel and world buttons, then
// empty space. A hit ends the search even when its object does nothing, so a tap on the bar does
// not reach what lies behind it. hitBuyGun keeps the object for PressPanelButton and the methods
// it calls.
void MatchInput::PressStep() {
    // A popup over the match (the rate prompt) takes the press.
    if (!engine::Input::GetMouseButtonDown() || PopupBase::AnyShown()) return;
    const engine::Vector3 at = engine::Input::mousePosition();
    engine::RayWorld& rays = engine::Engine::Get().rays();
    if (cameraButtonGun1) {
        hitBuyGun = rays.Raycast(*cameraButtonGun1, at);
        if (hitBuyGun) {
            if (PanelShowing()) return;
            const std::string& name = hitBuyGun->object->name();
            // Exactly one character may follow the prefix: a 7 there gives slot 7, while a name
            // ending in 10 is rejected. The range test below then drops 0, 9 and non-digits.
            if (name.rfind(kBuySlotPrefix, 0) == 0 && name.size() == std::string(kBuySlotPrefix).size() + 1) {
                const int slot = name.back() - '0';
                if (slot >= 1 && slot <= 8) BuyGun(slot);
            }
            return;
        }
    }
    if (cameraButtonGun) {
        hitBuyGun = rays.Raycast(*cameraButtonGun, at);
        if (hitBuyGun) {
            PressPanelButton(hitBuyGun->object->name());
            return;
        }
    }
    // The tap hit nothing, and a second ButtonSetting closes what the first opened.
    if (!ShopController::isShopOn && isSetting) ButtonSetting();
}

// Checks and spawns in one step, and returns true when a copy was made. The price is compared but
// no money is taken here. An index past the prices or templates, or an empty template, counts as
// not buyable; a missing position does not, and the copy then appears at the default vector.
bool MatchInput::CheckMoney(int gunIndex) {
    if (EndGame() || !Game()) return false;
    const auto i = static_cast<std::size_t>(gunIndex);
    if (i >= gunPrices.size() || i >= gunObjectsStart.size() || !gunObjectsStart[i]) return false;
    if (Game()->GetMoney() < gunPrices[i]) return false;
    const engine::Vector3 at = i < positionBuyGun.size() && positionBuyGun[i]
                                   ? positionBuyGun[i]->position()
                                   : engine::Vector3{};
    CreateObj(*gunObjectsStart[i], at);
    return true;
}

// Slots count from 1 and the lists from 0, so slot 6 reads entry 5. Slots 1 to 6 need money, slot
// 7 a bomb in stock and slot 8 a full air-strike charge.
void MatchInput::BuyGun(int slot) {
    if (slot >= 1 && slot <= 6) {
        if (slot == 2 && OnMap1() && HandShowing()) return;
        if (CheckMoney(slot - 1)) CallSoundPlaySingle(clipButtonBuyGun);
        return;
    }
    const auto i = static_cast<std::size_t>(slot - 1);
    const bool spawnable = i < gunObjectsStart.size() && gunObjectsStart[i];
    const engine::Vector3 at =
        i < positionBuyGun.size() && positionBuyGun[i] ? positionBuyGun[i]->position() : engine::Vector3{};
    if (slot == 7) {
        // The stock is not lowered here but in MinusBomb, which the copy calls through its hook.
        if (numberBombs > 0 && spawnable) CreateObj(*gunObjectsStart[i], at);
        return;
    }
    if (!EndGame()) CallSoundPlaySingle(clipButtonBuyGun);
    // isFlight likewise stays set until the strike's hook reaches ResetFlyPercent.
    if (isFlight && spawnable) CreateObj(*gunObjectsStart[i], at);
}

// The placement component found on the copy decides the hook, tried in the order strike, bomb,
// ghost. A ghost gets one only with isItem6 set and a chosenItem given, so a gun bought with the
// default arguments is left without a hook.
engine::GameObject* MatchInput::CreateObj(const engine::GameObject& obj, const engine::Vector3& posAppear, bool isItem6,
                                          ItemButton* chosenItem) {
    engine::GameObject* copy = engine::Object::Instantiate(obj, posAppear, 0, objectGunParent.get());
    engine::Ref<MatchInput> self(this);
    if (auto* strike = copy->GetComponent<AirStrikePlacement>()) {
        strike->checkMoveObjDelegate = [self] {
            if (self) self->ResetFlyPercent();
        };
    } else if (auto* drop = copy->GetComponent<BombPlacement>()) {
        drop->checkMoveObjDelegate = [self] {
            if (self) self->MinusBomb();
        };
    } else if (auto* ghost = copy->GetComponent<PlacementGhost>(); ghost && isItem6 && chosenItem) {
        ghost->checkMoveObjDelegate = [item = engine::Ref<ItemButton>(chosenItem)] {
            if (item) item->CheckMoveHand();
        };
    }
    // Comes after the hooks, so a copy of an inactive template wakes with its hook already in
    // place.
    copy->SetActive(true);
    return copy;
}

// Dropping below five bombs also lets the charge go on, because TickBomb keeps running and counts
// again on its next tick.
void MatchInput::MinusBomb() {
    if (numberBombs <= 0) return;
    --numberBombs;
    if (textNumberBombs) textNumberBombs->text = std::to_string(numberBombs);
}

// The timer is not stopped: the next TickFly shows 0%, turns the slot grey and counts up again.
void MatchInput::ResetFlyPercent() {
    isFlight = false;
    percentageFireFight = 0;
}

// Both charges tick at once when they start, then every hundredth of their charge time.
void MatchInput::CallBomb() {
    // isBomb lets the timer start once. Below mapUnlockBomb it stays false and no bomb is charged.
    if (isBomb || !Game() || Game()->mapIndex < mapUnlockBomb) return;
    isBomb = true;
    TickBomb();
    // With the default of 45 a tick comes every 0.45 s. One tick has already run, so the first
    // bomb is ready after 99 waits, about 44.6 s; later ones take 100 waits, 45 s, while the stock
    // is below five.
    InvokeRepeating(&MatchInput::TickBomb, time100Bomb / 100, time100Bomb / 100);
}

void MatchInput::CallGunFly() {
    CallBomb();
    // The first TickFly moves the count to 1 at once, so a repeated call during the charge returns
    // here and adds no second timer.
    if (percentageFireFight != 0) return;
    TickFly();
    InvokeRepeating(&MatchInput::TickFly, time100AirStrike / 100, time100AirStrike / 100);
}

// Shares ClickWaveCount with ButtonWave: whichever comes first starts the charges, and the other
// finds the count above 0. After CallFly, even the first wave press takes the CallNextWave branch.
void MatchInput::CallFly() {
    if (ClickWaveCount != 0) return;
    ClickWaveCount = 1;
    CallGunFly();
}

// The charge of the time-bomb slot: one more bomb in stock each full charge, up to a stock of five.
void MatchInput::TickBomb() {
    if (numberBombs < kMaxBombs) {
        ++percentBomb;
        if (percentageBomb) percentageBomb->text = std::to_string(percentBomb) + "%";
        if (percentBomb >= 100) {
            ++numberBombs;
            if (textNumberBombs) textNumberBombs->text = std::to_string(numberBombs);
            // The text still reads 100% at this point; the next tick that finds fewer than five
            // bombs writes 1%.
            percentBomb = 0;
        }
    }
    if (textureButtonBomb && Game())
        textureButtonBomb->color = numberBombs <= 0 ? Game()->colorButtonFireNotMoney : colorObjDefault;
}

// The charge of the air-strike slot: shows 0 % to 100 % over 101 ticks, then waits for the strike.
void MatchInput::TickFly() {
    if (!percentageAirStrike) return;
    percentageAirStrike->text = std::to_string(percentageFireFight) + "%";
    if (percentageFireFight < 100) {
        // The slot is still white only on the first tick after a strike, so the grey is set once
        // per charge.
        if (textureButtonFly && Game() && textureButtonFly->color == colorObjDefault)
            textureButtonFly->color = Game()->colorButtonFireNotMoney;
        ++percentageFireFight;
        return;
    }
    // At 100 the count stands still, and further ticks set the same ready state until
    // ResetFlyPercent.
    if (textureButtonFly) textureButtonFly->color = colorObjDefault;
    isFlight = true;
}

// The first press starts the charges and the scheduler, later ones ask the controller for the next
// wave. The button then stays off until TextureButtonWaveOnOff is called with "On".
void MatchInput::ButtonWave() {
    if (ShopController::isShopOn || EndGame()) return;
    isClickWave = true;
    CallSoundPlaySingle(clipNextWave);
    if (ClickWaveCount == 0) {
        CallGunFly();
        if (WaveScheduler::instance) WaveScheduler::instance->CallWave(10);
    } else if (Game()) {
        Game()->CallNextWave();
    }
    ++ClickWaveCount;
    TextureButtonWaveOnOff("Off");
}

void MatchInput::ButtonFaster() {
    if (ShopController::isShopOn || EndGame() || !isPause) return;
    if (!WaveScheduler::instance || !WaveScheduler::instance->isTestTimeScale) return;
    CallSoundPlaySingle(clipButton);
    // A stopped game must keep its scale of 0: setting a speed here would set it moving while the
    // pause still has a recorded owner.
    if (engine::Time::timeScale() < 0.1f) return;
    timeScaleFaster = timeScaleFaster == 1 ? 2.0f : 1.0f;
    SetSprite(buttonFaster, timeScaleFaster == 2 ? hudButtonTextures.texturesOff.buttonFaster2x
                                                 : hudButtonTextures.texturesOn.buttonFaster1x);
    engine::Time::SetTimeScale(timeScaleFaster);
}

// Stricter than InputBlocked: it also refuses after the end, during the tutorial on map 1, while
// the hand shows and while isPause is false. isPause starts true and ButtonPause clears it, so
// true here means that method has not halted the game.
bool MatchInput::HudBlocked() const {
    return isPauseGameToAddHealth || InfoBoard::IsOpen() || UpgradePanel::IsOpen() || ShopController::isShopOn ||
           (Game() && Game()->isTutorialItem6) || (OnMap1() && Tutorial::Running()) || EndGame() || !isPause ||
           HandShowing();
}

void MatchInput::ButtonUpgrade() {
    // The settings hold the pause under their own name, so PauseGame would ignore this call and
    // the panel would open without a pause of its own.
    if (HudBlocked() || isSetting) return;
    CallSoundPlaySingle(clipButton);
    if (UpgradePanel::instance) UpgradePanel::instance->OnOffBoardInfo(true);
    PauseGame(PauseType::buttonPause);
}

void MatchInput::ButtonPause() {
    if (ShopController::isShopOn || EndGame()) return;
    CallSoundPlaySingle(clipButton);
    if (engine::Time::timeScale() >= 0.1f) {
        isPause = false;
        PauseGame(PauseType::buttonPause);
        if (UpgradePanel::instance) UpgradePanel::instance->OnOffBoardInfo(true);
    } else {
        isPause = true;
    }
}

// Opens on one call and closes on the next; both pass the same name to PauseGame, so the second
// releases what the first took.
void MatchInput::ButtonSetting() {
    if (HudBlocked()) return;
    isSetting = !isSetting;
    CallSoundPlaySingle(clipButton);
    if (Game()) Game()->PauseGameToSetting();
    PauseGame(PauseType::buttonSetting);
}

void MatchInput::OnApplicationPause(bool paused) {
    if (paused) ButtonSetting();
}

void MatchInput::TextureButtonWaveOnOff(const std::string& type) {
    waveButtonOn_ = type == "On";
    SetSprite(buttonWave, waveButtonOn_ ? hudButtonTextures.texturesOn.buttonNewWaveOn
                                        : hudButtonTextures.texturesOff.buttonNewWaveOff);
    if (buttonWave)
        if (auto* collider = buttonWave->gameObject()->GetComponent<engine::RayCollider>()) collider->enabled = waveButtonOn_;
}

// Opens slots by map number, starting at entry 2. With eight entries, map 3 gives n = 4 and opens
// entries 2 and 3; map 1 gives n = 2 and opens none.
void MatchInput::SetMapOpenGuns(int mIndex) {
    const int count = static_cast<int>(objectOpenBuyGun.size());
    const int n = std::min(mIndex + 1, count);
    if (n < 3) return;
    for (int j = 2; j < n; ++j) {
        engine::GameObject* slot = objectOpenBuyGun[static_cast<std::size_t>(j)].get();
        // The last entry has a second condition: the map must also have reached mapUnlockBomb.
        if (!slot || (j == count - 1 && mIndex < mapUnlockBomb)) continue;
        auto* collider = slot->AddComponent<engine::RayCollider>();
        collider->size = {0.68f, 0.86f, 0};
        for (auto* cover : slot->children()) engine::Object::Destroy(cover);
    }
}

// isBuyOnce keeps Update from showing the button again and makes GetMoneyVideo refuse, so the
// reward is not offered twice before Start clears the flag.
void MatchInput::GetMoney() {
    if (btnGetMoneyInGame) btnGetMoneyInGame->SetActive(false);
    isBuyOnce = true;
    if (VideoTour::instance) VideoTour::instance->AddMoney();
    if (Game()) Game()->ChangeColorTextGetHealth(true);
}

// One call takes the pause and the next gives it back; in between, the flag blocks taps, the back
// key and the heads-up buttons.
void MatchInput::PauseGameVideoAddHealth() {
    if (isSetting) return;
    isPauseGameToAddHealth = !isPauseGameToAddHealth;
    PauseGame("PauseWathVideoToAddHeart");
}

// Uses the same flag as the health video but another pause name, so a pause taken here has to be
// ended here too.
void MatchInput::PauseGameVideoMoney() {
    if (isSetting) return;
    isPauseGameToAddHealth = !isPauseGameToAddHealth;
    PauseGame("PauseWathVideoToAddMoney");
}

void MatchInput::CallSoundPlaySingle(const engine::AudioClipHandle& clip) {
    if (SoundManager::instance && clip) SoundManager::instance->PlaySingle(clip);
}

// Chooses the action by comparing the pressed object's name with those in panelButtons. The info
// and shop buttons stop working once the match has ended, and GetMoneyVideo makes that test for
// itself; the others still answer then.
void MatchInput::PressPanelButton(const std::string& name) {
    const int keptMap = engine::PlayerPrefs::GetInt("Map", 1);
    engine::GameObject* pressed = hitBuyGun ? hitBuyGun->object : nullptr;
    const PanelButtons& names = panelButtons;
    if (name == names.soundNormal) {
        const bool on = SoundManager::instance && SoundManager::instance->ControlSoundNormal();
        if (pressed)
            if (auto* label = pressed->GetComponentInChildren<engine::Text>()) label->text = on ? "Sound On" : "Sound Off";
        CallSoundPlaySingle(clipButton);
        StatePanelButtons(pressed);
    } else if (name == names.showInfo && !EndGame()) {
        CallSoundPlaySingle(clipButton);
        if (InfoBoard::instance && !InfoBoard::IsOpen() && !OnMap1()) InfoBoard::instance->ShowBoardInformation();
    } else if (name == names.ButtonShop_ && !EndGame()) {
        CallSoundPlaySingle(clipButton);
        if (ShopController::instance) ShopController::instance->OnOffShop(true);
    } else if (name == names.inviteFace) {
        CallSoundPlaySingle(clipButton);
        StatePanelButtons(pressed);
        SocialNetwork::InviteFriends();
    } else if (name == names.moreGame || name == names.rate || name == names.leaderBoard) {
        // The outside services behind these (store pages, leaderboard) come later.
        CallSoundPlaySingle(clipButton);
        StatePanelButtons(pressed);
    } else if (name == names.back) {
        StopLoops();
        ButtonBack();
        StatePanelButtons(pressed);
    } else if (name == names.nextMap) {
        NextMap(keptMap);
    } else if (name == names.restartMission) {
        RestartMission();
    } else if (name == names.getMoney) {
        GetMoneyVideo();
    }
}

// The map to play is handed over through the stored "Map" value before the scene reloads. With map
// 3 kept and 4 the highest open, 4 is stored; with map 4 kept, nothing is stored or loaded and the
// button is just tinted.
void MatchInput::NextMap(int keptMap) {
    engine::Ref<MatchInput> self(this);
    // Held apart from hitBuyGun, which a later tap may overwrite before the callback runs.
    engine::Ref<engine::GameObject> pressed(hitBuyGun ? hitBuyGun->object : nullptr);
    ShowAd([self, pressed, keptMap] {
        if (!self) return;
        StopLoops();
        if (keptMap < GameState::GetMapMax()) {
            self->CallSoundPlaySingle(self->clipButton);
            engine::PlayerPrefs::SetInt("Map", keptMap + 1);
            self->StartCoroutine(self->LoadSceneMenu("GamePlay"));
        }
        self->StatePanelButtons(pressed.get());
    });
}

void MatchInput::RestartMission() {
    StopLoops();
    engine::Ref<MatchInput> self(this);
    engine::Ref<engine::GameObject> pressed(hitBuyGun ? hitBuyGun->object : nullptr);
    auto restart = [self, pressed] {
        if (!self) return;
        self->CallSoundPlaySingle(self->clipButton);
        self->StartCoroutine(self->LoadSceneMenu("GamePlay"));
        self->StatePanelButtons(pressed.get());
    };
    // The stored map is left alone, so the reload plays it again. With xGcoin at 1 no
    // advertisement comes first.
    if (GameData::xGcoin == 1) {
        restart();
    } else {
        ShowAd(restart);
    }
}

// A ready video implies that Ads::instance is set, so the call below needs no test. Without a
// reward isBuyOnce stays false, and the player can try again.
void MatchInput::GetMoneyVideo() {
    if (EndGame() || isBuyOnce || !RewardedVideoReady()) return;
    engine::Ref<MatchInput> self(this);
    engine::Ref<engine::GameObject> pressed(hitBuyGun ? hitBuyGun->object : nullptr);
    Ads::instance->ShowRewardedVideo([self, pressed](bool rewarded) {
        if (!self || !rewarded) return;
        self->GetMoney();
        self->StatePanelButtons(pressed.get());
    });
}

void MatchInput::StatePanelButtons(engine::GameObject* hit) {
    if (!hit || hit->childCount() == 0) return;
    StartCoroutine(PressTint(hit->GetChild(0)));
}

engine::Routine MatchInput::PressTint(engine::Ref<engine::GameObject> child) {
    if (auto* sprite = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->color = colorPanelButtons;
    co_await CoroutineUtil::WaitForRealSeconds(kPressTintSeconds);
    // Looked up again, because the child may have been destroyed during the wait.
    if (auto* sprite = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->color = colorObjDefault;
}

// The name is taken by value, since the coroutine resumes after the caller's string is gone. A
// name other than "Menu" reloads the active scene.
engine::Routine MatchInput::LoadSceneMenu(std::string nameScene) {
    // A curtain already shown is taken as a load under way, so a second request does not load
    // again.
    if (welcomeClose && welcomeClose->activeSelf()) {
        engine::Time::SetTimeScale(1);
        co_return;
    }
    if (welcomeClose) welcomeClose->SetActive(true);
    co_await CoroutineUtil::WaitForRealSeconds(kCurtainSeconds);
    auto& scenes = engine::Engine::Get().scenes();
    if (nameScene == "Menu") {
        scenes.LoadScene("Menu");
    } else {
        scenes.ReloadActive();
    }
    engine::Time::SetTimeScale(1);
}

void MatchInput::ButtonBack() {
    CallSoundPlaySingle(clipButton);
    engine::Ref<MatchInput> self(this);
    ShowAd([self] {
        if (!self) return;
        MenuController::isBackFromGamePlay = true;
        // Leaving an unfinished match through the settings records mapNotMax, which makes the
        // menu's mission line name the stars or the map still needed.
        if (self->isSetting && !EndGame()) {
            try {
                MissionLine::SetStarMission(MissionLine::mapNotMax);
            } catch (const std::exception&) {
                // The mission record is optional on the way out.
            }
        }
        self->StartCoroutine(self->LoadSceneMenu("Menu"));
    });
}
