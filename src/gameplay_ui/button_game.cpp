/*
 * Turns presses and the back key into purchases, waves, speed changes, pauses and scene changes.
 * Update checks what blocks input, then handles the back key, then the press, which PressStep
 * routes by the name of the object hit. Pauses go through PauseGame, which remembers a single
 * reason in typePauseOld. The start of the waves also starts the repeating ticks that charge the
 * bomb and air-strike slots. Scene changes run as coroutines, and the callbacks that lead to them
 * test a Ref to this object first.
 */
#include "gameplay_ui/button_game.h"

#include "audio/sound_manager.h"
#include "gameplay_ui/board_information.h"
#include "gameplay_ui/coroutine_util.h"
#include "gameplay_ui/pobup.h"
#include "gameplay_ui/upgrade_ui.h"
#include "guns/call_fly.h"
#include "match/enemy_move_controller.h"
#include "match/game_controller.h"
#include "menu/button_scene_begin.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/player_prefs.h"
#include "platform/ray_collider.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "progress/save_item.h"
#include "rewards/rate_us.h"
#include "services/admob_manager.h"
#include "shop/shop_controller.h"
#include "tutorial/tutorial.h"

engine::Ref<ButtonGame> ButtonGame::instan;
bool ButtonGame::isClickWave = false;

namespace {

constexpr float kPressTintSeconds = 0.3f;
constexpr float kCurtainSeconds = 1.68f;
constexpr float kBackKeyRepeat = 0.1f;
const char* const kBuySlotPrefix = "Button_BuyFireCreacker";

GameController* Game() { return GameController::instan.get(); }
bool EndGame() { return GameController::isEndGame; }
bool OnMap1() { return Game() && Game()->mapIndex == 1; }
bool HandShowing() { return Game() && !Game()->isOffHand; }
bool PanelShowing() { return Game() && Game()->youLose && Game()->youLose->activeSelf(); }

void StopLoops() {
    if (SoundManager::instan) SoundManager::instan->StopAllSoundLoop();
}

// Without an ad manager the continuation runs at once, so moving between scenes does not depend on
// ads.
void ShowAd(std::function<void()> then) {
    if (AdmobManager::instan) {
        AdmobManager::instan->ShowInterstitial(std::move(then));
    } else {
        then();
    }
}

bool RewardedVideoReady() { return AdmobManager::instan && AdmobManager::instan->IsRewardVideoAvailable(); }

void SetSprite(const engine::Ref<engine::Button>& button, const engine::SpriteHandle& sprite) {
    if (!button) return;
    if (auto* r = button->gameObject()->GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}

}  // namespace

void ButtonGame::RemapRefs(const engine::ObjectMap& map) {
    // The entries are separate references, so each one is passed to the map; another array of this
    // sort has to join this list to be remapped here.
    for (auto* refs : {&objectOpenBuyFireCreaker, &fireCreackerObjectStart, &positionBuyFireCreacker})
        for (auto& r : *refs) map.Remap(r);
}

void ButtonGame::Start() {
    if (!instan) instan = this;
    isBuyOnce = false;
    engine::Time::SetTimeScale(1);
    // On map 1 the air strike charges in 30 seconds: TickFly then runs every 0.3 seconds and adds
    // one percent each time. The value is read when the ticks are scheduled, so it has to be set
    // before that.
    if (OnMap1()) time100FireCreacker8 = 30;
    if (objWatchVideoWhenReplay) objWatchVideoWhenReplay->SetActive(GameData::xGcoin != 1);
    if (Game()) SetMapOpenFireCreacker(Game()->mapIndex);
    if (Game()) {
        const engine::Color grey = Game()->colorButtonFireNotMoney;
        if (textureButtonBomb) textureButtonBomb->color = grey;
        if (textureButtonFly) textureButtonFly->color = grey;
    }
    // The listeners test this Ref before they call the handler, so a press that comes after the
    // object is gone does nothing.
    engine::Ref<ButtonGame> self(this);
    auto bind = [&](engine::Ref<engine::Button>& button, void (ButtonGame::*handler)()) {
        if (button) button->AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    // The pause button leads to ButtonUpgrade, which opens the upgrade board and pauses the match.
    bind(buttonPause, &ButtonGame::ButtonUpgrade);
    bind(buttonFaster, &ButtonGame::ButtonFaster);
    bind(buttonWave, &ButtonGame::ButtonWave);
    bind(buttonSetting, &ButtonGame::ButtonSetting);
    SetCallFly([self] {
        if (self) self->CallFly();
    });
}

// The first call stores its reason, and a later call with the same reason clears it. Calls with
// another reason are ignored in between, so a panel cannot lift a pause that a different one
// started.
void ButtonGame::PauseGame(const std::string& pauseType) {
    if (typePauseOld && *typePauseOld != pauseType) return;
    if (typePauseOld) {
        typePauseOld.reset();
    } else {
        typePauseOld = pauseType;
    }
    // The current scale, not the stored reason, decides whether time stops or resumes; below 0.1
    // counts as stopped. A match running at 2 saves timeOld = 2, drops to 0, and returns to 2 on
    // the matching call.
    if (engine::Time::timeScale() >= 0.1f) {
        timeOld = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
        StopLoops();
    } else {
        engine::Time::SetTimeScale(timeOld);
    }
}

// The end of the match is not a reason here, because the panel buttons and the back key still have
// to work after it. HudBlocked adds that check for the heads-up buttons.
bool ButtonGame::InputBlocked() const {
    const bool rateOpen = Game() && Game()->rateUs && Game()->rateUs->gameObject()->activeSelf();
    return isPauseGameToAddHeart || BoardInformation::IsOpen() || UpgradeUI::IsOpen() || ShopController::isShopOn ||
           rateOpen || (Game() && Game()->isTutoItem6);
}

void ButtonGame::Update() {
    // Runs before the input checks, so the offer can appear while a panel is open. isBuyOnce keeps
    // it from coming back after the reward has been taken.
    if (!EndGame() && !isBuyOnce && RewardedVideoReady() && btnGetMoneyInGame) btnGetMoneyInGame->SetActive(true);
    if (InputBlocked()) return;
    if (OnMap1() && Tutorial::Running()) return;
    BackKeyStep();
    PressStep();
}

void ButtonGame::BackKeyStep() {
    if (!engine::Input::GetBackKey()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // Real time is used because the scaled clock stands still during a pause, when this key has to
    // close the setting panel. Presses within 0.1 seconds of the last accepted one do not toggle
    // it again.
    if (now > t1 && !BoardInformation::IsOpen()) {
        t1 = now + kBackKeyRepeat;
        ButtonSetting();
    }
    // After the end HudBlocked makes ButtonSetting do nothing, so the key leaves for the menu
    // instead.
    if (EndGame()) ButtonBack();
}

void ButtonGame::PressStep() {
    if (!engine::Input::GetMouseButtonDown()) return;
    const engine::Vector3 at = engine::Input::mousePosition();
    engine::RayWorld& rays = engine::Engine::Get().rays();
    // The buy camera is asked first, and a hit there uses up the press even if the object is not a
    // slot; the panel camera is tried only after a miss.
    if (cameraButtonFireCreacker1) {
        hitBuyFireCreacker = rays.Raycast(*cameraButtonFireCreacker1, at);
        if (hitBuyFireCreacker) {
            if (PanelShowing()) return;
            const std::string& name = hitBuyFireCreacker->object->name();
            // Exactly one character may follow the prefix: "Button_BuyFireCreacker3" gives slot 3,
            // a name ending in 12 fails on its length, and 0 or 9 fails the range check below.
            if (name.rfind(kBuySlotPrefix, 0) == 0 && name.size() == std::string(kBuySlotPrefix).size() + 1) {
                const int slot = name.back() - '0';
                if (slot >= 1 && slot <= 8) BuyFireCreacker(slot);
            }
            return;
        }
    }
    if (cameraButtonFireCreacker) {
        hitBuyFireCreacker = rays.Raycast(*cameraButtonFireCreacker, at);
        if (hitBuyFireCreacker) {
            PressPanelButton(hitBuyFireCreacker->object->name());
            return;
        }
    }
    // A press that hits nothing under either camera closes an open setting panel, since
    // ButtonSetting toggles it.
    if (!ShopController::isShopOn && isSetting) ButtonSetting();
}

// Creates the item as well as checking the money, and returns true only if it was created. The
// price is compared here but not deducted.
bool ButtonGame::CheckMoney(int fireCreackerIdex) {
    if (EndGame() || !Game()) return false;
    // A negative index turns into a huge unsigned value, so the upper bound checks below reject it
    // too.
    const auto i = static_cast<std::size_t>(fireCreackerIdex);
    if (i >= fireCreackerPrise.size() || i >= fireCreackerObjectStart.size() || !fireCreackerObjectStart[i]) return false;
    if (Game()->GetMoney() < fireCreackerPrise[i]) return false;
    const engine::Vector3 at = i < positionBuyFireCreacker.size() && positionBuyFireCreacker[i]
                                   ? positionBuyFireCreacker[i]->position()
                                   : engine::Vector3{};
    CreatObj(*fireCreackerObjectStart[i], at);
    return true;
}

// Slots 1 to 6 are bought with money, slot 7 needs a bomb in stock and slot 8 a full air-strike
// charge. Neither the stock nor the charge is used up here: MinusBomb and ResetPersendFly do that.
void ButtonGame::BuyFireCreacker(int slot) {
    if (slot >= 1 && slot <= 6) {
        if (slot == 2 && OnMap1() && HandShowing()) return;
        if (CheckMoney(slot - 1)) CallSoundPlaySingle(clipButtonBuyFireCracker);
        return;
    }
    // Slots count from 1 and the arrays from 0, so slot 7 uses entry 6 and slot 8 entry 7.
    const auto i = static_cast<std::size_t>(slot - 1);
    const bool spawnable = i < fireCreackerObjectStart.size() && fireCreackerObjectStart[i];
    const engine::Vector3 at =
        i < positionBuyFireCreacker.size() && positionBuyFireCreacker[i] ? positionBuyFireCreacker[i]->position() : engine::Vector3{};
    if (slot == 7) {
        if (numberFC7 > 0 && spawnable) CreatObj(*fireCreackerObjectStart[i], at);
        return;
    }
    if (!EndGame()) CallSoundPlaySingle(clipButtonBuyFireCracker);
    if (isFlight && spawnable) CreatObj(*fireCreackerObjectStart[i], at);
}

engine::GameObject* ButtonGame::CreatObj(const engine::GameObject& obj, const engine::Vector3& posAppear) {
    engine::GameObject* copy = engine::Object::Instantiate(obj, posAppear, 0, objectFireCreackerParent.get());
    // The copy is switched on explicitly, which covers a template that is kept inactive in the
    // scene.
    copy->SetActive(true);
    return copy;
}

void ButtonGame::MinusBomb() {
    --numberFC7;
    if (textNumberFC7) textNumberFC7->text = std::to_string(numberFC7);
}

// TickFly keeps being called while the strike is ready but returns early, so clearing isFlight is
// enough for the charge to start again from 0. The label follows on the next tick.
void ButtonGame::ResetPersendFly() {
    isFlight = false;
    percentageFireFight = 0;
}

void ButtonGame::CallBomb() {
    // isBomb lets the repeating tick be scheduled once only; a second one would double the
    // charging speed.
    if (isBomb || !Game() || Game()->mapIndex < mapUnlockFireCracker7) return;
    isBomb = true;
    // The full charge time is split into 100 ticks of one percent: a time of 50 would tick every
    // 0.5 seconds.
    InvokeRepeating(&ButtonGame::TickBomb, time100FireCreacker7 / 100, time100FireCreacker7 / 100);
}

void ButtonGame::CallFireCreackerFly() {
    CallBomb();
    // CallFly and ButtonWave come here only while ClickWaveCount is 0 and raise it afterwards,
    // which keeps them from scheduling a second TickFly.
    if (percentageFireFight == 0) InvokeRepeating(&ButtonGame::TickFly, time100FireCreacker8 / 100, time100FireCreacker8 / 100);
}

void ButtonGame::CallFly() {
    if (ClickWaveCount != 0) return;
    ClickWaveCount = 1;
    CallFireCreackerFly();
}

// The charge of the time-bomb slot: one more bomb in stock each full charge.
void ButtonGame::TickBomb() {
    // The label runs up to 99%; the hundredth tick adds a bomb and sets the count back to 0, so
    // 100% is not shown.
    if (++percentFC7 >= 100) {
        percentFC7 = 0;
        ++numberFC7;
        if (textNumberFC7) textNumberFC7->text = std::to_string(numberFC7);
    }
    if (percentageFireCreacker7) percentageFireCreacker7->text = std::to_string(percentFC7) + "%";
}

// The charge of the air-strike slot: ready at 100 %, then it waits for the strike.
void ButtonGame::TickFly() {
    // The tick that reaches 100 still writes "100%"; later ones stop here until ResetPersendFly
    // clears the flag.
    if (isFlight) return;
    percentageFireFight = std::min(percentageFireFight + 1, 100);
    if (percentageFireFight == 100) isFlight = true;
    if (percentageFireCreacker8) percentageFireCreacker8->text = std::to_string(percentageFireFight) + "%";
}

void ButtonGame::ButtonWave() {
    if (ShopController::isShopOn || EndGame()) return;
    isClickWave = true;
    CallSoundPlaySingle(clipNextWave);
    // The first press starts the charging and the first call to the enemy controller; later ones
    // ask the game controller for the next wave. If CallFly has already raised the count to 1,
    // even the first press takes the second path.
    if (ClickWaveCount == 0) {
        CallFireCreackerFly();
        if (EnemyMoveController::instan) EnemyMoveController::instan->CallWave(10);
    } else if (Game()) {
        Game()->CallNextWave();
    }
    ++ClickWaveCount;
    // This also disables the button's collider, so the button stays off until a call with "On".
    TextureButtonWaveOnOff("Off");
}

void ButtonGame::ButtonFaster() {
    if (ShopController::isShopOn || EndGame() || !isPause) return;
    if (!EnemyMoveController::instan || !EnemyMoveController::instan->isTestTimeScale) return;
    CallSoundPlaySingle(clipButton);
    // Setting a speed while time is stopped would lift the pause, so the toggle between 1 and 2 is
    // refused then.
    if (engine::Time::timeScale() < 0.1f) return;
    timeScaleFaster = timeScaleFaster == 1 ? 2.0f : 1.0f;
    SetSprite(buttonFaster, timeScaleFaster == 2 ? textureUIButton.textureUIButtonClicked.buttonFaster2x
                                                 : textureUIButton.textureUIButtonDefault.buttonFaster1x);
    engine::Time::SetTimeScale(timeScaleFaster);
}

// Guards the buttons that open a panel. It leaves isSetting out on purpose of ButtonSetting, which
// must get through while its own panel is open in order to close it.
bool ButtonGame::HudBlocked() const {
    return isPauseGameToAddHeart || BoardInformation::IsOpen() || UpgradeUI::IsOpen() || ShopController::isShopOn ||
           (Game() && Game()->isTutoItem6) || (OnMap1() && Tutorial::Running()) || EndGame() || !isPause ||
           HandShowing();
}

void ButtonGame::ButtonUpgrade() {
    // isSetting is tested apart because HudBlocked does not cover it.
    if (HudBlocked() || isSetting) return;
    CallSoundPlaySingle(clipButton);
    if (UpgradeUI::instan) UpgradeUI::instan->OnOffBoardInfor(true);
    PauseGame(PauseType::buttonPause);
}

void ButtonGame::ButtonPause() {
    if (ShopController::isShopOn || EndGame()) return;
    CallSoundPlaySingle(clipButton);
    if (engine::Time::timeScale() >= 0.1f) {
        isPause = false;
        PauseGame(PauseType::buttonPause);
        if (UpgradeUI::instan) UpgradeUI::instan->OnOffBoardInfor(true);
    } else {
        isPause = true;
    }
}

void ButtonGame::ButtonSetting() {
    if (HudBlocked()) return;
    // The flag flips together with the pause, and the reason passed below is the same on every
    // call, so a second call lifts the pause of the first.
    isSetting = !isSetting;
    CallSoundPlaySingle(clipButton);
    if (Game()) Game()->PauseGameToSetting();
    PauseGame(PauseType::buttonSetting);
}

void ButtonGame::OnApplicationPause(bool paused) {
    if (paused) ButtonSetting();
}

void ButtonGame::TextureButtonWaveOnOff(const std::string& type) {
    // Any text other than "On" counts as off. Sprite and collider follow the same flag, so the
    // button looks the way it responds.
    waveButtonOn_ = type == "On";
    SetSprite(buttonWave, waveButtonOn_ ? textureUIButton.textureUIButtonDefault.buttonNewWaveOn
                                        : textureUIButton.textureUIButtonClicked.buttonNewWaveOff);
    if (buttonWave)
        if (auto* collider = buttonWave->gameObject()->GetComponent<engine::RayCollider>()) collider->enabled = waveButtonOn_;
}

void ButtonGame::SetMapOpenFireCreacker(int mIndex) {
    const int count = static_cast<int>(objectOpenBuyFireCreaker.size());
    // With 8 entries and map 4, n is min(5, 8) = 5 and entries 2, 3 and 4 are opened. Map 1 gives
    // n = 2, which opens nothing: the first two entries are left as they are.
    const int n = std::min(mIndex + 1, count);
    if (n < 3) return;
    for (int j = 2; j < n; ++j) {
        engine::GameObject* slot = objectOpenBuyFireCreaker[static_cast<std::size_t>(j)].get();
        // The last entry has a further condition: the map must have reached mapUnlockFireCracker7.
        if (!slot || (j == count - 1 && mIndex < mapUnlockFireCracker7)) continue;
        // The collider is what lets a ray hit the slot, and the children destroyed below are what
        // covers it while it is locked.
        auto* collider = slot->AddComponent<engine::RayCollider>();
        collider->size = {0.68f, 0.86f, 0};
        for (auto* cover : slot->children()) engine::Object::Destroy(cover);
    }
}

void ButtonGame::GetMoney() {
    if (btnGetMoneyInGame) btnGetMoneyInGame->SetActive(false);
    // From here on Update no longer shows the offer and GetMoneyVideo refuses to play another
    // video.
    isBuyOnce = true;
    if (Game()) {
        Game()->AddMoney(SaveItem::moneyWhenSceneVideo, true);
        Game()->ChangeColorTextGetHeal(true);
    }
}

void ButtonGame::PauseGameVideoAddHeart() {
    // With the setting panel open PauseGame would ignore this reason while the flag below still
    // flipped, so the call is refused before either changes.
    if (isSetting) return;
    isPauseGameToAddHeart = !isPauseGameToAddHeart;
    PauseGame("PauseWathVideoToAddHeart");
}

void ButtonGame::PauseGameVideoMoney() {
    if (isSetting) return;
    isPauseGameToAddHeart = !isPauseGameToAddHeart;
    PauseGame("PauseWathVideoToAddMoney");
}

void ButtonGame::CallSoundPlaySingle(const engine::AudioClipHandle& clip) {
    if (SoundManager::instan && clip) SoundManager::instan->PlaySingle(clip);
}

void ButtonGame::PressPanelButton(const std::string& name) {
    // Read at the moment of the press, so NextMap counts from this map even if the ad ends much
    // later; without a stored value it is map 1.
    const int keptMap = engine::PlayerPrefs::GetInt("Map", 1);
    engine::GameObject* pressed = hitBuyFireCreacker ? hitBuyFireCreacker->object : nullptr;
    const ButtonEndGame& names = buttonEndGame;
    if (name == names.soundNormal) {
        const bool on = SoundManager::instan && SoundManager::instan->ControlSoundNormal();
        if (pressed)
            if (auto* label = pressed->GetComponentInChildren<engine::Text>()) label->text = on ? "Sound On" : "Sound Off";
        CallSoundPlaySingle(clipButton);
        StateButtonEndGame(pressed);
    } else if (name == names.showInfor || name == names.moreGame || name == names.inviteFace || name == names.rate ||
               name == names.leaderBoard) {
        // The outside services behind these (store pages, social network, leaderboard) come later.
        CallSoundPlaySingle(clipButton);
        StateButtonEndGame(pressed);
    } else if (name == names.back) {
        StopLoops();
        ButtonBack();
        StateButtonEndGame(pressed);
    } else if (name == names.nextMap) {
        NextMap(keptMap);
    } else if (name == names.restartMission) {
        RestartMission();
    } else if (name == names.getMoney) {
        GetMoneyVideo();
    }
}

void ButtonGame::NextMap(int keptMap) {
    engine::Ref<ButtonGame> self(this);
    // Kept as a Ref because the pressed object may be gone by the time the ad's callback runs.
    engine::Ref<engine::GameObject> pressed(hitBuyFireCreacker ? hitBuyFireCreacker->object : nullptr);
    ShowAd([self, pressed, keptMap] {
        if (!self) return;
        StopLoops();
        // With map 3 kept and a maximum of 5, map 4 is stored and the scene reloads; at map 5 only
        // the button tint follows.
        if (keptMap < GameState::GetMapMax()) {
            self->CallSoundPlaySingle(self->clipButton);
            // LoadSceneMenu is given no map number, so the choice has to be stored before the load
            // starts.
            engine::PlayerPrefs::SetInt("Map", keptMap + 1);
            self->StartCoroutine(self->LoadSceneMenu("GamePlay"));
        }
        self->StateButtonEndGame(pressed.get());
    });
}

void ButtonGame::RestartMission() {
    StopLoops();
    engine::Ref<ButtonGame> self(this);
    engine::Ref<engine::GameObject> pressed(hitBuyFireCreacker ? hitBuyFireCreacker->object : nullptr);
    auto restart = [self, pressed] {
        if (!self) return;
        self->CallSoundPlaySingle(self->clipButton);
        self->StartCoroutine(self->LoadSceneMenu("GamePlay"));
        self->StateButtonEndGame(pressed.get());
    };
    // When xGcoin is 1 the restart skips the ad.
    if (GameData::xGcoin == 1) {
        restart();
    } else {
        ShowAd(restart);
    }
}

void ButtonGame::GetMoneyVideo() {
    // RewardedVideoReady also proves that the ad manager exists, which the call below relies on.
    if (EndGame() || isBuyOnce || !RewardedVideoReady()) return;
    engine::Ref<ButtonGame> self(this);
    engine::Ref<engine::GameObject> pressed(hitBuyFireCreacker ? hitBuyFireCreacker->object : nullptr);
    AdmobManager::instan->ShowRewardedVideo([self, pressed](bool rewarded) {
        // A video that ends without a reward changes nothing, so the offer stays open.
        if (!self || !rewarded) return;
        self->GetMoney();
        self->StateButtonEndGame(pressed.get());
    });
}

void ButtonGame::StateButtonEndGame(engine::GameObject* hit) {
    if (!hit || hit->childCount() == 0) return;
    StartCoroutine(PressTint(hit->GetChild(0)));
}

engine::Routine ButtonGame::PressTint(engine::Ref<engine::GameObject> child) {
    if (auto* sprite = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->color = colorButtonEndGame;
    // Waits in real time, because these buttons are also pressed while the time scale is 0. The
    // sprite is looked up again afterwards, since the child may have been destroyed meanwhile.
    co_await CoroutineUtil::WaitForRealSeconds(kPressTintSeconds);
    if (auto* sprite = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->color = colorObjDefault;
}

// The name is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's string.
engine::Routine ButtonGame::LoadSceneMenu(std::string nameScene) {
    // An active curtain means a load is already under way, so a second request only restores the
    // time scale. Without this check two presses could load twice.
    if (wellcomClose && wellcomClose->activeSelf()) {
        engine::Time::SetTimeScale(1);
        co_return;
    }
    if (wellcomClose) wellcomClose->SetActive(true);
    co_await CoroutineUtil::WaitForRealSeconds(kCurtainSeconds);
    auto& scenes = engine::Engine::Get().scenes();
    if (nameScene == "Menu") {
        scenes.LoadScene("Menu");
    } else {
        // Any name other than "Menu", such as "GamePlay", reloads the active scene.
        scenes.ReloadActive();
    }
    // The scale belongs to the whole engine and may still be 0 from a pause, so it is reset for
    // the scene that follows.
    engine::Time::SetTimeScale(1);
}

void ButtonGame::ButtonBack() {
    CallSoundPlaySingle(clipButton);
    engine::Ref<ButtonGame> self(this);
    ShowAd([self] {
        if (!self) return;
        ButtonSceneBegin::isBackFromGamePlay = true;
        // Applies only to a match left from its setting panel before the end. An exception is
        // swallowed so that the way to the menu below is still taken.
        if (self->isSetting && !EndGame()) {
            try {
                Pobup::SetStarMission(Pobup::mapNotMax);
            } catch (const std::exception&) {
                // The mission record is optional on the way out.
            }
        }
        self->StartCoroutine(self->LoadSceneMenu("Menu"));
    });
}
