/*
 * Checks the placements and the effects of the single-use items: mine, bombs, sweeps and air
 * strike, plus where the land items may go. Placement tests drag a template and count calls of the
 * completion hook, while most effect tests take the item out of its template, put it at a known
 * point and activate it directly. Enemies are set just inside and just outside the expected reach,
 * so that a small change in radius or timing shows up as a changed hit-point value.
 */
#include <gtest/gtest.h>

#include "guns/shell.h"
#include "items/air_strike_placement.h"
#include "items/growing_bomb.h"
#include "items/helicopter.h"
#include "items/item_field.h"
#include "items/sweep.h"
#include "items/time_bomb.h"
#include "platform/engine.h"
#include "platform/clip_animator.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"
#include "scenes/item_templates.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class Mechanisms : public ItemField {
protected:
    void SetUp() override {
        ItemField::SetUp();
        StartWithLand();
    }
    int successes = 0;
    // The hook captures the fixture, so a second call for one drag would show as a count of 2.
    std::function<void()> Count() {
        return [this] { ++successes; };
    }
};

// Where each placement may be released, and what a cancelled one costs: nothing.
TEST_F(Mechanisms, EachPlacementSucceedsOnlyWhereItMayAndACancelledOneCostsNothing) {
    struct Case {
        const char* what;
        std::function<GameObject*(const ItemContent&)> build;
        Vector3 from, to;
        bool succeeds;
        const char* placed;  // the object that is left on the map, by name
    };
    // The refused short drags measure 0.5 units or less: 0.5 for the mine, about 0.42 for the time
    // bomb, 0.4 for the air strike and 0.36 for the pedestal. The item-7 gun is dragged over 4
    // units to a point off the land, so there only the place can be the reason for the refusal.
    const Case cases[] = {
        {"mine, a long drag anywhere", [](const ItemContent& c) { return BuildMineTemplate(c.mine); }, {-3, 2}, {-3, -1}, true, "Item1"},
        {"mine, a drag of half a unit", [](const ItemContent& c) { return BuildMineTemplate(c.mine); }, {-3, 2}, {-3, 1.5f}, false, "Item1"},
        {"growing bomb, off the land too", [](const ItemContent& c) { return BuildGrowingBombTemplate(c.growingBomb); }, {-3, 2}, {-2, -2}, true, "Item2"},
        {"time bomb, too short", [](const ItemContent& c) { return BuildTimeBombTemplate(c.timeBomb); }, {0, 0}, {0.3f, 0.3f}, false, "Bomb"},
        {"air strike, any point", [](const ItemContent& c) { return BuildAirStrikeTemplate(c.airStrike, "PhaoMayBay"); }, {-3, -2}, {-1, 1}, true, "PhaoMayBay"},
        {"item4's heavy strike, any point", [](const ItemContent& c) { return BuildAirStrikeTemplate(c.heavyAirStrike, "Item4Fly"); }, {-3, -2}, {2, -1}, true, "Item4Fly"},
        {"air strike, too short", [](const ItemContent& c) { return BuildAirStrikeTemplate(c.airStrike, "PhaoMayBay"); }, {-3, -2}, {-3, -1.6f}, false, "PhaoMayBay"},
        {"item-7 gun on land", [](const ItemContent& c) { return BuildHeavyGunTemplate(c.heavyGun); }, {-3, -2}, {1, 0.5f}, true, "Item7"},
        {"item-7 gun off the land", [](const ItemContent& c) { return BuildHeavyGunTemplate(c.heavyGun); }, {-3, -2}, {-2, 2}, false, "Item7"},
        {"item-8 pedestal on land", [](const ItemContent& c) { return BuildPedestalTemplate(c.cutter); }, {-3, -2}, {2, -1}, true, "item8_Pedestal"},
        {"item-8 pedestal, too short on land", [](const ItemContent& c) { return BuildPedestalTemplate(c.cutter); }, {1, 0}, {1.3f, 0.2f}, false, "item8_Pedestal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        successes = 0;
        GameObject* templ = c.build(items);
        DragTemplate(*templ, c.from, c.to, Count());
        EXPECT_EQ(successes, c.succeeds ? 1 : 0);
        GameObject* placed = nullptr;
        // A placed item may end up at the top of the scene or under the land, so both are
        // searched. The template has to be left out, since it could carry the same name.
        for (GameObject* root : run().engine().Roots())
            if (root->name() == c.placed && root->activeInHierarchy() && root != templ) placed = root;
        if (!placed && land)
            for (GameObject* child : land->children())
                if (child->name() == c.placed && child->activeSelf()) placed = child;
        // Checked besides the count: a refused drag must leave nothing behind, and a successful
        // one must leave its item.
        EXPECT_EQ(placed != nullptr, c.succeeds);
        // Removed so that it cannot block a later land item dropped nearby.
        if (placed) engine::Object::Destroy(placed);
        run().RunFrames(2);
    }
}

TEST_F(Mechanisms, ALandItemIsRefusedOnAnotherAndTakenBesideIt) {
    DragTemplate(*BuildHeavyGunTemplate(items.heavyGun), {-3, -2}, {1, 0.5f}, Count());
    ASSERT_EQ(successes, 1);
    struct Case {
        Vector3 to;
        bool succeeds;
    };
    // Both points lie on the land and both drags are long, so only the gun at (1, 0.5) decides.
    // The first point is 0.05 from it, the second about 1.8.
    const Case cases[] = {{{1.05f, 0.5f}, false}, {{2, -1}, true}};
    for (const Case& c : cases) {
        successes = 0;
        DragTemplate(*BuildPedestalTemplate(items.cutter), {-3, -2}, c.to, Count());
        EXPECT_EQ(successes, c.succeeds ? 1 : 0) << c.to.x << ", " << c.to.y;
    }
}

TEST_F(Mechanisms, TheGrowingBlastReachesFartherAtEachStepSoNearerEnemiesTakeMoreHits) {
    GrowingBombData data = items.growingBomb;
    data.radiusMax = 1;
    data.disStep = 0.3f;
    data.timeWaitStep = 0.5f;
    data.damage = 10;
    struct Case {
        float distance;      // centre to centre; the enemies' circles are 0.1 across each way
        float afterStep[3];  // lost by the middle of each step: radii 0.1, 0.4, 0.7
    };
    // An enemy is hit once the radius reaches its near side, which is its distance less 0.1: 0.05,
    // 0.35, 0.5 and 0.75. Radius 0.1 reaches only the first, 0.4 the first two and 0.7 the first
    // three, so the losses add up to 30, 20, 10 and 0.
    const Case cases[] = {{0.15f, {10, 20, 30}}, {0.45f, {0, 10, 20}}, {0.6f, {0, 0, 10}}, {0.85f, {0, 0, 0}}};
    std::vector<Enemy*> enemies;
    for (const Case& c : cases) enemies.push_back(AddEnemy({c.distance, -2}, 1000));
    run().RunFrame();
    // Takes the bomb itself out of the placement, so the fuse starts at SetActive and no drag adds
    // time to it.
    GameObject* bomb = BuildGrowingBombTemplate(data)->Find("Item2");
    bomb->SetParent(nullptr);
    bomb->SetPosition({0, -2});
    bomb->SetActive(true);
    run().AdvanceSeconds(0.9);
    for (Enemy* e : enemies) EXPECT_EQ(e->hitPoints, 1000) << "not before its fuse has burnt";
    // Brings the clock to 1.25 s, after the first step. The loop then looks at 1.25, 1.75 and 2.25
    // s, once per step of 0.5 s.
    run().AdvanceSeconds(0.35);
    for (int step = 0; step < 3; ++step) {
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(1000 - enemies[i]->hitPoints, cases[i].afterStep[step]) << "step " << step << " at " << cases[i].distance;
        run().AdvanceSeconds(data.timeWaitStep);
    }
    EXPECT_FALSE(bomb->activeSelf()) << "the radius 1.0 step would pass its end";
}

TEST_F(Mechanisms, TheTimeBombHitsInsideItsRadiusAfterItsFuseAndNothingJustOutside) {
    TimeBombData data = items.timeBomb;
    data.radius = 1;
    data.fuseSeconds = 2;
    Enemy* inside = AddEnemy({1.05f, -2}, 5000);   // its circle reaches 0.95
    Enemy* outside = AddEnemy({-1.15f, -2}, 5000); // its circle reaches 1.05
    run().RunFrame();
    GameObject* bomb = BuildTimeBombTemplate(data)->Find("Bomb");
    bomb->SetParent(nullptr);
    bomb->SetPosition({0, -2});
    bomb->SetActive(true);
    auto* fuse = bomb->GetComponent<engine::ClipAnimator>();
    const engine::ParticleSystem* sparks = bomb->Find("Blast")->GetComponent<engine::ParticleSystem>();
    // Looks 0.1 s before the end of the 2 s fuse and, after the next advance, 0.1 s past it.
    run().AdvanceSeconds(1.9);
    EXPECT_EQ(inside->hitPoints, 5000);
    EXPECT_EQ(fuse->playing(), TimeBomb::kFuseClip);
    EXPECT_TRUE(sparks->particles().empty());
    run().AdvanceSeconds(0.2);
    EXPECT_EQ(inside->hitPoints, 5000 - data.damage) << "the blast comes at the fuse clip's end";
    EXPECT_EQ(outside->hitPoints, 5000);
    ASSERT_FALSE(sparks->particles().empty()) << "the blast bursts into sparks";
    // The sparks must stay within the radius that does the damage, give or take 0.01 for rounding.
    for (const auto& p : sparks->particles()) EXPECT_LE(Vector3::Distance2D(p.position, {0, -2, 0}), data.radius + 0.01f);
}

TEST_F(Mechanisms, AMineHurtsTheFirstEnemyToTouchItOnce) {
    GameObject* mine = BuildMineTemplate(items.mine)->Find("Item1");
    mine->SetParent(nullptr);
    mine->SetPosition({-2, 1});
    mine->SetActive(true);
    run().RunFrame();
    Enemy* first = AddEnemy({-2, 1}, 100000);
    // Only 0.05 from the first enemy, so both overlap the mine in the same frames. One of them
    // unhurt shows that the mine spends itself on a single enemy.
    Enemy* second = AddEnemy({-2.05f, 1}, 100000);
    run().RunFrames(3);
    EXPECT_EQ(first->hitPoints, 100000 - items.mine.damage);
    EXPECT_EQ(second->hitPoints, 100000) << "the mine is gone after its first enemy";
    EXPECT_FALSE(mine->activeSelf());
}

TEST_F(Mechanisms, EachSweepReachesWhatItsBandCoversAndNothingBeyond) {
    struct Case {
        const char* name;
        const SweepData* data;
    };
    const Case cases[] = {{"SlowAll", &items.freezeSweep}, {"DesAllEnemy", &items.destroySweep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float edge = c.data->height / 2;
        Enemy* inside = AddEnemy({0.5f, edge + 0.05f}, 300000);   // its circle reaches into the band
        Enemy* outside = AddEnemy({0.5f, edge + 0.15f}, 300000);  // its circle stays 0.05 beyond it
        run().RunFrame();
        GameObject* sweep = run().engine().Instantiate(*BuildSweepTemplate(*c.data, c.name));
        sweep->SetActive(true);
        // The sweep covers speedMove / 100 units in a frame; at speed 5, for instance, a path of
        // 10 units would take 10 / 0.05 = 200 frames. Five more are run to let it finish.
        const float frames = engine::Vector3::Distance(c.data->from, c.data->to) / (c.data->speedMove / 100);
        run().RunFrames(static_cast<int>(frames) + 5);
        EXPECT_FALSE(sweep->activeSelf()) << "gone at its end";
        // The two sweeps share their movement but not their effect: one sets a flag on the
        // enemies, the other takes 240000 hit points, which leaves 60000 of the 300000.
        if (std::string(c.name) == "SlowAll") {
            EXPECT_TRUE(inside->isSlowAll);
            EXPECT_FALSE(outside->isSlowAll);
        } else {
            EXPECT_EQ(inside->hitPoints, 300000 - 240000);
            EXPECT_EQ(outside->hitPoints, 300000);
        }
        // Cleared so that the next sweep meets only its own pair of enemies.
        engine::Object::Destroy(inside->gameObject());
        engine::Object::Destroy(outside->gameObject());
        run().RunFrame();
    }
}

TEST_F(Mechanisms, TheHelicopterEntersFromTheEdgeAwayFromItsTarget) {
    struct Case {
        Vector3 target;
        const char* edge;
    };
    const Case cases[] = {{{1, 2}, "bottom"}, {{0, 0}, "top"}, {{2, 1}, "left"}, {{1, -1}, "left"},
                          {{-1, 1}, "bottom"}, {{-1, -2}, "right"}, {{-2, -1}, "top"}};
    GameObject* templ = BuildAirStrikeTemplate(items.airStrike, "PhaoMayBay");
    auto* placement = templ->GetComponent<AirStrikePlacement>();
    const float h = AirStrikePlacement::kMapBackgroundHeight;
    for (const Case& c : cases) {
        // The entry point is computed on the template alone, with no drag and no flight.
        const Vector3 at = placement->PosFlightAppear(c.target);
        // Exact comparison holds only if the entry point is set to the edge value itself; a point
        // merely near the edge gives "none". The left and right edges are tested first, so a
        // corner counts as one of them.
        const std::string edge = at.x == -h ? "left" : at.x == h ? "right" : at.y == -h ? "bottom" : at.y == h ? "top" : "none";
        EXPECT_EQ(edge, c.edge) << c.target.x << ", " << c.target.y;
        // The other coordinate must also stay within the map, or the helicopter would enter past a
        // corner.
        const float along = edge == "left" || edge == "right" ? at.y : at.x;
        EXPECT_LE(std::abs(along), h);
    }
}

TEST_F(Mechanisms, TheHelicopterDropsItsShellsAroundTheTargetAndLeavesIn18Seconds) {
    Enemy* target = AddEnemy({0.5f, 0.5f}, 1e6f);
    // Past the farthest aim, the shell's arrival slack, its blast and the enemy's own circle.
    const float beyond = items.airStrike.maxDistan + Shell::kArrival + items.airStrike.shellRadius + 0.1f + 0.05f;
    // Level with the target and `beyond` to its right. The last 0.05 of that sum keeps its circle
    // clear of the farthest possible blast.
    Enemy* outside = AddEnemy({0.5f + beyond, 0.5f}, 1e6f);
    run().RunFrame();
    GameObject* strike = DragTemplate(*BuildAirStrikeTemplate(items.airStrike, "PhaoMayBay"), {-3, -2}, {0.5f, 0.5f}, Count());
    ASSERT_EQ(successes, 1);
    // The flying object is looked up only after the drag, since the successful release is what
    // sends it off.
    GameObject* fly = run().engine().FindByName("PhaoMayBay");
    ASSERT_NE(fly, nullptr);
    EXPECT_FALSE(strike->activeSelf()) << "the placement is put away once the helicopter flies";
    auto* helicopter = fly->GetComponent<Helicopter>();
    run().AdvanceSeconds(8);
    EXPECT_EQ(helicopter->shellsDropped, items.airStrike.shells);
    EXPECT_LT(target->hitPoints, 1e6f) << "the shells fall around the target";
    EXPECT_EQ(outside->hitPoints, 1e6f) << "and no blast reaches beyond the scatter";
    // Together with the 8 s above this makes 18.5 s, half a second more than the flight is meant
    // to last.
    run().AdvanceSeconds(10.5);
    EXPECT_FALSE(fly->activeSelf());
}

}  // namespace
