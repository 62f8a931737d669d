/*
 * Plays a match through its HUD: the wave, settings, pause and speed buttons, the gun slots and
 * the end panel. Most presses are real taps aimed through the HUD's camera, so finding the button
 * is tested along with its action. Results are read from the input hub's state, the engine's time
 * scale, the saved map and the active scene. A pause is recorded under its owner's name while the
 * time scale is 0, and releasing it brings back the former speed.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/match_input.h"
#include "gameplay_ui/upgrade_panel.h"
#include "match/wave_scheduler.h"
#include "platform/player_prefs.h"
#include "platform/ray_collider.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "services/ads.h"
#include "support/gameplay_fixture.h"

using engine::GameObject;

namespace {

class InputHub : public GamePlayFixture {
protected:
    MatchInput& buttons() { return *MatchInput::instance; }
    const engine::Camera& hudCamera() { return *buttons().cameraButtonGun; }
    // The HUD has a camera of its own, so a button's screen position must be worked out with that
    // one and not with the map camera.
    void Tap(const engine::Ref<engine::Button>& button) { TapOn(*button->gameObject(), hudCamera()); }
    // Looked up afresh on each call. The same child serves several purposes: child 0 is named
    // Restart Mission after a loss and Next Map after a win.
    GameObject* PanelButton(int i) { return panel()->GetChild(0)->GetChild(0)->GetChild(i); }
    void PressPanelButton(int i) { TapOn(*PanelButton(i), hudCamera()); }
    float scale() { return run().engine().timeScale(); }
};

TEST_F(InputHub, FirstWavePressStartsTheCountdownAndTheChargesLaterPressesCallTheNextWave) {
    StartMatch(1);
    // Gives the hub a text of the test's own to write to, so the charge can be read back.
    buttons().percentageAirStrike = run().engine().CreateObject("AirStrikeCharge")->AddComponent<engine::Text>();
    Tap(buttons().buttonWave);
    EXPECT_EQ(waves().countTimeStartWave, waves().timeNextWave - 1) << "the countdown runs from the press";
    EXPECT_EQ(buttons().ClickWaveCount, 1);
    EXPECT_FALSE(buttons().isWaveButtonOn());
    EXPECT_TRUE(MatchInput::isClickWave);
    EXPECT_EQ(buttons().isBomb, false) << "the time-bomb slot opens on later maps";
    // 0.7 s of a 30 s charge is 2.3 %, shown as 2%.
    run().AdvanceSeconds(0.7);
    EXPECT_EQ(buttons().percentageAirStrike->text, "2%") << "the air strike charges in 30 s on map 1, from 0 % at once";
    Tap(buttons().buttonWave);
    EXPECT_EQ(buttons().ClickWaveCount, 1) << "switched off until the scheduler turns it on again";
    // Does the scheduler's part by hand; the press before it was ignored because the button was
    // off.
    buttons().TextureButtonWaveOnOff("On");
    Tap(buttons().buttonWave);
    EXPECT_EQ(buttons().ClickWaveCount, 2);
}

TEST_F(InputHub, SettingsOpensThePausePanelAndAPressOutsideClosesIt) {
    StartMatch(1);
    // On map 1 the tutorial hand can block the HUD buttons; this flag lets them answer.
    game().isOffHand = true;
    Tap(buttons().buttonSetting);
    EXPECT_TRUE(buttons().isSetting);
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_EQ(buttons().typePauseOld, "buttonSetting");
    run().Tap({5, 5, 0});  // far from every button
    run().RunFrames(2);
    EXPECT_FALSE(buttons().isSetting);
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(InputHub, HudButtonsWaitWhileTheTutorialHandShows) {
    StartMatch(1);
    GameObject* hand = game().objHand.get();
    hand->GetChild(0)->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("tutorial/hand");
    hand->SetActive(true);
    Tap(buttons().buttonSetting);
    EXPECT_FALSE(buttons().isSetting) << "the hand of the first map is showing";
    game().isOffHand = true;
    Tap(buttons().buttonPause);
    EXPECT_TRUE(UpgradePanel::IsOpen());
    EXPECT_EQ(scale(), 0.0f);
    // Closing the upgrade panel must also release the pause it took, otherwise the match would
    // stay frozen with no panel open.
    UpgradePanel::instance->OnOffBoardInfo(false);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FALSE(buttons().typePauseOld);
}

TEST_F(InputHub, HeldBackKeyTogglesTheSettingsEveryTenthOfASecond) {
    StartMatch(1);
    game().isOffHand = true;
    run().SetBackHeld(true);
    int toggles = 0;
    bool last = buttons().isSetting;
    // Sixty frames are about a second, so a toggle each tenth gives ten, or nine depending on
    // where the first one falls. Open settings freeze the game, so the repeat has to run on real
    // time or it would stop after the first toggle.
    for (int f = 0; f < 60; ++f) {
        run().RunFrame();
        if (buttons().isSetting != last) ++toggles;
        last = buttons().isSetting;
    }
    EXPECT_GE(toggles, 9);
    EXPECT_LE(toggles, 10);
}

TEST_F(InputHub, FasterWorksOnceTheDeviceSpeedIsKnownAndThePauseKeepsIt) {
    StartMatch(1);
    game().isOffHand = true;
    Tap(buttons().buttonFaster);
    EXPECT_EQ(scale(), 1.0f);
    waves().SetSpeedEnemy(0.017f);
    Tap(buttons().buttonFaster);
    EXPECT_EQ(scale(), 2.0f);
    Tap(buttons().buttonSetting);
    // The first tap opens the settings and the second closes them. The speed has to return to 2,
    // not to the normal 1.
    Tap(buttons().buttonSetting);
    EXPECT_EQ(scale(), 2.0f);
    Tap(buttons().buttonFaster);
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(InputHub, BuySlotsOpenWithMapProgress) {
    StartMatch(1);
    struct Case {
        int map, unlock;
        std::vector<bool> open;  // slots 2.. of 6
    };
    const Case cases[] = {{1, 6, {false, false, false, false}},
                          {3, 6, {true, true, false, false}},  // entry j opens on map j
                          {5, 6, {true, true, true, false}},
                          {5, 5, {true, true, true, true}},
                          {9, 6, {true, true, true, true}}};
    // Slots 2 to 4 open once the map number reaches the slot's index, while slot 5 waits for
    // mapUnlockBomb. On map 5 slot 5 is therefore shut with an unlock of 6 and open with 5. Slots
    // 0 and 1 are not checked.
    for (const auto& c : cases) {
        // New slots for each case, because opening one changes it for good: its Lock child goes
        // and a RayCollider is added.
        std::vector<engine::Ref<GameObject>> slots;
        for (int i = 0; i < 6; ++i) {
            GameObject* slot = run().engine().CreateObject("Slot" + std::to_string(i));
            run().engine().CreateObject("Lock", slot);
            slots.push_back(slot);
        }
        buttons().objectOpenBuyGun = slots;
        buttons().mapUnlockBomb = c.unlock;
        buttons().SetMapOpenGuns(c.map);
        run().RunFrame();
        for (std::size_t j = 2; j < 6; ++j) {
            const bool open = slots[j]->GetComponent<engine::RayCollider>() != nullptr;
            EXPECT_EQ(open, c.open[j - 2]) << "map " << c.map << " slot " << j;
            EXPECT_EQ(slots[j]->childCount(), open ? 0 : 1);
        }
    }
}

TEST_F(InputHub, BackMapPressedTwiceLoadsTheMenuOnce) {
    StartMatch(1);
    game().SetHealth(-30);
    RunUntilPanel();
    PressPanelButton(1);
    // Arrives while the first press is still leading to the menu; it must not start a second load.
    PressPanelButton(1);
    run().AdvanceSeconds(2);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(run().engine().scenes().activeSceneName(), "Menu");
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(InputHub, RestartAsksForAnAdOnlyOnTheBonusMap) {
    StartMatch(1);
    game().SetHealth(-30);
    RunUntilPanel();
    // Compared as a difference, since the counter may already hold requests from earlier play.
    const int before = Ads::instance->interstitialRequests;
    PressPanelButton(0);
    EXPECT_EQ(PanelButton(0)->name(), "Restart Mission");
    EXPECT_EQ(Ads::instance->interstitialRequests, before);
    run().AdvanceSeconds(2);
    EXPECT_FALSE(GameController::isEndGame) << "a fresh match";

    // Set before StartMatch so that the new match begins with the bonus in force.
    GameData::xGcoin = 2;
    StartMatch(1);
    game().SetHealth(-30);
    RunUntilPanel();
    PressPanelButton(0);
    EXPECT_EQ(Ads::instance->interstitialRequests, before + 1);
}

TEST_F(InputHub, NextMapGoesOnOnlyBelowTheHighestOpenMap) {
    StartMatch(1);
    game().YouWin();
    RunUntilPanel();
    ASSERT_EQ(PanelButton(0)->name(), "Next Map");
    PressPanelButton(0);
    run().AdvanceSeconds(2);
    // Winning map 1 opened map 2, so the press may move the saved choice from 1 to 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Map"), 2);
    EXPECT_EQ(game().mapIndex, 2) << "the match scene was loaded again for map 2";

    game().PauseGameToSetting();
    buttons().hitBuyGun.reset();
    // Pressed by name instead of by tap. With no higher map open the press must change nothing:
    // the saved map stays 2 and the panel stays up.
    buttons().PressPanelButton("Next Map");  // map 2 is the highest open map
    run().AdvanceSeconds(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Map"), 2);
    EXPECT_TRUE(panel()->activeSelf());
}

}  // namespace
