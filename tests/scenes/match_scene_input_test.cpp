/*
 * Plays real matches in a headless engine and checks the pause panel, the settings toggle, the
 * back key and the two charges on the buy bar. The base fixture swaps in a save held in memory and
 * registers the scene; Start then loads a map, and the input helpers turn scene objects into
 * screen points to tap. The derived fixtures add ways to close the panel and short charge times.
 * State is read through singletons of the loaded scene, so Start has to come before the accessors.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay_ui/match_input.h"
#include "gameplay_ui/upgrade_panel.h"
#include "match/game_controller.h"
#include "platform/camera.h"
#include "platform/drawing_components.h"
#include "platform/headless/headless_runner.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "scenes/content_dir.h"
#include "scenes/gameplay_scene.h"

using engine::GameObject;

namespace {

// A match of the game's own content on a fresh save, driven by taps and the back key.
class FreshSaveMatch : public ::testing::Test {
protected:
    // The coin values are statics and would carry over from an earlier test in the same process,
    // so they are set again here along with the empty settings store.
    void SetUp() override {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        GameData::xGcoin = 1;
        GameData::levelGcoin = 1;
        content = LoadGameContent(FindContentDir());
        run.engine().scenes().Register("GamePlay", [this](engine::Engine& e) { BuildGamePlayScene(e, content); });
    }
    void TearDown() override { engine::PlayerPrefs::Use(nullptr); }

    // Can be called more than once in a test: each call writes the map number first and then loads
    // the scene again, so a loop gets a new match per round.
    void Start(int map) {
        engine::PlayerPrefs::SetInt("Map", map);
        run.engine().scenes().LoadNow("GamePlay");
        run.RunFrame();
        run.AdvanceSeconds(1);  // past the first moments in which a tutorial could show its hand
    }
    MatchInput& buttons() { return *MatchInput::instance; }
    GameObject* Slot(int k) { return run.engine().FindByName("Button_BuyFireCreacker" + std::to_string(k)); }
    GameController& game() { return *GameController::instance; }
    float scale() { return run.engine().timeScale(); }
    // The camera has to be the one that shows the object, or the world position lands on the wrong
    // screen point. The two frames let the tap take effect before the caller checks.
    void TapOn(const GameObject& object, const engine::Camera& camera) {
        run.Tap(camera.WorldToScreenPoint(object.position()));
        run.RunFrames(2);
    }
    void TapHud(const engine::Ref<engine::Button>& button) { TapOn(*button->gameObject(), *buttons().cameraButtonGun); }
    void PressBack() {
        run.PressBack();
        run.RunFrames(2);
    }
    GameObject* PanelCloseButton() { return UpgradePanel::instance->gameObject()->Find("Button_CloseUpgrade"); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would go
    // on with the panel closed.
    void OpenPausePanel() {
        TapHud(buttons().buttonPause);
        ASSERT_TRUE(UpgradePanel::IsOpen());
    }

    // Declared before the runner and so destroyed after it: the registered scene builder reads
    // this member through the captured fixture.
    GameContent content;
    engine::HeadlessRunner run;
};

TEST_F(FreshSaveMatch, OnMapOneNothingWaitsForATutorialHandThatIsNotDrawn) {
    Start(1);
    PressBack();
    EXPECT_TRUE(buttons().isSetting) << "the back key opens the settings";
    EXPECT_EQ(scale(), 0.0f);
    run.AdvanceSeconds(0.2);
    PressBack();
    EXPECT_FALSE(buttons().isSetting) << "and closes them";
    TapHud(buttons().buttonSetting);
    EXPECT_TRUE(buttons().isSetting) << "the settings button works";
    TapHud(buttons().buttonSetting);
    EXPECT_FALSE(buttons().isSetting);
    TapHud(buttons().buttonPause);
    EXPECT_TRUE(UpgradePanel::IsOpen()) << "the pause button works";
    // Closes the panel by a direct call, so the hint check below starts without it.
    UpgradePanel::instance->OnOffBoardInfo(false);

    game().OnHandTest();  // as a slow gun placed on map 1 does: the hint points at a free place
    TapHud(buttons().buttonSetting);
    EXPECT_TRUE(buttons().isSetting) << "a hint that draws nothing still holds nothing up";
    TapHud(buttons().buttonSetting);
    // The count is taken first because the parent may already have children; only the difference
    // of one matters. The pointer then stays down, as for a drag in progress.
    const int before = buttons().objectGunParent->childCount();
    run.PointerDown(buttons().cameraButtonGun1->WorldToScreenPoint(buttons().objectOpenBuyGun[1]->position()));
    run.RunFrame();
    EXPECT_EQ(buttons().objectGunParent->childCount(), before + 1) << "the slow gun's ghost comes up to be dragged";
}

// Takes the base fixture by reference because the derived one is declared only below. The closers
// can be plain function pointers because they are static.
struct CloseCase {
    const char* how;
    void (*close)(FreshSaveMatch&);
};

class PausePanel : public FreshSaveMatch {
public:
    // The cast is needed for access: a derived class may reach protected members of its base only
    // through its own type. It holds because the tests that pass themselves in are PausePanel
    // tests.
    static void ByBackKey(FreshSaveMatch& t) { static_cast<PausePanel&>(t).PressBack(); }
    static void ByItsButton(FreshSaveMatch& t) {
        auto& self = static_cast<PausePanel&>(t);
        GameObject* close = self.PanelCloseButton();
        ASSERT_NE(close, nullptr);
        self.TapOn(*close, *self.buttons().cameraButtonGun);
    }
};

// Both ways of closing must leave the same state: time scale 1, no remembered pause type, settings
// still shut. The scene is loaded anew per case, so the second does not inherit from the first.
TEST_F(PausePanel, ClosesWithTheBackKeyAndItsOwnButtonAndGivesThePauseBack) {
    const CloseCase cases[] = {{"back key", &PausePanel::ByBackKey}, {"close button", &PausePanel::ByItsButton}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.how);
        Start(2);
        OpenPausePanel();
        EXPECT_EQ(scale(), 0.0f);
        EXPECT_EQ(buttons().typePauseOld, "buttonPause");
        // An exact comparison works here because with a time scale of 0 a frame adds nothing to
        // the game time.
        const double frozenAt = run.engine().gameTime();
        run.AdvanceSeconds(1);
        EXPECT_EQ(run.engine().gameTime(), frozenAt) << "the match stands still behind the panel";
        c.close(*this);
        EXPECT_FALSE(UpgradePanel::IsOpen());
        EXPECT_EQ(scale(), 1.0f);
        EXPECT_FALSE(buttons().typePauseOld);
        // Expected true while the match runs again, so this flag must not be read as "the match is
        // paused".
        EXPECT_TRUE(buttons().isPause);
        run.AdvanceSeconds(0.5);
        EXPECT_FALSE(buttons().isSetting) << "closing does not open the settings too";
        EXPECT_GT(run.engine().gameTime(), frozenAt) << "the match plays on";
        TapHud(buttons().buttonSetting);
        EXPECT_TRUE(buttons().isSetting) << "the other buttons work again";
    }
}

TEST_F(PausePanel, ItsCloseButtonIsDrawnOnThePanel) {
    Start(2);
    OpenPausePanel();
    GameObject* close = PanelCloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->activeInHierarchy());
    const auto* picture = close->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->sprite);
    const auto* caption = close->GetComponentInChildren<engine::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "Close");
}

// One long press spans 30 frames. The panel uses it up when it closes; if the key were read as
// "down" on the frames after that, the settings would open. The released frame before PressBack
// makes that a new press.
TEST_F(PausePanel, ABackKeyHeldPastTheCloseDoesNotOpenTheSettings) {
    Start(2);
    OpenPausePanel();
    run.SetBackHeld(true);
    run.RunFrames(30);
    EXPECT_FALSE(UpgradePanel::IsOpen());
    EXPECT_FALSE(buttons().isSetting) << "the press that closed the panel is spent";
    run.SetBackHeld(false);
    run.RunFrame();
    PressBack();
    EXPECT_TRUE(buttons().isSetting) << "the next press opens the settings";
}

// Map 6 is the first with the bomb slot; a short charge time keeps the test quick.
class BuyBarCharges : public FreshSaveMatch {
protected:
    // The charge times are set after the load, which creates the instance, and before the call
    // that starts the charging. A full charge then takes 1 second for a bomb and 2 for the air
    // strike.
    void StartCharges(bool byFirstGun) {
        Start(6);
        buttons().time100Bomb = 1;
        buttons().time100AirStrike = 2;
        if (byFirstGun) {
            buttons().CallFly();
        } else {
            buttons().ButtonWave();
        }
    }
    engine::Color slotColor(int slot) { return Slot(slot)->GetComponent<engine::SpriteRenderer>()->color; }
};

TEST_F(BuyBarCharges, BothChargesTickAtOnceWhenTheyStart) {
    for (bool byFirstGun : {false, true}) {
        SCOPED_TRACE(byFirstGun ? "first gun" : "wave button");
        StartCharges(byFirstGun);
        ASSERT_TRUE(buttons().percentageBomb);
        ASSERT_TRUE(buttons().percentageAirStrike);
        EXPECT_EQ(buttons().percentBomb, 1);
        EXPECT_EQ(buttons().percentageBomb->text, "1%");
        // The strike's counter is already at 1 while its label still reads "0%", unlike the bomb,
        // whose counter and label agree.
        EXPECT_EQ(buttons().percentageFireFight, 1);
        EXPECT_EQ(buttons().percentageAirStrike->text, "0%");
    }
}

TEST_F(BuyBarCharges, TheBombStockStopsAtFiveAndRefillsWhenOneIsUsed) {
    StartCharges(false);
    ASSERT_TRUE(buttons().textNumberBombs);
    EXPECT_EQ(slotColor(7), game().colorButtonFireNotMoney) << "greyed with no bomb in stock";
    run.AdvanceSeconds(1);
    EXPECT_EQ(buttons().numberBombs, 1);
    EXPECT_EQ(buttons().textNumberBombs->text, "1");
    EXPECT_EQ(slotColor(7), engine::Color::White());
    // Nine seconds in all at one bomb a second would give 9, so a stock of 5 shows the cap at
    // work.
    run.AdvanceSeconds(8);
    EXPECT_EQ(buttons().numberBombs, 5);
    EXPECT_EQ(buttons().textNumberBombs->text, "5");
    // Compared with itself half a second later, so the test does not depend on where the label
    // stops.
    const std::string stopped = buttons().percentageBomb->text;
    run.AdvanceSeconds(0.5);
    EXPECT_EQ(buttons().percentageBomb->text, stopped) << "no progress at a full stock";
    buttons().MinusBomb();
    EXPECT_EQ(buttons().textNumberBombs->text, "4");
    // One charge time plus 0.05 s of slack for frame steps takes the stock from 4 back to 5.
    run.AdvanceSeconds(1.05);
    EXPECT_EQ(buttons().numberBombs, 5);
}

TEST_F(BuyBarCharges, TheAirStrikeIsReadyAfterItsChargeTimeAndItsSlotTurnsWhite) {
    StartCharges(false);
    ASSERT_TRUE(buttons().percentageAirStrike);
    run.AdvanceSeconds(1);
    EXPECT_FALSE(buttons().isFlight);
    EXPECT_EQ(slotColor(8), game().colorButtonFireNotMoney);
    // Brings the total to 2.05 s, just past the 2 s charge; the check before it was at half.
    run.AdvanceSeconds(1.05);
    EXPECT_TRUE(buttons().isFlight);
    EXPECT_EQ(buttons().percentageAirStrike->text, "100%");
    EXPECT_EQ(slotColor(8), engine::Color::White());
}

TEST_F(BuyBarCharges, TheChargeLabelsSitOnTheirSlots) {
    Start(6);
    const engine::Text* labels[] = {buttons().percentageBomb.get(), buttons().textNumberBombs.get(),
                                    buttons().percentageAirStrike.get()};
    // Pairs with the labels by index: both bomb labels belong to slot 7, the air strike's to slot
    // 8. A smaller z counts as in front.
    const int slots[] = {7, 7, 8};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(labels[i], nullptr) << i;
        const engine::Vector3 slot = Slot(slots[i])->position();
        const engine::Vector3 at = labels[i]->gameObject()->position();
        EXPECT_NEAR(at.x, slot.x, 0.4f) << i;
        EXPECT_NEAR(at.y, slot.y, 0.45f) << i;
        EXPECT_LT(at.z, slot.z) << i << ": drawn over the slot";
    }
}

}  // namespace
