/*
 * Plays two placed items through a running match: a pedestal whose cutter tours the walking
 * enemies, and a cannon that fires shells on a press. Each fixture builds its item from a
 * template, and the tests then wait for the recharge or the lock-on, trigger the item and read
 * flags, clips and lost hit points. Both depend on waiting in game time, since an item that is not
 * ready ignores the press.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay_ui/match_input.h"
#include "items/cutter_pedestal.h"
#include "items/item_cannon.h"
#include "items/item_field.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/engine.h"
#include "platform/player_prefs.h"
#include "scenes/item_templates.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Floats of this size are 64 apart, so a loss measured against it may be rounded. Losses are
// therefore compared with each other or with zero, not with the damage that was set.
constexpr float kTough = 1e9f;

// The item-8 pedestal placed on the land around (1, 0), with enemies on the field in the order
// they came (the oldest first), each standing or walking as the case says.
class CutterTour : public ItemField {
protected:
    void SetUp() override {
        ItemField::SetUp();
        StartWithLand();
        if (!waves().enemyObjects) waves().enemyObjects = run().engine().CreateObject("Enemies");
        data = items.cutter;
        data.timeWaitForGun = 0.5f;
        data.damage = 100;
    }
    // The order of calls matters: the first enemy added is the one the tests treat as the oldest.
    Enemy* OnField(const Vector3& at, bool moving) {
        Enemy* e = AddEnemy(at, kTough);
        e->gameObject()->SetParent(waves().GetObjParentEnemy());
        e->isMoving = moving;
        return e;
    }
    // The drag ends at (1, -1), inside the land's box, after more than 4 units, so it is both long
    // enough and on land. A placed pedestal is looked up under the land; null means the drag was
    // refused.
    CutterPedestal* Place() {
        DragTemplate(*BuildPedestalTemplate(data), {-3, -2}, pedestalAt, [] {});
        GameObject* item = land->Find("item8_Pedestal");
        return item ? item->GetComponent<CutterPedestal>() : nullptr;
    }
    float Lost(const Enemy* e) const { return kTough - e->hitPoints; }

    CutterData data;
    const Vector3 pedestalAt{1, -1, 0};
};

TEST_F(CutterTour, ATapSendsTheCutterOnlyWhenTheOldestEnemyWalks) {
    struct Case {
        const char* what;
        int enemies;  // 0: the field is empty
        bool oldestWalks;
        bool goes;
    };
    const Case cases[] = {
        {"no enemy on the field", 0, false, false},
        {"the oldest enemy stands", 2, false, false},
        {"the oldest enemy walks", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CutterPedestal* pedestal = Place();
        ASSERT_NE(pedestal, nullptr);
        std::vector<Enemy*> enemies;
        // Enemies after the first always walk, so only the oldest varies. In the second case a
        // walking enemy is present and the tap must still do nothing.
        for (int i = 0; i < c.enemies; ++i) enemies.push_back(OnField({-1.5f + i, 1.5f, 0}, i > 0 || c.oldestWalks));
        run().AdvanceSeconds(data.timeWaitForGun + 0.6);
        EXPECT_EQ(pedestal->animator->playing(), CutterPedestal::kReadyClip) << "recharged: the ready clip loops";
        run().Tap(Screen(pedestal->gameObject()->position()));
        run().RunFrames(2);
        // isFinishGun is false while the cutter is out, so it must be the opposite of `goes`.
        EXPECT_EQ(!pedestal->isFinishGun, c.goes);
        EXPECT_EQ(pedestal->animator->playing(), c.goes ? CutterPedestal::kOutClip : CutterPedestal::kReadyClip);
        // The next case drops a pedestal on the same spot and finds it by name, so the old one has
        // to be gone first. The frames let the destruction take effect.
        for (Enemy* e : enemies) engine::Object::Destroy(e->gameObject());
        engine::Object::Destroy(pedestal->gameObject());
        run().RunFrames(2);
    }
}

TEST_F(CutterTour, TheCutterCutsEachWalkingEnemyOnceSkipsTheRestAndComesHomeToRecharge) {
    CutterPedestal* pedestal = Place();
    ASSERT_NE(pedestal, nullptr);
    Enemy* oldest = OnField({-1.5f, 1, 0}, true);
    Enemy* standing = OnField({0, 2, 0}, false);
    Enemy* vanishing = OnField({2, 2, 0}, true);
    Enemy* last = OnField({2.5f, -1.5f, 0}, true);
    run().AdvanceSeconds(data.timeWaitForGun + 0.6);
    run().Tap(Screen(pedestalAt));
    run().RunFrame();
    ASSERT_FALSE(pedestal->isFinishGun);
    vanishing->gameObject()->SetActive(false);  // gone before the cutter gets there
    GameObject* cutter = pedestal->traArrow.get();
    bool backHome = false;
    // The cap makes a tour that never ends fail the assertion below instead of hanging the test.
    for (int frame = 0; frame < 2000 && !backHome; ++frame) {
        run().RunFrame();
        backHome = pedestal->isFinishGun;
    }
    ASSERT_TRUE(backHome) << "the tour ends at the pedestal";
    // The last enemy's loss is the yardstick for one cut. If the oldest were cut once by the arc
    // and once more by the tour, its loss would be larger than this.
    const float cut = Lost(last);
    EXPECT_GT(cut, 0) << "the tour goes on past a vanished target";
    EXPECT_EQ(Lost(oldest), cut) << "the arc's end is the first cut, not an extra one";
    EXPECT_EQ(Lost(standing), 0) << "only walking enemies are visited";
    EXPECT_EQ(Lost(vanishing), 0) << "a vanished target ends its leg with no cut";
    EXPECT_FALSE(cutter->activeSelf()) << "put away while it recharges";
    EXPECT_LT(Vector3::Distance2D(cutter->position(), pedestal->gameObject()->position()), 1e-4f);
    EXPECT_FALSE(pedestal->animator->GetBool("isWaitFinish"));
    run().AdvanceSeconds(data.timeWaitForGun + 0.6);
    EXPECT_TRUE(pedestal->animator->GetBool("isWaitFinish")) << "ready again after its recharge";
}

// An item cannon in play at the origin with one enemy in its reach, fired from its menu's button.
class CannonField : public ItemField {
protected:
    // The target stands about 0.72 units from the origin, where Place puts the cannon. No land is
    // made, because the cannon is not dragged here.
    void SetUp() override {
        ItemField::SetUp();
        StartMatch(1);
        run().engine().CreateObject("ButtonGame")->AddComponent<MatchInput>();
        target = AddEnemy({0.6f, 0.4f, 0}, kTough);
        run().RunFrame();
    }
    // Skips the drag: the cannon is taken out of its placement, moved to the origin and only then
    // activated, so it starts its life where it will fire. The data is a copy, so the shell count
    // of one case does not carry over to the next.
    ItemCannon* Place(int shells) {
        ItemCannonData data = items.cannon;
        data.shells = shells;
        GameObject* placement = run().engine().Instantiate(*BuildItemCannonPlacement(data, content), {0, 0, 0}, 0);
        ItemCannon* cannon = nullptr;
        for (GameObject* child : placement->children())
            if (auto* c = child->GetComponent<ItemCannon>()) cannon = c;
        if (!cannon) return nullptr;
        cannon->gameObject()->SetParent(nullptr);
        cannon->gameObject()->SetPosition({0, 0, 0});
        cannon->gameObject()->SetActive(true);
        run().RunFrames(2);
        return cannon;
    }
    // Waits in game time until the cannon is locked on and loaded.
    bool AwaitReady(ItemCannon& cannon, double seconds) {
        // Counts 60 frames to the second. A pause does not count as ready even with both flags
        // set, yet its frames still use up the limit.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (cannon.isFire && cannon.isFired6 && engine::Time::timeScale() > 0) return true;
            run().RunFrame();
        }
        return false;
    }
    // The shell that is out of the cannon, flying or burst, or -1.
    static int ShellOut(const ItemCannon& cannon) {
        // A shell at rest is a child of the cannon, so a different parent means it is out. The
        // lowest index wins, so an earlier shell must be home again before a later one can be
        // reported.
        for (std::size_t i = 0; i < cannon.shells.size(); ++i)
            if (cannon.shells[i]->parent() != cannon.gameObject()) return static_cast<int>(i);
        return -1;
    }
    Enemy* target = nullptr;
};

TEST_F(CannonField, FiresItsShellsInTurnAndOnlyWhenLockedOnAndLoaded) {
    // Marks the lesson as already seen; otherwise it would stop time and AwaitReady would run out.
    engine::PlayerPrefs::SetInt("FirstItem6", 1);
    struct Case {
        int shells;
        std::vector<int> used;  // the shell of each of three shots
    };
    // One shell is used again for each shot; two take turns, so the third shot goes back to shell
    // 0.
    const Case cases[] = {{1, {0, 0, 0}}, {2, {0, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shells);
        ItemCannon* cannon = Place(c.shells);
        ASSERT_NE(cannon, nullptr);
        for (int shot = 0; shot < 3; ++shot) {
            ASSERT_TRUE(AwaitReady(*cannon, cannon->timeFired + 1)) << "shot " << shot;
            cannon->WhenClickFireItem6();
            EXPECT_EQ(ShellOut(*cannon), c.used[static_cast<std::size_t>(shot)]) << "shot " << shot;
            EXPECT_FALSE(cannon->isFired6);
            // Pressed again in the same frame, before any reloading can have happened.
            cannon->WhenClickFireItem6();
            EXPECT_EQ(cannon->percent, 0) << "a press while reloading does nothing";
            run().RunFrames(2);
        }
        engine::Object::Destroy(cannon->gameObject());
        run().RunFrames(2);
    }
}

TEST_F(CannonField, TheFirstLoadedCannonPausesForItsLessonOnceAndFiringEndsIt) {
    ItemCannon* cannon = Place(2);
    ASSERT_NE(cannon, nullptr);
    // Gives the lesson up to 120 frames to stop time. Unlike the test above, this one needs
    // FirstItem6 not to be set beforehand.
    for (int i = 0; i < 120 && engine::Time::timeScale() > 0; ++i) run().RunFrame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "locked on and loaded: the lesson pauses";
    EXPECT_TRUE(cannon->objHandItem6->activeSelf());
    EXPECT_TRUE(game().isTutorialItem6);
    cannon->WhenClickFireItem6();
    EXPECT_GT(engine::Time::timeScale(), 0.0f) << "firing resumes";
    EXPECT_FALSE(cannon->objHandItem6->activeSelf());
    EXPECT_FALSE(game().isTutorialItem6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstItem6", 0), 1);
    EXPECT_EQ(ShellOut(*cannon), 0);
    // AwaitReady succeeds only while time runs, so a second lesson that paused at once would fail
    // here. The five frames after it catch one that starts slightly later.
    EXPECT_TRUE(AwaitReady(*cannon, cannon->timeFired + 1)) << "loaded again, and no second lesson";
    run().RunFrames(5);
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(cannon->objHandItem6->activeSelf());
}

}  // namespace
