#pragma once

#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/layer_mask.h"
#include "platform/object_ref.h"

class WaveScheduler;
class RateUs;
enum class QuestKind : int;

// One gun-buy button of the gun bar.
struct BuyButton {
    engine::Ref<engine::GameObject> buttonBuyFire;  // carries the picture that is tinted
    engine::Ref<engine::GameObject> moneyBuyFireText;
    int moneyBuy = 0;
};

// The single controller of a match: cash, health, waves, the end of the match and its reward.
class GameController : public engine::Behaviour<GameController> {
public:
    static engine::Ref<GameController> instance;
    static bool isEndGame;
    static int numberGuns;

    // Template values, set by the scene.
    engine::Ref<RateUs> rateUs;
    engine::AudioClipHandle clipNewWave, clipWin, clipStarWin, clipGCoinWin, clipFalse;
    engine::Ref<engine::Text> tex_GCoin;
    std::vector<int> setMoney;
    int money = 10;
    int health = 30;
    float timeEndGame = 2;
    std::vector<engine::Ref<engine::GameObject>> objectMap;
    std::vector<BuyButton> buyButtons;
    engine::Color colorButtonFireNotMoney{0.45f, 0.45f, 0.45f, 1};
    engine::Ref<engine::GameObject> youLose;
    engine::Ref<engine::GameObject> objNoteRateGame;
    engine::Ref<engine::Text> textGetHealth;
    engine::Ref<engine::GameObject> objectAlarm, alarmNewWaveEnemy, objHand;
    engine::Ref<engine::GameObject> obj_BackgroundTextNumberEnemy, objIconBoat;
    engine::Ref<engine::Text> labelGcoin, labelMoney, labelHealth, labelWave, labelCountTimeNextWave;
    engine::Ref<engine::Text> tex_NumberEnemyInWave, labelMap;
    engine::SpriteHandle spriteWin, spritePause, spriteYouLose;
    engine::Ref<engine::Animator> availableGetMoney;
    engine::Ref<engine::GameObject> getMoneyButton;  // on the panel while it pauses the match
    int stepCoin = 5;
    engine::LayerMask gunLayer = engine::LayerMask::GetMask("FireCreacker");
    std::vector<engine::Ref<engine::GameObject>> tutorialPutPositions;

    // Match state.
    int mapIndex = 1;
    bool isTutorialItem6 = false;
    bool isUseItem = true;
    bool isOffHand = false;
    engine::Ref<WaveScheduler> waveScheduler;
    int wave = 1;
    int healthDefault = 0;
    int numberWavesInMap = 0;
    int numberEnemyMaxInWave = 0;
    int totalGcoinEndGame = 0;
    int moneyTotal = 0;
    int indexWatchVideo = 0;

    void Awake() override;

    void AddMoney(int m, bool isDisplayText);
    int GetMoney() const { return money; }
    int GetMoneyTotal() const { return moneyTotal; }
    int GetHealth() const { return health; }
    void SetHealth(int h);
    void SetWave(int w);
    void SetNumberWaveMax(int a) { numberWavesInMap = a; }
    void DisplayText();
    void DisplayNumberEnemyInWave(int number, bool isSea);
    void DisplayTimeNextWave(const std::string& t);
    void CallNextWave();
    void YouWin();
    void PauseGameToSetting();
    void Alarm();
    void OffAlarm();
    void OnOffAlarm(const std::string& type);
    void ChangeColorTextGetHealth(bool isNormal);
    void DisplayTextGcoin(int gcoin);
    engine::Routine DisplayGCoinToCoin(int coinTarget, int gcoinCurrent, int step, bool isScale,
                                       engine::Text* label = nullptr);
    engine::Routine DisplayGCoinToCoin(int coinTarget, int gcoinCurrent, int step, engine::Text* label);
    engine::Routine DisplayMoneyToMoney(int moneyTarget, int moneyCurrent, int step);
    void DisplayMoneyEnoughBuyFire(int money);
    void CallSoundSingle(const engine::AudioClipHandle& clip);
    // 1-based number of the first hint place with no gun within 1 unit, or -1 when all are taken.
    int PosPutGunIndex() const;
    void OnHandTest();
    void OffHand();
    void OffHandTest();
    // The hand hint is on and the player can see it; only then may it hold up other input.
    bool IsHandShowing() const;

    // Stars of the match as it stands (1..5).
    int GetStarMap();
    // Shows the rate note unless it was shown 20 times; one showing for each five-star win.
    void DisplayNoteRate();
    // The rating of health h against the starting health d, with no side effect.
    static int StarsFor(int h, int d);
    int GetGcoinNumberStar(int k) const;

private:
    void SetUpMatch();
    void DelayYouWin();
    void YouLose();
    void AddGcoin();
    void NameButtons(const std::string& first);
    void ShowPanel(const engine::SpriteHandle& title);
    void PostAchievement(QuestKind type);
    engine::Routine ButtonWinPauseFail(std::string type);
    engine::Routine DisplayStarWin(engine::GameObject* starRow);
    engine::Routine DisplayGCoin(int k);
    engine::Routine DelayAnimation();
    engine::Routine CountStep(engine::Text* label, int current, int step, bool pop);
    engine::Routine CountUp(engine::Ref<engine::Text> label, int current, int target, int step, bool pop);

    engine::RoutineHandle delayAnimation_;
};
