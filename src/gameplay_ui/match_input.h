#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay_ui/panel_buttons.h"
#include "platform/audio_clip.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/ray_world.h"
#include "platform/ui_button.h"

class ItemButton;

// The textures of the heads-up buttons that change with their state.
struct HudButtonTexturesOn {
    engine::SpriteHandle buttonNewWaveOn, buttonPauseOn, buttonFaster1x, buttonSettingOn;
};
struct HudButtonTexturesOff {
    engine::SpriteHandle buttonNewWaveOff, buttonPauseOff, buttonFaster2x, buttonSettingOff;
};
struct HudButtonTextures {
    HudButtonTexturesOn texturesOn;
    HudButtonTexturesOff texturesOff;
};

// The match scene's input hub: the heads-up buttons, the gun-buy bar, the game-wide pause with
// its single owner, the flags other input handlers read, and the end-game panel's buttons.
class MatchInput : public engine::Behaviour<MatchInput> {
public:
    static engine::Ref<MatchInput> instance;
    // Set by each wave-button press; the wave scheduler reads and clears it.
    static bool isClickWave;

    // Scene values.
    engine::Ref<engine::GameObject> btnGetMoneyInGame;
    engine::AudioClipHandle clipButton, clipButtonBuyGun, clipNextWave, clipTakeScreenShot;
    engine::Ref<engine::GameObject> objWatchVideoWhenReplay;
    engine::Ref<engine::GameObject> obj_WhenScreenShot;
    int mapUnlockBomb = 6;
    float time100Bomb = 45;
    float time100AirStrike = 60;
    std::vector<int> gunPrices;
    std::vector<engine::Ref<engine::GameObject>> objectOpenBuyGun;
    std::vector<engine::Ref<engine::GameObject>> gunObjectsStart;
    std::vector<engine::Ref<engine::GameObject>> positionBuyGun;
    engine::Ref<engine::SpriteRenderer> textureButtonBomb, textureButtonFly;
    engine::Ref<engine::Text> percentageBomb, percentageAirStrike, textNumberBombs;
    engine::Ref<engine::Camera> cameraButtonGun1;  // renders the buy bar
    engine::Ref<engine::Camera> cameraButtonGun;   // renders the panel and world buttons
    engine::Ref<engine::GameObject> objectGunParent;
    engine::Ref<engine::Button> buttonPause, buttonFaster, buttonWave, buttonSetting;
    engine::Ref<engine::GameObject> welcomeClose;
    HudButtonTextures hudButtonTextures;
    PanelButtons panelButtons;
    engine::Color colorPanelButtons{0.6f, 0.6f, 0.6f, 1};

    // State.
    int ClickWaveCount = 0;
    bool isBomb = false;
    int percentageFireFight = 0;
    bool isFlight = false;
    int numberBombs = 0;
    int percentBomb = 0;
    bool isSetting = false;
    bool isPauseGameToAddHealth = false;
    bool isPause = true;
    std::optional<std::string> typePauseOld;
    float timeOld = 1;
    float timeScaleFaster = 1;
    std::optional<engine::RayHit> hitBuyGun;
    float t1 = 0;
    engine::Color colorObjDefault = engine::Color::White();
    bool isBuyOnce = false;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // Pauses or resumes for one owner at a time: another owner's call is ignored, the same
    // owner's call releases. Whether it pauses or resumes follows the time scale.
    void PauseGame(const std::string& pauseType);
    void ButtonWave();
    void ButtonFaster();
    void ButtonUpgrade();
    void ButtonPause();
    void ButtonSetting();
    void BuyGun(int slot);  // slots 1..8
    bool CheckMoney(int gunIndex);
    // A copy of the template under the gun parent, with its completion hook: the air strike resets
    // the eighth slot's charge, a time bomb takes one from the seventh slot's stock, and an item
    // cannon's ghost (isItem6) takes one item from `chosenItem`.
    engine::GameObject* CreateObj(const engine::GameObject& obj, const engine::Vector3& posAppear, bool isItem6 = false,
                                  ItemButton* chosenItem = nullptr);
    void MinusBomb();
    void ResetFlyPercent();
    void CallFly();
    void CallGunFly();
    void CallBomb();
    // "On" shows the wave button as available and lets it be pressed; anything else switches it off.
    void TextureButtonWaveOnOff(const std::string& type);
    bool isWaveButtonOn() const { return waveButtonOn_; }
    void SetMapOpenGuns(int mIndex);
    void GetMoney();
    void PauseGameVideoAddHealth();
    void PauseGameVideoMoney();
    void CallSoundPlaySingle(const engine::AudioClipHandle& clip);
    engine::GameObject* GetGunParent() const { return objectGunParent.get(); }

    // The panel and world buttons, by the name of the pressed object.
    void PressPanelButton(const std::string& name);
    void StatePanelButtons(engine::GameObject* hit);
    engine::Routine LoadSceneMenu(std::string nameScene);
    void ButtonBack();

private:
    bool InputBlocked() const;
    bool HudBlocked() const;
    void PressStep();
    void BackKeyStep();
    void UpgradePanelBackKey();
    void TickBomb();
    void TickFly();
    void NextMap(int keptMap);
    void RestartMission();
    void GetMoneyVideo();
    engine::Routine PressTint(engine::Ref<engine::GameObject> child);

    bool waveButtonOn_ = true;
    bool backKeySpent_ = false;  // the held back key already closed a panel
};
