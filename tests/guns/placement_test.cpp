/*
 * Drags a gun onto the map as a player does and checks whether it comes into play, what it costs
 * and what it sets off. StartWithLand builds a match with one piece of land, Drag spawns the ghost
 * and moves it under a held pointer, and Release lets go. They must run in this order, since Drag
 * puts the ghost under guns and the drop is decided on release. Placed guns are then looked up as
 * children of guns.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "guns/gun_field.h"
#include "guns/placement_ghost.h"
#include "match/wave_scheduler.h"
#include "platform/box_collider2d.h"
#include "platform/drawing_components.h"
#include "platform/layer_mask.h"
#include "progress/game_data.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class Placement : public GunField {
protected:
    GameObject* guns = nullptr;
    GameObject* land = nullptr;

    void StartWithLand() {
        StartMatch(1);
        game().money = 1000;
        guns = run().engine().CreateObject("FireCreackerParent");
        land = run().engine().CreateObject("LandA");
        GameObject* area = run().engine().CreateObject("LandCollider", land);
        area->layer = engine::LayerMask::NameToLayer("Land");
        area->SetPosition({1, 0});
        // A side of 3 around (1, 0) covers x from -0.5 to 2.5 and y from -1.5 to 1.5. The box sits
        // on a child, so a hit has to be traced up to LandA.
        area->AddComponent<engine::BoxCollider2D>()->size = {3, 3};
        run().RunFrame();
    }
    // Spawns the minigun's ghost at `from` as the buy bar does and drags it to `to`.
    PlacementGhost* Drag(const Vector3& from, const Vector3& to) {
        GameObject* ghostTemplate = BuildPlacementTemplate(content.kind(1), content);
        GameObject* ghost = run().engine().Instantiate(*ghostTemplate, from, 0, guns);
        ghost->SetActive(true);
        run().PointerDown(Screen(from));
        // The press gets a frame of its own, so the drag starts at the first point before the
        // pointer moves on.
        run().RunFrame();
        auto* placement = ghost->GetComponent<PlacementGhost>();
        run().PointerMove(Screen(to));
        run().RunFrame();
        return placement;
    }
    void Release(const Vector3& at) {
        run().PointerUp(Screen(at));
        run().RunFrames(2);
    }
    int GunsInPlay() const {
        // Count only after Release: the ghost is also a child of guns, and its name
        // FireCreackerCalledFirst begins with the same prefix.
        int n = 0;
        for (auto* child : guns->children()) n += child->name().starts_with("FireCreacker") && child->activeSelf();
        return n;
    }
};

TEST_F(Placement, ADropNeedsFreeLandAndADragOfMoreThanHalfAUnit) {
    struct Case {
        const char* what;
        Vector3 from, to;
        bool freeLand, placed;
    };
    // The first drag is 0.6 long and passes; the second is exactly 0.5, which is not more than
    // half a unit. The third is about 1.9 long, so only its end at (3.6, 1.8), outside the box,
    // can refuse it.
    const Case cases[] = {
        {"on land after a long enough drag", {0, 0}, {0.6f, 0}, true, true},
        {"a drag of exactly 0.5 units", {0.5f, 0.5f}, {1, 0.5f}, true, false},
        {"off the land", {3, 0}, {3.6f, 1.8f}, false, false},
    };
    for (const Case& c : cases) {
        StartWithLand();
        PlacementGhost* placement = Drag(c.from, c.to);
        const auto* ring = placement->gunSphere->GetComponent<engine::SpriteRenderer>();
        // Green alone tells the two colours apart: white has 1 and red has 0.
        EXPECT_EQ(ring->color.g, c.freeLand ? 1.0f : 0.0f) << c.what << ": white over free land, red elsewhere";
        Release(c.to);
        EXPECT_EQ(GunsInPlay(), c.placed ? 1 : 0) << c.what;
        EXPECT_EQ(game().GetMoney(), c.placed ? 1000 - 120 : 1000) << c.what << ": the gun pays as it comes into play";
        EXPECT_EQ(run().engine().FindByName("FireCreackerCalledFirst"), nullptr) << c.what << ": the ghost is gone";
        if (c.placed) {
            EXPECT_EQ(GameData::objPutGun.get(), land) << c.what;
        }
    }
}

TEST_F(Placement, ADropTouchingAnotherGunIsRefusedAndTheRingTurnsRed) {
    StartWithLand();
    Drag({0, 0}, {0.8f, 0});
    Release({0.8f, 0});
    ASSERT_EQ(GunsInPlay(), 1);
    // This drop is on land and its drag is about 0.94 long, so the gun half a unit above is the
    // only reason left to refuse it.
    PlacementGhost* placement = Drag({0, -1}, {0.8f, -0.5f});
    EXPECT_EQ(placement->gunSphere->GetComponent<engine::SpriteRenderer>()->color, (engine::Color{1, 0, 0, 1}));
    Release({0.8f, -0.5f});
    EXPECT_EQ(GunsInPlay(), 1);
}

TEST_F(Placement, GunsAreNamedByACountThatRunsAcrossMatches) {
    // The count is static and earlier tests may have raised it, so names are checked relative to
    // its value here.
    const int before = PlacementGhost::placedGunCount;
    StartWithLand();
    Drag({0, 0}, {0.8f, 0});
    Release({0.8f, 0});
    EXPECT_EQ(guns->GetChild(0)->name(), "FireCreacker" + std::to_string(before + 1));
    // A new match makes a new guns parent, so child 0 below is the second match's first gun.
    StartWithLand();
    Drag({0, 0}, {0.8f, 0});
    Release({0.8f, 0});
    EXPECT_EQ(guns->GetChild(0)->name(), "FireCreacker" + std::to_string(before + 2));
}

TEST_F(Placement, TheFirstGunOfAMatchStartsTheFirstWaveCountdownAndTheTimersOnce) {
    StartWithLand();
    ASSERT_TRUE(MatchInput::instance->isWaveButtonOn());
    Drag({0, 0}, {0.8f, 0});
    Release({0.8f, 0});
    EXPECT_EQ(GameController::numberGuns, 1);
    EXPECT_EQ(MatchInput::instance->ClickWaveCount, 1) << "the bomb and air-strike timers started";
    EXPECT_FALSE(MatchInput::instance->isWaveButtonOn());
    EXPECT_NE(WaveScheduler::instance->countTimeStartWave, WaveScheduler::kFirstWaveNotStarted);
    // (1.6, -1) is on land and about 1.28 from the first gun, far enough for the second to be
    // accepted.
    Drag({0, -1}, {1.6f, -1});
    Release({1.6f, -1});
    EXPECT_EQ(GunsInPlay(), 2);
    EXPECT_EQ(MatchInput::instance->ClickWaveCount, 1) << "only the first gun";
}

TEST_F(Placement, OnMovingLandAGunRidesOnThePieceItWasPlacedOn) {
    StartWithLand();
    // Set before the drop, so that the gun is placed with moving land already in force.
    WaveScheduler::instance->isMapBonus = true;
    Drag({0, 0}, {0.8f, 0});
    Release({0.8f, 0});
    ASSERT_EQ(GunsInPlay(), 1);
    GameObject* gun = guns->GetChild(0);
    const auto* c = gun->GetComponent<Gun>();
    // A copy from before the move, since the anchors in posShadow change with the land.
    const Vector3 shadow = c->posShadow[0];
    // The gun hangs under guns and not under the land, so it follows only when a frame runs. The
    // land moves from the origin by (0.5, -1), which takes the gun from (0.8, 0) to (1.3, -1).
    land->SetPosition({0.5f, -1});
    run().RunFrame();
    EXPECT_LT(Vector3::Distance(gun->position(), {1.3f, -1, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(c->posShadow[0], shadow + Vector3{0.5f, -1, 0}), 1e-5f) << "the shadow anchors ride too";
}

}  // namespace
