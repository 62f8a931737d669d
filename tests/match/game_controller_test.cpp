/*
 * Takes the match controller from map set-up through cash, counters and panels to a win or a loss,
 * and checks what is stored afterwards. StartMatch builds the controller, calls such as YouWin or
 * SetHealth trigger an outcome, and RunUntilPanel and RunUntilStarsShown run the delayed display
 * that follows. Stars, coins and the highest open map live in stored state, and multipliers live
 * in statics, so a test that needs special values sets them before it starts the match.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/match_input.h"
#include "gameplay_ui/mission_line.h"
#include "match/wave_scheduler.h"
#include "platform/circle_collider2d.h"
#include "platform/layer_mask.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "progress/inventory.h"
#include "rewards/health_video.h"
#include "rewards/rate_us.h"
#include "services/ads.h"
#include "support/gameplay_fixture.h"

using engine::PlayerPrefs;

namespace {

class MatchController : public GamePlayFixture {};

TEST_F(MatchController, StarRatingAgainstStartingHealthThirty) {
    StartMatch();
    // The cases sit on both sides of each border: no health lost gives 5 stars, 1 or 2 lost 4, 3
    // to 8 lost 3, 9 to 14 lost 2, and 15 or more 1.
    const std::pair<int, int> cases[] = {{30, 5}, {29, 4}, {28, 4}, {27, 3}, {22, 3}, {21, 2}, {16, 2}, {15, 1}, {1, 1}};
    for (auto [health, stars] : cases) {
        // Written to the field directly, because SetHealth works with changes and can end the
        // match.
        game().health = health;
        EXPECT_EQ(game().GetStarMap(), stars) << "health " << health;
    }
}

struct CashCase {
    int map, xGcoin, levelGcoin, money;
};

TEST_F(MatchController, StartingCashPerMapAndDifficulty) {
    // The cash is the map's base times both multipliers. Map 1 with x2 and level 3 gives 200 * 2 *
    // 3 = 1200; map 3 at level 3 gives the fallback 120 * 3 = 360.
    const CashCase cases[] = {
        {1, 1, 1, 200}, {2, 1, 1, 300}, {2, 1, 2, 600}, {2, 1, 3, 900},
        {3, 1, 1, 120},  // no entry for map 3: the fallback
        {3, 1, 3, 360}, {1, 2, 1, 400}, {1, 2, 3, 1200},
        {0, 1, 1, 200},   // a stored map below 1 plays map 1
        {99, 1, 1, 120},  // above the number of templates: the last map
    };
    for (const auto& c : cases) {
        // Both statics must be set before StartMatch, which works out the cash.
        GameData::xGcoin = c.xGcoin;
        GameData::levelGcoin = c.levelGcoin;
        StartMatch(c.map);
        EXPECT_EQ(game().money, c.money) << "map " << c.map << " x" << c.xGcoin << " level " << c.levelGcoin;
        // The index is clamped to the three maps used here: 0 becomes 1 and 99 becomes 3.
        EXPECT_EQ(game().mapIndex, std::clamp(c.map, 1, 3));
    }
}

TEST_F(MatchController, SetUpBuildsTheMapCopyAndShowsTheHud) {
    StartMatch(2);
    ASSERT_TRUE(game().waveScheduler);
    EXPECT_EQ(game().waveScheduler->gameObject()->parent()->name(), "Map02");
    EXPECT_TRUE(game().waveScheduler->gameObject()->activeInHierarchy());
    EXPECT_FALSE(GameController::isEndGame);
    EXPECT_EQ(game().healthDefault, 30);
    EXPECT_EQ(game().labelMap->text, "MAP 2");
    EXPECT_EQ(game().labelMoney->text, "300");
    EXPECT_EQ(game().labelHealth->text, "30");
    EXPECT_EQ(game().labelGcoin->text, "0");
}

TEST_F(MatchController, BuyButtonsGreyOutWhatTheCashCannotPay) {
    StartMatch(2);
    // The buttons cost 150 and 300, and map 2 starts with 300, so the second is exactly
    // affordable.
    for (int kind = 1; kind <= 2; ++kind) {
        engine::GameObject* button = run().engine().CreateObject("Button_BuyFireCreacker" + std::to_string(kind));
        button->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* price = run().engine().CreateObject("Price", button);
        price->AddComponent<engine::Text>();
        game().buyButtons.push_back({button, price, kind * 150});
    }
    // Called by hand because the buttons were added after the match had started.
    game().DisplayMoneyEnoughBuyFire(game().money);
    // 150$ affordable, 300$ affordable exactly.
    EXPECT_EQ(game().buyButtons[0].moneyBuyFireText->GetComponent<engine::Text>()->text, "150$");
    EXPECT_EQ(game().buyButtons[1].moneyBuyFireText->GetComponent<engine::Text>()->color, engine::Color::White());
    // Leaves 100, less than either price. The buttons are not refreshed by hand this time:
    // AddMoney has to do it.
    game().AddMoney(-200, true);
    const auto tint = game().buyButtons[1].buttonBuyFire->GetComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(tint, (engine::Color{0.45f, 0.45f, 0.45f, 1}));
    EXPECT_EQ(game().labelMoney->text, "100");
}

TEST_F(MatchController, MoneyTotalCountsOnlyGains) {
    StartMatch();
    game().AddMoney(50, true);
    game().AddMoney(-30, false);
    game().AddMoney(25, false);
    // 200 + 50 - 30 + 25 = 245, while the total counts only 50 + 25 = 75. The starting cash is not
    // a gain, and the second argument makes no difference to either sum.
    EXPECT_EQ(game().GetMoney(), 245);
    EXPECT_EQ(game().GetMoneyTotal(), 75);
}

TEST_F(MatchController, EnemiesInWaveCounterKeepsItsLargestCountAndNeverShowsBelowZero) {
    StartMatch();
    game().DisplayNumberEnemyInWave(12, true);
    // The count is shown as 0 instead of -1, and the 12 from the call before remains as the
    // largest.
    game().DisplayNumberEnemyInWave(-1, false);
    EXPECT_EQ(game().tex_NumberEnemyInWave->text, "0/12");
    EXPECT_TRUE(game().objIconBoat->activeSelf());
    game().DisplayTimeNextWave("Next Wave-3");
    EXPECT_EQ(game().tex_NumberEnemyInWave->text, "");
    EXPECT_FALSE(game().obj_BackgroundTextNumberEnemy->activeSelf());
    EXPECT_EQ(game().labelCountTimeNextWave->text, "Next Wave-3");
    // The next-wave caption ended the old count, so the largest starts again from this call: 4/4,
    // not 4/12.
    game().DisplayNumberEnemyInWave(4, false);
    EXPECT_EQ(game().tex_NumberEnemyInWave->text, "4/4");
}

TEST_F(MatchController, LossFlowFreezesOnceAndIgnoresLaterHealthChanges) {
    StartMatch();
    // Leaves 1 health, the last value at which the match goes on.
    game().SetHealth(-29);
    EXPECT_FALSE(GameController::isEndGame);
    // 1 - 5 would be -4, but health stops at 0 and the match ends.
    game().SetHealth(-5);
    EXPECT_EQ(game().health, 0);
    EXPECT_TRUE(GameController::isEndGame);
    // After the end both a loss and a gain are ignored, so health cannot rise again and undo the
    // defeat.
    game().SetHealth(-1);
    game().SetHealth(+3);
    EXPECT_EQ(game().health, 0);
    EXPECT_EQ(game().labelHealth->text, "0");

    // Stops just short of the delay. Time must still run here, and it is frozen only once the
    // panel appears.
    run().AdvanceSeconds(kTimeEndGame - 0.1);
    EXPECT_GT(engine::Time::timeScale(), 0.0f) << "enemies still move until timeEndGame has passed";
    RunUntilPanel();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(panelTitle()->name, "panel/title_lose");
    EXPECT_EQ(PanelButtonNames(), (std::vector<std::string>{"Restart Mission", "Back Map", "Rate Game", "More_Game",
                                                            "InviteFace", "FaceBook"}));
    EXPECT_FALSE(game().tex_GCoin->gameObject()->activeSelf());
    EXPECT_EQ(MissionLine::GetStarMission(), MissionLine::youLose);
    EXPECT_EQ(achievements, std::vector<QuestKind>{QuestKind::PlayGame});
    EXPECT_FALSE(game().isUseItem);
    // The extra time would show a second panel or a second PlayGame entry if the end were handled
    // more than once.
    run().AdvanceSeconds(5);
    EXPECT_TRUE(panel()->activeSelf()) << "the panel shows once and stays";
    EXPECT_EQ(achievements.size(), 1u);
}

TEST_F(MatchController, FullHealthWinPaysFiveStarsStoresThemAndOpensTheNextMap) {
    StartMatch(1);
    game().YouWin();
    EXPECT_TRUE(GameController::isEndGame);
    // Read before any frame runs, so the payment cannot depend on the panel or the star display.
    EXPECT_EQ(Inventory::GetCoin(), 400) << "the reward is stored at once";
    RunUntilPanel();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(panelTitle()->name, "panel/title_win");
    EXPECT_EQ(GameState::GetStar(1), 5);
    EXPECT_EQ(GameState::GetMapMax(), 2);
    EXPECT_EQ(MissionLine::GetStarMission(), MissionLine::youWin);
    EXPECT_EQ(PanelButtonNames(),
              (std::vector<std::string>{"Next Map", "Back Map", "Rate Game", "More_Game", "InviteFace", "FaceBook"}));
    EXPECT_EQ(panel()->GetChild(0)->GetChild(0)->GetChild(0)->GetComponentInChildren<engine::Text>()->text, "Next Map");
    EXPECT_FALSE(panel()->GetChild(0)->GetChild(1)->activeSelf());
    EXPECT_TRUE(game().tex_GCoin->gameObject()->activeSelf());
    EXPECT_EQ(achievements, (std::vector<QuestKind>{QuestKind::PlayGame, QuestKind::NewLevel}));

    // The stars and the coin count-up come after the panel, so their labels are final only from
    // here on.
    RunUntilStarsShown();
    EXPECT_EQ(StarsShown(), 5);
    EXPECT_EQ(game().labelGcoin->text, "400") << "the count-up ends on the new balance";
    EXPECT_EQ(game().totalGcoinEndGame, 400);
    EXPECT_EQ(GameData::xGcoin, 1);
}

struct RewardCase {
    int xGcoin, levelGcoin, health, coins;
};

TEST_F(MatchController, GcoinRewardBySumOfStarsAndMultipliers) {
    // The amounts at x1 and level 1 are 400 for five stars and 250 for four. Health 15 gives one
    // star, and its 80 at level 2 means 40 before the multiplier.
    const RewardCase cases[] = {
        {1, 1, 30, 400}, {1, 3, 30, 1200}, {2, 1, 30, 800}, {1, 1, 28, 250}, {1, 2, 15, 80},
    };
    for (const auto& c : cases) {
        // Coins and stars are stored between matches. Without this the coins of earlier cases
        // would add up and the exact comparison would fail.
        PlayerPrefs::DeleteAll();
        GameData::xGcoin = c.xGcoin;
        GameData::levelGcoin = c.levelGcoin;
        StartMatch(1);
        game().health = c.health;
        game().YouWin();
        EXPECT_EQ(Inventory::GetCoin(), c.coins) << "x" << c.xGcoin << " level " << c.levelGcoin << " health " << c.health;
    }
}

TEST_F(MatchController, BonusWinStoresNoStarsAndOffersOnlyTheWayBack) {
    // With the multiplier at 2, map 3 is played as the bonus map, labelled "GIFT". The same map at
    // 1 is an ordinary one, as the PassLevel test uses it.
    GameData::xGcoin = 2;
    StartMatch(3);
    EXPECT_EQ(game().labelMap->text, "GIFT");
    game().YouWin();
    RunUntilPanel();
    EXPECT_EQ(PanelButtonNames(),
              (std::vector<std::string>{"Back Map", "Back Map", "Rate Game", "More_Game", "InviteFace", "FaceBook"}));
    // No star is stored and no map opened, yet the coins are still paid at the end: 400 * 2 = 800.
    EXPECT_EQ(GameState::GetStar(3), 0);
    EXPECT_EQ(GameState::GetMapMax(), 1);
    RunUntilStarsShown();
    EXPECT_EQ(GameData::xGcoin, 1) << "the bonus state ends with the win display";
    EXPECT_EQ(Inventory::GetCoin(), 800);
}

TEST_F(MatchController, WinOnTheHighestOpenMapWithoutEnoughStarsOffersRestart) {
    GameState::SetMapMax(2);
    // Stored before the match, because the check for the next map adds up the stars of both maps.
    GameState::SetStar(1, 4);
    StartMatch(2);
    game().health = 22;  // 3 stars: 4 + 3 = 7 < 8 needed
    game().YouWin();
    RunUntilPanel();
    EXPECT_EQ(PanelButtonNames()[0], "Restart Mission");
    EXPECT_EQ(GameState::GetMapMax(), 2);
    EXPECT_EQ(MissionLine::GetStarMission(), 1);
}

TEST_F(MatchController, PassLevelIsSharedAcrossDifficulties) {
    GameState::SetMapMax(3);
    StartMatch(3);
    game().YouWin();
    RunUntilPanel();
    EXPECT_EQ(achievements, (std::vector<QuestKind>{QuestKind::PlayGame, QuestKind::NewLevel}));
    // A second win on the same map at another difficulty. PassLevel3 is already 1 from the first,
    // so NewLevel is not reported again.
    GameData::levelGcoin = 2;
    GameState::SetMapMax(3);
    StartMatch(3);
    game().YouWin();
    RunUntilPanel();
    EXPECT_EQ(achievements, std::vector<QuestKind>{QuestKind::PlayGame});
    EXPECT_EQ(PlayerPrefs::GetInt("PassLevel3"), 1);
}

TEST_F(MatchController, RateNoteCountsOneShowingPerFiveStarWinUpToTwenty) {
    StartMatch();
    // One below the limit: the first call counts to 20 and still shows the note, the second leaves
    // the count alone and hides it.
    PlayerPrefs::SetInt("NumberDisplayRate", 19);
    game().DisplayNoteRate();
    EXPECT_EQ(PlayerPrefs::GetInt("NumberDisplayRate"), 20);
    EXPECT_TRUE(game().objNoteRateGame->activeSelf());
    game().DisplayNoteRate();
    EXPECT_EQ(PlayerPrefs::GetInt("NumberDisplayRate"), 20);
    EXPECT_FALSE(game().objNoteRateGame->activeSelf());

    // Set back below the limit, so that the win can show the note again. The win is at full
    // health, hence five stars.
    PlayerPrefs::SetInt("NumberDisplayRate", 0);
    game().YouWin();
    RunUntilStarsShown();
    EXPECT_EQ(PlayerPrefs::GetInt("NumberDisplayRate"), 1) << "one five-star win, one showing";
}

TEST_F(MatchController, HealthVideoIsOfferedAtMostTwiceAndOnlyAtNineteenOrLess) {
    StartMatch();
    auto* video = HealthVideo::instance.get();
    game().health = 20;
    game().CallNextWave();
    EXPECT_EQ(game().indexWatchVideo, 0);
    EXPECT_FALSE(video->buttonPlusOn);
    game().health = 19;
    // Four calls at a low enough health, but the count has to stop at its limit.
    for (int i = 0; i < 4; ++i) game().CallNextWave();
    EXPECT_EQ(game().indexWatchVideo, HealthVideo::numberWatchVideoToAddHealth);
    EXPECT_TRUE(video->gameObject()->activeSelf());
    // An offer shows the object without switching its button on, so the two are checked
    // separately.
    EXPECT_FALSE(video->buttonPlusOn) << "the button waits for a video to watch";

}

TEST_F(MatchController, SettingsPanelOpensAndClosesAndItemsFollowIt) {
    StartMatch();
    game().PauseGameToSetting();
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_FALSE(game().isUseItem);
    EXPECT_EQ(panelTitle()->name, "panel/title_pause");
    EXPECT_EQ(PanelButtonNames()[0], "Restart Mission");
    EXPECT_FALSE(game().tex_GCoin->gameObject()->activeSelf());
    // The same call opens and closes the panel, and items are usable again only after the second
    // one.
    game().PauseGameToSetting();
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_TRUE(game().isUseItem);
    EXPECT_FALSE(GameController::isEndGame);
}

TEST_F(MatchController, GetMoneyCaptionFollowsTheVideoAvailability) {
    StartMatch();
    game().PauseGameToSetting();
    EXPECT_EQ(game().textGetHealth->color, engine::Color::White()) << "no video is ready";
    EXPECT_FALSE(game().availableGetMoney->enabled);
    game().PauseGameToSetting();

    // Without an ads service the question fails, which highlights the caption.
    run().engine().Destroy(Ads::instance->gameObject());
    // Lets the destroyed service disappear before the panel opens and asks for it.
    run().RunFrame();
    game().PauseGameToSetting();
    EXPECT_EQ(game().textGetHealth->color, (engine::Color{1.0f, 0.85f, 0.2f, 1.0f}));
    // With game time at zero the following 1.05 s pass only in real time, so a delay counted in
    // game time would never end. The animator needs unscaled time for the same reason.
    run().engine().SetTimeScale(0);
    run().AdvanceSeconds(1.05);
    EXPECT_TRUE(game().availableGetMoney->enabled) << "the highlight animation starts after 1 s of real time";
    EXPECT_EQ(game().availableGetMoney->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    game().PauseGameToSetting();
    // There is still no ads service, so only this flag can turn the highlight off.
    MatchInput::instance->isBuyOnce = true;
    game().PauseGameToSetting();
    EXPECT_EQ(game().textGetHealth->color, engine::Color::White());
    EXPECT_FALSE(game().availableGetMoney->enabled);
}

TEST_F(MatchController, RoadAlarmHidesAfterItsTime) {
    StartMatch();
    // Hidden first, so that being visible afterwards is the work of Alarm.
    game().objectAlarm->SetActive(false);
    game().Alarm();
    EXPECT_TRUE(game().objectAlarm->activeSelf());
    run().AdvanceSeconds(1.9);
    EXPECT_FALSE(game().objectAlarm->activeSelf());
    // This switch works on a different object from Alarm and has no timer: it stays on until "Off"
    // is passed.
    game().OnOffAlarm("On");
    EXPECT_TRUE(game().alarmNewWaveEnemy->activeSelf());
    game().OnOffAlarm("Off");
    EXPECT_FALSE(game().alarmNewWaveEnemy->activeSelf());
}

TEST_F(MatchController, HandHintPointsAtTheFirstFreeGunPlace) {
    StartMatch();
    auto& e = run().engine();
    for (float x : {0.0f, 3.0f}) {
        engine::GameObject* place = e.CreateObject("Place");
        place->SetPosition({x, 0, 0});
        game().tutorialPutPositions.push_back(place);
    }
    engine::GameObject* hand = e.CreateObject("Hand");
    e.CreateObject("HandPicture", hand)->AddComponent<engine::Animator>();
    game().objHand = hand;
    // The gun sits 0.5 above the place with a radius of 0.3, so its circle does not cover the
    // place's own point; a gun close by is enough to take the place. The frame run at the end
    // comes before the next search for guns.
    auto gunAt = [&](float x) {
        engine::GameObject* gun = e.CreateObject("FireCreacker1");
        gun->layer = engine::LayerMask::NameToLayer("FireCreacker");
        gun->SetPosition({x, 0.5f, 0});
        gun->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
        run().RunFrame();
    };
    game().OnHandTest();
    // Places are numbered from 1, and -1 means that none is free.
    EXPECT_EQ(game().PosPutGunIndex(), 1);
    EXPECT_FALSE(game().isOffHand);
    EXPECT_TRUE(hand->activeSelf());
    gunAt(0);
    game().OnHandTest();
    EXPECT_EQ(hand->GetChild(0)->GetComponent<engine::Animator>()->GetInteger("TypeHand"), 2);
    // About 0.54 from the second place, which still counts as taken. With both places used, the
    // hand must go away.
    gunAt(3.2f);
    game().OnHandTest();
    EXPECT_EQ(game().PosPutGunIndex(), -1);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(game().isOffHand);
}

TEST_F(MatchController, RestartBuildsAFreshControllerAndResetsTheStatics) {
    StartMatch();
    game().SetHealth(-30);
    // Set by hand to a value other than zero. A static outlives the controller object, so only an
    // explicit reset in StartMatch can clear it.
    GameController::numberGuns = 1;
    RunUntilPanel();
    StartMatch();
    EXPECT_FALSE(GameController::isEndGame);
    EXPECT_EQ(GameController::numberGuns, 0);
    EXPECT_EQ(game().health, 30);
    // The panel of the lost match must not carry over into the new one.
    EXPECT_FALSE(panel()->activeSelf());
}

}  // namespace
