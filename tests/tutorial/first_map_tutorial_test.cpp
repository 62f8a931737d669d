/*
 * Plays the tutorial of map 1 on the headless runner, steering by the tutorial's own state and
 * touching what is on screen. The fixture installs settings and content and registers the scene;
 * Start then builds a match, and the helpers turn objects into screen points, tell what the hand
 * points at and make the touch it asks for. Helpers that reach through Tutorial::instance or
 * GameController::instance need a match to have been started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "guns/gun_menu.h"
#include "guns/minigun.h"
#include "items/item_button.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/headless/headless_runner.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "scenes/content_dir.h"
#include "scenes/gameplay_scene.h"
#include "tutorial/tutorial.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Counted in frames, as RunUntil's budget is: 20 * kMinute allows 72000 frames.
constexpr int kMinute = 60 * 60;

// Map 1 of the game's own content on a fresh save, played by touches on what the screen shows.
class FirstMapTutorial : public ::testing::Test {
protected:
    // Static state outlives a test, so the store and both Gcoin values are set afresh. Registering
    // builds nothing: the lambda reads content when Start loads the scene, so content must be
    // filled by then.
    void SetUp() override {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        GameData::xGcoin = 1;
        GameData::levelGcoin = 1;
        content = LoadGameContent(FindContentDir());
        run.engine().scenes().Register("GamePlay", [this](engine::Engine& e) { BuildGamePlayScene(e, content); });
    }
    void TearDown() override { engine::PlayerPrefs::Use(nullptr); }

    // The map number is stored before the load so that it is in place while the scene is built; a
    // second call in one test replaces the match.
    void Start(int map) {
        engine::PlayerPrefs::SetInt("Map", map);
        run.engine().scenes().LoadNow("GamePlay");
        run.RunFrame();
    }
    Tutorial& tutorial() { return *Tutorial::instance; }
    GameObject& hand() { return *Tutorial::instance->hand; }
    bool HandShown() { return Tutorial::instance && hand().activeSelf(); }
    bool Frozen() { return run.engine().timeScale() == 0; }
    // A function that returns a value cannot use ASSERT, so an object off screen records a failure
    // and the touch goes to the zero point.
    Vector3 Screen(const GameObject& o) {
        const auto at = ScreenPointOf(o);
        EXPECT_TRUE(at) << o.name() << " is not on screen";
        return at.value_or(Vector3{});
    }
    // Frames between the steps let the game see press, half-way move, end point and release
    // separately: a drag from x 100 to 300 passes 200, and takes five frames in all.
    void Drag(const Vector3& from, const Vector3& to) {
        run.PointerDown(from);
        run.RunFrame();
        run.PointerMove(from + (to - from) * 0.5f);
        run.RunFrame();
        run.PointerMove(to);
        run.RunFrame();
        run.PointerUp(to);
        run.RunFrames(2);
    }
    void TapHand() {
        run.Tap(Screen(hand()));
        run.RunFrames(2);
    }
    bool HandAt(const GameObject* place) {
        return place && Vector3::Distance2D(hand().position(), place->position()) < 0.01f;
    }
    bool HandAt(const engine::Ref<GameObject>& place) { return HandAt(place.get()); }
    // Runs until the hand shows at the place (in game and real time alike), within the frame budget.
    bool WaitForHandAt(const std::function<bool()>& there, int frames) {
        // HandShown comes first because it checks that the tutorial exists; there() may then
        // dereference it.
        return run.RunUntil([&] { return HandShown() && there(); }, frames);
    }
    Gun* FirstGun() {
        for (GameObject* child : MatchInput::instance->objectGunParent->children())
            if (auto* gun = child->GetComponent<Gun>(); gun && child->activeSelf()) return gun;
        return nullptr;
    }
    // k counts from 1, as the index from PosPutGunIndex does: Place(1) is element 0.
    GameObject& Place(int k) { return *GameController::instance->tutorialPutPositions[static_cast<std::size_t>(k - 1)]; }
    // The game clock stands still while the hand waits, however long the player takes.
    void ExpectFrozenWhileTheHandWaits() {
        EXPECT_TRUE(Frozen());
        const double before = run.engine().gameTime();
        run.RunFrames(90);
        EXPECT_EQ(run.engine().gameTime(), before) << "the game is frozen while the hand waits";
        EXPECT_TRUE(HandShown());
    }
    void AnswerAddGunPrompts() {
        // One prompt may follow another, hence the loop. An index of 0 or less trips the ASSERT,
        // which leaves this helper instead of looping on.
        while (Tutorial::instance->isAddGun) {
            const int place = GameController::instance->PosPutGunIndex();
            ASSERT_GT(place, 0);
            Drag(Screen(*MatchInput::instance->objectOpenBuyGun.front()), Screen(Place(place)));
        }
    }

    // What the showing hand points at, as a player would name it.
    std::string PointedAt() {
        // The order decides when several checks could match: the air-strike flag wins over
        // positions, and the gun is tried last.
        Tutorial& t = tutorial();
        if (t.isAirStrikeLesson) return "air-strike slot";
        if (HandAt(t.upgradePlace)) return "upgrade button";
        if (HandAt(t.hellFirePlace)) return "Hell Fire button";
        if (HandAt(t.weakestTargetPlace)) return "weakest button";
        if (HandAt(t.openItemBarPlace)) return "empty ground";
        // An item lesson is told by the tutorial's counters, not by where the hand is: itemClick 2
        // gives "item 2".
        if (t.chosenItemIndex == Tutorial::stepItem - 1 && t.itemClick >= 1)
            return "item " + std::to_string(t.itemClick);
        for (GameObject* child : MatchInput::instance->objectGunParent->children())
            if (child->GetComponent<Gun>() && child->activeSelf() && HandAt(child)) return "gun";
        return "";
    }
    bool MenuOpen() { return GunMenu::instance->IsOpen(0.01f); }
    bool BarShown() {
        const ItemButton& bar = *tutorial().itemBar;
        return bar.isEnableItem && Vector3::Distance2D(bar.objParentItem->position(), bar.posEnableItem->position()) < 0.01f;
    }
    // The touch the hand asks for.
    void Follow(const std::string& at) {
        Tutorial& t = tutorial();
        if (at == "air-strike slot") {
            ASSERT_TRUE(MatchInput::instance->isFlight) << "the lesson waits for a full charge";
            Drag(Screen(*t.airStrikePlace), Screen(*t.airStrikeDragPlace));
        } else if (at == "item 1" || at == "item 2") {
            // Screen reads the button's present position, so the bar has to come to rest before
            // the drag starts.
            ASSERT_TRUE(run.RunUntil([&] { return BarShown(); }, 120));
            const GameObject& button = at == "item 1" ? *t.item1Place : *t.item2Place;
            Drag(Screen(button), Screen(*t.handWalkEnds[t.nextCheckPoint]));
        } else if (at == "empty ground") {
            if (t.chosenItemIndex == Tutorial::stepItem + 1) TapHand();
            run.RunFrames(10);  // the hand moves on to the item in real time
        } else {
            // The targets left besides the gun are menu buttons, so the menu must be open before
            // the tap; the tap on the gun is what opens it.
            if (at != "gun") {
                ASSERT_TRUE(run.RunUntil([&] { return MenuOpen(); }, 120));
            }
            TapHand();
            run.RunFrames(40);
        }
    }

    GameContent content;
    engine::HeadlessRunner run;
};

TEST_F(FirstMapTutorial, FollowedByTouchesEveryLessonShowsInTurnOverAFrozenGameAndTheMapIsWon) {
    Start(1);
    run.AdvanceSeconds(1);
    ASSERT_TRUE(Tutorial::instance);
    EXPECT_FALSE(HandShown()) << "no lesson before the first gun";

    // Placing the first gun: the hand comes onto it.
    Drag(Screen(*MatchInput::instance->objectOpenBuyGun.front()), Screen(Place(1)));
    Gun* gun = FirstGun();
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(HandShown());
    EXPECT_EQ(PointedAt(), "gun");

    // From here on the hand is followed wherever it points, until the match is decided.
    std::vector<std::string> trace;
    // Sixty steps bound the loop, so a lesson that keeps coming back ends in a failed check
    // instead of a hang.
    for (int step = 0; step < 60 && !GameController::isEndGame; ++step) {
        ASSERT_TRUE(run.RunUntil([&] { return HandShown() || tutorial().isAddGun || GameController::isEndGame; },
                                 20 * kMinute));
        if (GameController::isEndGame) break;
        // A prompt asks for a drag from the buy button, not for a touch at the hand, so it is
        // handled before the hand is read.
        if (tutorial().isAddGun) {
            trace.emplace_back("free gun place");
            EXPECT_TRUE(GameController::instance->objHand->activeSelf()) << "the hint shows where a gun may go";
            AnswerAddGunPrompts();
            continue;
        }
        const std::string at = PointedAt();
        ASSERT_NE(at, "") << "the hand points at nothing known at step " << step;
        if (trace.empty() || trace.back() != at) trace.push_back(at);
        ExpectFrozenWhileTheHandWaits();
        Follow(at);
    }
    // The youLose object marks the end of the match here; health above 0 is what tells a win.
    ASSERT_TRUE(run.RunUntil([&] { return GameController::instance->youLose->activeSelf(); }, 20 * kMinute));
    EXPECT_GT(GameController::instance->health, 0) << "the match is won";

    // Worked on a copy. The pair goes only when "upgrade" follows "addGun": upgrade, addGun,
    // upgrade, hellFire becomes upgrade, hellFire.
    std::vector<std::string> lessons = Tutorial::lessonsCompleted;
    // A prompt for another gun restarts the gun lessons with the next minigun.
    for (auto it = lessons.begin(); it != lessons.end();)
        it = *it == "addGun" && it + 1 != lessons.end() && it[1] == "upgrade" ? lessons.erase(it, it + 2) : it + 1;
    EXPECT_EQ(lessons, (std::vector<std::string>{"placeGun", "upgrade", "hellFire", "weakestTarget", "item1", "item2",
                                                 "airStrike"}));
    // The same restart leaves three entries in the trace, free gun place, gun and upgrade button,
    // which are dropped together; with fewer than three left nothing is erased and the comparison
    // fails.
    for (auto it = trace.begin(); it != trace.end();)
        it = *it == "free gun place" && trace.end() - it >= 3 ? trace.erase(it, it + 3) : it + 1;
    EXPECT_EQ(trace, (std::vector<std::string>{"gun", "upgrade button", "gun", "Hell Fire button", "gun",
                                                 "weakest button", "empty ground", "item 1", "empty ground", "item 2",
                                                 "air-strike slot"}));
}

TEST_F(FirstMapTutorial, SellingTheLastGunAsksForAnotherAndTheGunLessonsStartAgainWithIt) {
    Start(1);
    run.AdvanceSeconds(1);
    Drag(Screen(*MatchInput::instance->objectOpenBuyGun.front()), Screen(Place(1)));
    TapHand();
    ASSERT_TRUE(WaitForHandAt([&] { return HandAt(tutorial().upgradePlace); }, 60));
    Follow("upgrade button");
    ASSERT_FALSE(Frozen());

    // The lesson is over, so the gun answers an ordinary tap and its menu sells it.
    run.AdvanceSeconds(3);
    Gun* gun = FirstGun();
    ASSERT_NE(gun, nullptr);
    run.Tap(Screen(*gun->gameObject()));
    ASSERT_TRUE(run.RunUntil([&] { return MenuOpen(); }, 120));
    run.Tap(Screen(*GunMenu::instance->menuButton->Find("ButtonSell")));
    run.RunFrames(2);
    ASSERT_EQ(FirstGun(), nullptr) << "sold";
    EXPECT_TRUE(tutorial().isAddGun);
    EXPECT_TRUE(Frozen()) << "the prompt holds the game";
    EXPECT_EQ(Minigun::clickIndex, 0);
    EXPECT_TRUE(GameController::instance->objHand->activeSelf()) << "the hint shows a free gun place";

    AnswerAddGunPrompts();
    ASSERT_TRUE(HandShown());
    EXPECT_EQ(PointedAt(), "gun") << "the lessons begin again with the new gun";
    // The list runs on through the sale: the new gun appears as addGun, not as a second placeGun.
    EXPECT_EQ(Tutorial::lessonsCompleted, (std::vector<std::string>{"placeGun", "upgrade", "addGun"}));
}

TEST_F(FirstMapTutorial, RemovesItselfOnOtherMapsAndRunsAgainOnEveryMatchOfMap1) {
    Start(1);
    run.AdvanceSeconds(1);
    Drag(Screen(*MatchInput::instance->objectOpenBuyGun.front()), Screen(Place(1)));
    ASSERT_TRUE(HandShown());
    // The map changes while the hand waits over a frozen game, so a time scale of 1 afterwards
    // shows that the freeze went with the tutorial.
    Start(2);
    run.RunFrames(2);
    EXPECT_FALSE(Tutorial::instance) << "the tutorial object is gone on map 2";
    EXPECT_TRUE(Tutorial::lessonsCompleted.empty());
    EXPECT_EQ(run.engine().timeScale(), 1) << "and holds nothing";

    Start(1);
    run.AdvanceSeconds(1);
    ASSERT_TRUE(Tutorial::instance);
    EXPECT_EQ(Minigun::clickIndex, 0);
    Drag(Screen(*MatchInput::instance->objectOpenBuyGun.front()), Screen(Place(1)));
    ASSERT_TRUE(HandShown()) << "nothing was stored: the first lesson shows again";
    EXPECT_EQ(Tutorial::lessonsCompleted, (std::vector<std::string>{"placeGun"}));
}

}  // namespace
