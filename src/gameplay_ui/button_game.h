#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay_ui/button_end_game.h"
#include "platform/audio_clip.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/ray_world.h"
#include "platform/ui_button.h"

// The textures of the heads-up buttons that change with their state.
struct TexttureUIButtonDefault {
    engine::SpriteHandle buttonNewWaveOn, buttonPauseOn, buttonFaster1x, buttonSettingOn;
};
struct TexttureUIButtonClicked {
    engine::SpriteHandle buttonNewWaveOff, buttonPauseOff, buttonFaster2x, buttonSettingOff;
};
struct TextureUIButton {
    TexttureUIButtonDefault textureUIButtonDefault;
    TexttureUIButtonClicked textureUIButtonClicked;
};

// The match scene's input hub: the heads-up buttons, the gun-buy bar, the game-wide pause with
// its single owner, the flags other input handlers read, and the end-game panel's buttons.
class ButtonGame : public engine::Behaviour<ButtonGame> {
public:
    static engine::Ref<ButtonGame> instan;
    // Set by each wave-button press; the wave scheduler reads and clears it.
    static bool isClickWave;

    // Scene values.
    engine::Ref<engine::GameObject> btnGetMoneyInGame;
    engine::AudioClipHandle clipButton, clipButtonBuyFireCracker, clipNextWave, clipTakeScreenShot;
    engine::Ref<engine::GameObject> objWatchVideoWhenReplay;
    engine::Ref<engine::GameObject> obj_WhenScreenShot;
    int mapUnlockFireCracker7 = 6;
    float time100FireCreacker7 = 45;
    float time100FireCreacker8 = 60;
    std::vector<int> fireCreackerPrise;
    std::vector<engine::Ref<engine::GameObject>> objectOpenBuyFireCreaker;
    std::vector<engine::Ref<engine::GameObject>> fireCreackerObjectStart;
    std::vector<engine::Ref<engine::GameObject>> positionBuyFireCreacker;
    engine::Ref<engine::SpriteRenderer> textureButtonBomb, textureButtonFly;
    engine::Ref<engine::Text> percentageFireCreacker7, percentageFireCreacker8, textNumberFC7;
    engine::Ref<engine::Camera> cameraButtonFireCreacker1;  // renders the buy bar
    engine::Ref<engine::Camera> cameraButtonFireCreacker;   // renders the panel and world buttons
    engine::Ref<engine::GameObject> objectFireCreackerParent;
    engine::Ref<engine::Button> buttonPause, buttonFaster, buttonWave, buttonSetting;
    engine::Ref<engine::GameObject> wellcomClose;
    TextureUIButton textureUIButton;
    ButtonEndGame buttonEndGame;
    engine::Color colorButtonEndGame{0.6f, 0.6f, 0.6f, 1};

    // State.
    int ClickWaveCount = 0;
    bool isBomb = false;
    int percentageFireFight = 0;
    bool isFlight = false;
    int numberFC7 = 0;
    int percentFC7 = 0;
    bool isSetting = false;
    bool isPauseGameToAddHeart = false;
    bool isPause = true;
    std::optional<std::string> typePauseOld;
    float timeOld = 1;
    float timeScaleFaster = 1;
    std::optional<engine::RayHit> hitBuyFireCreacker;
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
    void BuyFireCreacker(int slot);  // slots 1..8
    bool CheckMoney(int fireCreackerIdex);
    engine::GameObject* CreatObj(const engine::GameObject& obj, const engine::Vector3& posAppear);
    void MinusBomb();
    void ResetPersendFly();
    void CallFly();
    void CallFireCreackerFly();
    void CallBomb();
    // "On" shows the wave button as available and lets it be pressed; anything else switches it off.
    void TextureButtonWaveOnOff(const std::string& type);
    bool isWaveButtonOn() const { return waveButtonOn_; }
    void SetMapOpenFireCreacker(int mIndex);
    void GetMoney();
    void PauseGameVideoAddHeart();
    void PauseGameVideoMoney();
    void CallSoundPlaySingle(const engine::AudioClipHandle& clip);
    engine::GameObject* GetParentFC() const { return objectFireCreackerParent.get(); }

    // The panel and world buttons, by the name of the pressed object.
    void PressPanelButton(const std::string& name);
    void StateButtonEndGame(engine::GameObject* hit);
    engine::Routine LoadSceneMenu(std::string nameScene);
    void ButtonBack();

private:
    bool InputBlocked() const;
    bool HudBlocked() const;
    void PressStep();
    void BackKeyStep();
    void TickBomb();
    void TickFly();
    void NextMap(int keptMap);
    void RestartMission();
    void GetMoneyVideo();
    engine::Routine PressTint(engine::Ref<engine::GameObject> child);

    bool waveButtonOn_ = true;
};
