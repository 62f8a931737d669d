/*
 * Checks the 2D physics in its two roles: overlap queries and trigger callbacks. World places
 * colliders in a headless engine, Listen attaches a ContactLog, and the callbacks land in one
 * shared log in the order they were sent; a test changes something, runs a frame, then compares
 * TakeLog or Query with what it expects. Whether a change shows at once or from the next frame is
 * part of what is tested, so the place of each RunFrame matters. The larger tests work out the
 * right answer by looking at all pairs or all colliders one by one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/box_collider2d.h"
#include "platform/circle_collider2d.h"
#include "platform/headless/headless_runner.h"
#include "platform/layer_mask.h"
#include "platform/physics2d.h"
#include "platform/random.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::HeadlessRunner;
using engine::LayerMask;
using engine::Vector3;

namespace {

// Writes "label:kind:other" for each trigger callback; optional reactions run after each.
class ContactLog : public engine::Behaviour<ContactLog> {
public:
    ContactLog(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}

    void OnTriggerEnter2D(Collider2D& other) override {
        // Logged before the reaction runs, so the entry stands ahead of whatever the reaction
        // itself sets off, such as an exit sent at once.
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override {
        Note("stay", other);
        if (onStay) onStay(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        Note("exit", other);
        if (onExit) onExit(other);
    }

    // Empty unless a test sets them, and checked before each call.
    std::function<void(Collider2D&)> onEnter;
    std::function<void(Collider2D&)> onStay;
    std::function<void(Collider2D&)> onExit;

private:
    void Note(const char* kind, Collider2D& other) {
        log_->push_back(label_ + ":" + kind + ":" + other.gameObject()->name());
    }
    // Owned by the World and shared by its listeners, which is what makes the order between
    // objects visible. It must outlive the component.
    std::vector<std::string>* log_;
    std::string label_;
};

// An engine with helpers to place colliders and a shared log of their callbacks.
class World {
public:
    GameObject* Circle(const std::string& name, Vector3 at, float radius, bool trigger = true, int layer = 0) {
        GameObject* o = run.engine().CreateObject(name);
        o->SetPosition(at);
        o->layer = layer;
        auto* c = o->AddComponent<CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return o;
    }
    GameObject* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = true, int layer = 0,
                    float rotation = 0) {
        GameObject* o = run.engine().CreateObject(name);
        o->SetPosition(at);
        o->SetRotation(rotation);
        o->layer = layer;
        auto* b = o->AddComponent<BoxCollider2D>();
        b->size = size;
        b->isTrigger = trigger;
        return o;
    }
    // The label is the object's name. An object may carry more than one log; tests then attach the
    // second by hand under another label.
    ContactLog* Listen(GameObject* o) { return o->AddComponent<ContactLog>(&log, o->name()); }

    static std::vector<std::string> NamesOf(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->gameObject()->name());
        return out;
    }
    std::vector<std::string> Query(Vector3 centre, float radius, LayerMask mask = LayerMask::Everything()) {
        return NamesOf(run.engine().physics().OverlapCircleAll(centre, radius, mask));
    }
    // Returns the entries and leaves the log empty, so each check sees what came in since the one
    // before.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    HeadlessRunner run;
    std::vector<std::string> log;
};

// Fixture tests use the one World they inherit. Tests that run a list of cases with pairs build a
// new World per case instead, so no pair carries over.
class Physics2DTest : public ::testing::Test, public World {};

using Names = std::vector<std::string>;

TEST(LayerMaskTest, NamesMapToFixedLayersAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Slow"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("FireCreacker"), 10);
    EXPECT_EQ(LayerMask::NameToLayer("enemy"), -1) << "names are exact";
    EXPECT_EQ(LayerMask::LayerToName(8), "Enemy");
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::GetMask("Enemy", "Slow").value, (1u << 8) | (1u << 9));
    // An unknown name adds no bit; the names that are known still count.
    EXPECT_EQ(LayerMask::GetMask("Enemy", "NoSuchLayer").value, 1u << 8);
    EXPECT_FALSE(LayerMask::GetMask("Enemy").Contains(12));
    // A mask has 32 bits, for layers 0 to 31, so even the mask of everything does not hold 32.
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
}

TEST_F(Physics2DTest, OverlapListsCollidersInCreationOrderOnTheMask) {
    const int enemy = LayerMask::NameToLayer("Enemy");
    Circle("far", {1.4f, 0}, 0.5f, true, enemy);
    Circle("near", {0.2f, 0}, 0.5f, false, enemy);
    Circle("land", {0, 0}, 0.5f, false, 0);
    Circle("out", {5, 0}, 0.5f, true, enemy);
    GameObject* hidden = Circle("hidden", {0, 0}, 0.5f, true, enemy);
    // Lies right at the query's centre on the right layer, so being inactive is the one reason to
    // leave it out.
    hidden->SetActive(false);

    // "far" comes first though it is farther away, as order goes by creation. Its edge is at 1.4 -
    // 0.5 = 0.9, within the radius of 1. "near" is solid and "far" a trigger: queries list both.
    EXPECT_EQ(Query({0, 0}, 1, LayerMask::GetMask("Enemy")), (Names{"far", "near"}));
    EXPECT_EQ(Query({0, 0}, 1), (Names{"far", "near", "land"}));
    EXPECT_EQ(run.engine().physics().OverlapCircle({0, 0}, 1)->gameObject()->name(), "far");
    EXPECT_EQ(run.engine().physics().OverlapCircle({9, 9}, 1), nullptr);
}

TEST_F(Physics2DTest, QueriesFollowLayerFlagsAndActivationAtOnce) {
    const LayerMask enemies = LayerMask::GetMask("Enemy");
    GameObject* a = Circle("a", {0, 0}, 0.5f, true, 8);
    GameObject* b = Circle("b", {0, 0}, 0.5f, true, 8);
    a->layer = 0;  // as an enemy entering a tunnel
    b->GetComponent<Collider2D>()->enabled = false;
    // No frame has run since the changes, so the query itself must look at the current layer and
    // flag.
    EXPECT_TRUE(Query({0, 0}, 0.1f, enemies).empty());

    a->layer = 8;
    b->GetComponent<Collider2D>()->enabled = true;
    // Coming back is different from leaving: the two are asked for again only after a frame.
    run.RunFrame();
    EXPECT_EQ(Query({0, 0}, 0.1f, enemies), (Names{"a", "b"}));

    GameObject* tmpl = Circle("copy", {0, 0}, 0.5f, true, 8);
    tmpl->SetActive(false);
    GameObject* copy = run.engine().Instantiate(*tmpl, {3, 0, 0}, 0);
    EXPECT_TRUE(Query({3, 0}, 0.1f, enemies).empty()) << "the copy of an inactive template is inactive";
    copy->SetActive(true);
    EXPECT_EQ(Query({3, 0}, 0.1f, enemies), (Names{"copy"})) << "found where it was made, at once";
}

TEST_F(Physics2DTest, QueriesSeeAColliderLeaveItsLayerAtOnceAndJoinTheNextFromTheNextFrame) {
    const LayerMask enemies = LayerMask::GetMask("Enemy");
    const LayerMask slows = LayerMask::GetMask("Slow");
    GameObject* a = Circle("a", {0, 0}, 0.5f, true, LayerMask::NameToLayer("Enemy"));
    run.RunFrames(2);
    a->layer = LayerMask::NameToLayer("Slow");
    EXPECT_TRUE(Query({0, 0}, 0.1f, enemies).empty());
    // Between the change and the next frame the collider is on neither layer's list: the old one
    // no longer gives it and the new one does not have it yet.
    EXPECT_TRUE(Query({0, 0}, 0.1f, slows).empty());
    run.RunFrame();
    EXPECT_EQ(Query({0, 0}, 0.1f, slows), (Names{"a"}));
    // Masks end at 31, so even a query for everything leaves this one out.
    a->layer = 40;  // no layer a mask holds
    run.RunFrames(2);
    EXPECT_TRUE(Query({0, 0}, 0.1f).empty());
}

TEST_F(Physics2DTest, QueriesSeeMovesFromTheNextFrameAlsoWhileFrozen) {
    GameObject* a = Circle("a", {0, 0}, 0.5f);
    run.engine().SetTimeScale(0);
    a->SetPosition({10, 0});
    EXPECT_EQ(Query({0, 0}, 0.1f), (Names{"a"})) << "poses are taken once a frame";
    // One frame at scale 0 is enough: positions are taken over although game time does not move.
    run.RunFrame();
    EXPECT_TRUE(Query({0, 0}, 0.1f).empty());
    EXPECT_EQ(Query({10, 0}, 0.1f), (Names{"a"}));
}

struct ShapeCase {
    const char* what;
    bool box;
    Vector3 size;  // box size, or (radius, -) for a circle
    Vector3 offset;
    float rotation;
    Vector3 scale;
    Vector3 probe;
    bool hit;
};

TEST_F(Physics2DTest, ShapesFollowOffsetScaleAndRotation) {
    // The probes lie close to the edges. A radius of 0.5 scaled by (1, 2) becomes 1, so 0.95 hits
    // and 1.05 misses. A 2 by 2 box turned 45 degrees reaches 1.414 along x, past 1.35, but just 1
    // when unturned. An offset of (1, 0) turned by 90 degrees lies at (0, 1).
    const ShapeCase cases[] = {
        {"circle scaled by the larger axis", false, {0.5f, 0}, {}, 0, {1, 2, 1}, {0, 0.95f}, true},
        {"circle scaled, beyond", false, {0.5f, 0}, {}, 0, {1, 2, 1}, {0, 1.05f}, false},
        {"circle offset turns with the object", false, {0.2f, 0}, {1, 0}, 90, {1, 1, 1}, {0, 1}, true},
        {"circle offset, old place is empty", false, {0.2f, 0}, {1, 0}, 90, {1, 1, 1}, {1, 0}, false},
        {"circle offset scales", false, {0.2f, 0}, {1, 0}, 0, {3, 3, 1}, {3, 0}, true},
        {"box corner reaches out when turned", true, {2, 2}, {}, 45, {1, 1, 1}, {1.35f, 0}, true},
        {"box unturned edge", true, {2, 2}, {}, 0, {1, 1, 1}, {1.35f, 0}, false},
        {"box stretched on x", true, {1, 1}, {}, 0, {4, 1, 1}, {1.95f, 0}, true},
        {"box stretched on x, not on y", true, {1, 1}, {}, 0, {4, 1, 1}, {0, 0.6f}, false},
        {"box turned a quarter swaps its sides", true, {4, 1}, {}, 90, {1, 1, 1}, {0, 1.95f}, true},
        {"box turned a quarter, old side is empty", true, {4, 1}, {}, 90, {1, 1, 1}, {1.95f, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = run.engine().CreateObject("shape");
        o->SetRotation(c.rotation);
        o->SetLocalScale(c.scale);
        if (c.box) {
            auto* b = o->AddComponent<BoxCollider2D>();
            b->size = c.size;
            b->offset = c.offset;
        } else {
            auto* s = o->AddComponent<CircleCollider2D>();
            s->radius = c.size.x;
            s->offset = c.offset;
        }
        // Size and offset were set after the collider was added to an active object, so they count
        // from the next frame.
        run.RunFrame();
        // The small radius makes the query nearly a point and stays below the 0.05 left between
        // most probes and their edges.
        EXPECT_EQ(!Query(c.probe, 0.01f).empty(), c.hit);
        // Takes the shape out of the way, as the next case probes the same area.
        o->SetActive(false);
    }
}

TEST_F(Physics2DTest, ParentScaleAndTouchingEdgesCount) {
    GameObject* parent = run.engine().CreateObject("parent");
    parent->SetLocalScale({2, 2, 1});
    GameObject* child = Circle("child", {0, 0}, 0.5f);
    // With false the child keeps its local values, so the parent's scale of 2 acts on it and its
    // radius of 0.5 becomes 1.
    child->SetParent(parent, false);
    run.RunFrame();
    // The distance of 1.5 equals the two radii together, 1 + 0.5, and counts as touching; at 1.6
    // there is a gap.
    EXPECT_EQ(Query({1.5f, 0}, 0.5f), (Names{"child"})) << "radius 1 after the parent's scale, edges meet";
    EXPECT_TRUE(Query({1.6f, 0}, 0.5f).empty());
}

// The collider sits on a child, under a parent and a grandparent at the origin; each case changes
// one thing that places it without touching the child's own transform.
TEST_F(Physics2DTest, StillCollidersFollowWhatPlacesThemFromTheNextFrame) {
    const int enemy = LayerMask::NameToLayer("Enemy");
    const int slow = LayerMask::NameToLayer("Slow");
    // Each case changes one thing and names a probe that hits only after it. leavesTheOrigin tells
    // whether the old place must then be empty or is still covered.
    struct FollowCase {
        const char* what;
        bool box;
        std::function<void(GameObject& grandparent, GameObject& parent, GameObject& child)> change;
        Vector3 probe;
        LayerMask mask;
        bool leavesTheOrigin;
    };
    // The probes sit just inside the new edge: a box 4 long reaches 2 up once turned, past 1.9; a
    // radius of 0.5 grows to 1.5, past 1.4; a box 6 high reaches 3, past 2.9. The case for the
    // layer probes the same place as before through another mask.
    const FollowCase cases[] = {
        {"its parent moves", false, [](GameObject&, GameObject& p, GameObject&) { p.SetPosition({3, 0}); },
         {3, 0}, LayerMask::Everything(), true},
        {"its grandparent moves", false, [](GameObject& g, GameObject&, GameObject&) { g.SetPosition({0, -4}); },
         {0, -4}, LayerMask::Everything(), true},
        {"its parent turns", true, [](GameObject&, GameObject& p, GameObject&) { p.SetRotation(90); },
         {0, 1.9f}, LayerMask::Everything(), false},
        {"its parent grows", false, [](GameObject&, GameObject& p, GameObject&) { p.SetLocalScale({3, 3, 1}); },
         {1.4f, 0}, LayerMask::Everything(), false},
        {"its layer changes", false, [&](GameObject&, GameObject&, GameObject& c) { c.layer = slow; }, {0, 0},
         LayerMask::GetMask("Slow"), false},
        {"its radius is set", false,
         [](GameObject&, GameObject&, GameObject& c) { c.GetComponent<CircleCollider2D>()->radius = 2; }, {1.9f, 0},
         LayerMask::Everything(), false},
        {"its box is resized", true,
         [](GameObject&, GameObject&, GameObject& c) { c.GetComponent<BoxCollider2D>()->size = Vector3{1, 6}; },
         {0, 2.9f}, LayerMask::Everything(), false},
        {"its offset is set", false,
         [](GameObject&, GameObject&, GameObject& c) { c.GetComponent<Collider2D>()->offset = Vector3{0, 5}; },
         {0, 5}, LayerMask::Everything(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* grandparent = run.engine().CreateObject("grandparent");
        GameObject* parent = run.engine().CreateObject("parent", grandparent);
        GameObject* child = c.box ? Box("child", {}, {4, 0.5f}, true, enemy) : Circle("child", {}, 0.5f, true, enemy);
        // Parented before the first frame and with its local values kept, so later changes to the
        // parents carry it along.
        child->SetParent(parent, false);
        // A few frames with no change at all first: the one change must be seen on its own.
        for (int i = 0; i < 3; ++i) run.RunFrame();
        ASSERT_EQ(Query({0, 0}, 0.01f), (Names{"child"}));
        // Shows that the probe misses before the change, so the hit afterwards is due to the
        // change.
        ASSERT_TRUE(Query(c.probe, 0.01f, c.mask).empty());
        c.change(*grandparent, *parent, *child);
        run.RunFrame();
        EXPECT_EQ(Query(c.probe, 0.01f, c.mask), (Names{"child"}));
        EXPECT_EQ(Query({0, 0}, 0.01f).empty(), c.leavesTheOrigin);
        // Takes the whole family with it. The frame after it clears the field, as the next case
        // expects its own child alone at the origin.
        run.engine().Destroy(grandparent);
        run.RunFrame();
    }
}

TEST(Physics2DPairs, TriggerPairsTouchByShape) {
    // build must name one object "a" and give it a collider; the test listens to that one and
    // expects at most its contact with "b".
    struct PairCase {
        const char* what;
        std::function<void(World&)> build;
        bool touch;
    };
    // The distances are chosen near the limit. A 2 by 2 box turned 45 degrees reaches 1.414, past
    // the other's edge at 1.8 - 0.5 = 1.3; unturned it stops at 1. A circle at 1.4 with radius 0.5
    // reaches in to 0.9, past the side at 1. From the corner (1, 1) to (1.4, 1.4) it is 0.566,
    // more than 0.5.
    const PairCase cases[] = {
        {"turned box reaches a box",
         [](World& w) {
             w.Box("a", {0, 0}, {2, 2})->SetRotation(45);
             w.Box("b", {1.8f, 0}, {1, 1}, false);
         },
         true},
        {"unturned box misses it",
         [](World& w) {
             w.Box("a", {0, 0}, {2, 2});
             w.Box("b", {1.8f, 0}, {1, 1}, false);
         },
         false},
        {"circle meets a box side",
         [](World& w) {
             w.Box("a", {0, 0}, {2, 2});
             w.Circle("b", {1.4f, 0}, 0.5f, false);
         },
         true},
        {"circle misses a box corner",
         [](World& w) {
             w.Box("a", {0, 0}, {2, 2});
             w.Circle("b", {1.4f, 1.4f}, 0.5f, false);
         },
         false},
        {"two solid colliders never touch",
         [](World& w) {
             w.Circle("a", {0, 0}, 1, false);
             w.Circle("b", {0, 0}, 1, false);
         },
         false},
        {"colliders of one object never touch",
         [](World& w) {
             // Two triggers at the same spot on one object, with "b" far out of reach, so a log
             // entry could come only from the object meeting itself.
             w.Circle("a", {0, 0}, 1)->AddComponent<CircleCollider2D>()->isTrigger = true;
             w.Circle("b", {5, 0}, 1);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        c.build(w);
        // Only one side listens, so a touching pair gives a single entry.
        w.Listen(w.run.engine().FindByName("a"));
        w.run.RunFrame();
        EXPECT_EQ(w.TakeLog(), c.touch ? Names{"a:enter:b"} : Names{});
    }
}

// Triggers that jump about so that pairs start and end every frame, many at once: each frame's
// callbacks are exactly those of the touching pairs, pair by pair in creation order.
TEST_F(Physics2DTest, ChurningPairsKeepTheirCallbackOrder) {
    engine::RandomSource random{5};
    constexpr int kCount = 40;
    std::vector<GameObject*> circles;
    std::vector<float> radii;
    // Quarter steps and eighth radii keep the touching sums exact, edges included.
    auto somewhere = [&] {
        // Places lie on a grid from 0 to 7.75 by 0 to 3.75, crowded enough for 40 circles to meet
        // often.
        return Vector3{0.25f * static_cast<float>(random.Range(0, 32)), 0.25f * static_cast<float>(random.Range(0, 16))};
    };
    for (int i = 0; i < kCount; ++i) {
        // Radii run from 0.125 to 0.625.
        radii.push_back(0.125f * static_cast<float>(random.Range(1, 6)));
        circles.push_back(Circle("c" + std::to_string(i), somewhere(), radii.back()));
        Listen(circles.back());
    }
    auto touching = [&](int i, int j) {
        const Vector3 a = circles[static_cast<std::size_t>(i)]->position();
        const Vector3 b = circles[static_cast<std::size_t>(j)]->position();
        const float r = radii[static_cast<std::size_t>(i)] + radii[static_cast<std::size_t>(j)];
        // Compares squares, which needs no root and stays exact for these values. Touching edges
        // count, as they do in the physics.
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) <= r * r;
    };
    // Used for i < j only. It holds whether the pair touched in the frame before, which decides
    // between enter, stay and exit.
    std::vector<std::vector<bool>> heard(kCount, std::vector<bool>(kCount, false));
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // About a third of the circles jump each frame. One jump in eight goes to (40, 40), away
        // from the field, where the circles parked together touch each other and form pairs of
        // their own.
        for (GameObject* c : circles)
            if (random.Range(0, 3) == 0) c->SetPosition(random.Range(0, 8) == 0 ? Vector3{40, 40} : somewhere());
        run.RunFrame();
        Names expected;
        for (int i = 0; i < kCount; ++i) {
            for (int j = i + 1; j < kCount; ++j) {
                const bool now = touching(i, j);
                const bool before = heard[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                // Apart now and before: such a pair sends nothing.
                if (!now && !before) continue;
                const char* kind = now ? (before ? "stay" : "enter") : "exit";
                const std::string a = "c" + std::to_string(i), b = "c" + std::to_string(j);
                // The circle created first hears first. With i outside and j inside, both rising,
                // this gives the order of the whole frame.
                expected.push_back(a + ":" + kind + ":" + b);
                expected.push_back(b + ":" + kind + ":" + a);
                heard[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = now;
            }
        }
        // The whole log is compared, so an extra, missing or misplaced callback fails. A mismatch
        // also ends the test, since heard would no longer fit what follows.
        ASSERT_EQ(TakeLog(), expected);
    }
}

TEST_F(Physics2DTest, MovingThroughATriggerEntersStaysAndExits) {
    GameObject* zone = Circle("zone", {0, 0}, 1);
    GameObject* car = Circle("car", {-2, 0}, 0.25f, false);
    Listen(zone);
    Listen(car);
    // A disabled listener on an object that does have contacts; an entry labelled "off" would show
    // that it was called.
    car->AddComponent<ContactLog>(&log, "off")->enabled = false;

    std::vector<std::string> frames;
    for (int step = 0; step < 8; ++step) {
        // The car stops at x = -2, -1.5 and so on up to 1.5, so it touches in steps 2 to 6 and has
        // left in step 7.
        car->SetPosition({-2 + 0.5f * static_cast<float>(step), 0});
        run.RunFrame();
        std::string line;
        for (const auto& entry : TakeLog()) line += entry + " ";
        frames.push_back(line);
    }
    // The car's circle spans x ± 0.25 against the zone's radius 1: it touches from x = -1.25 to 1.25.
    EXPECT_EQ(frames, (Names{"", "", "zone:enter:car car:enter:zone ", "zone:stay:car car:stay:zone ",
                             "zone:stay:car car:stay:zone ", "zone:stay:car car:stay:zone ",
                             "zone:stay:car car:stay:zone ", "zone:exit:car car:exit:zone "}));
}

TEST_F(Physics2DTest, CallbacksGoPairByPairInCreationOrder) {
    for (const char* name : {"a", "b", "c"}) Listen(Circle(name, {0, 0}, 1));
    run.RunFrame();
    // Both sides of a pair are told before the next pair begins, and pairs are sorted by their
    // first collider, then by their second.
    EXPECT_EQ(TakeLog(), (Names{"a:enter:b", "b:enter:a", "a:enter:c", "c:enter:a", "b:enter:c", "c:enter:b"}));
}

TEST_F(Physics2DTest, NoContactsWhileTheTimeScaleIsZero) {
    Listen(Circle("zone", {0, 0}, 1));
    GameObject* car = Circle("car", {5, 0}, 0.5f, false);
    // A running frame with the car outside comes first, so the scale alone is what holds the
    // contact back later.
    run.RunFrame();
    run.engine().SetTimeScale(0);
    car->SetPosition({0, 0});
    run.RunFrames(3);
    EXPECT_TRUE(TakeLog().empty());
    run.engine().SetTimeScale(1);
    run.RunFrame();
    // The contact made while frozen is not lost: it comes as an enter, once, in the first running
    // frame.
    EXPECT_EQ(TakeLog(), (Names{"zone:enter:car"}));
}

TEST_F(Physics2DTest, AMineDeactivatedByItsFirstContactHurtsOnlyThatOne) {
    GameObject* first = Circle("first", {0, 0}, 0.5f);
    GameObject* second = Circle("second", {0.2f, 0}, 0.5f);
    Listen(first);
    Listen(second);
    // Created last, so the pairs run first with second, first with mine, second with mine. The
    // mine is gone before its second pair has its turn.
    GameObject* mine = Circle("mine", {0.1f, 0}, 0.3f);
    std::vector<std::string> hurt;
    Listen(mine)->onEnter = [&](Collider2D& other) {
        hurt.push_back(other.gameObject()->name());
        // Switches the mine off in the middle of the step, from within one of the step's own
        // callbacks, while a pair with it is still to come.
        mine->SetActive(false);
    };
    run.RunFrame();
    EXPECT_EQ(hurt, (Names{"first"}));
    EXPECT_EQ(TakeLog(), (Names{"first:enter:second", "second:enter:first", "first:enter:mine", "mine:enter:first",
                                "first:exit:mine"}))
        << "the mine's end reaches the side that heard its enter, and nothing more of it follows";
    run.RunFrame();
    // The two others touch on undisturbed and send stays, with no late exit from the mine.
    EXPECT_EQ(TakeLog(), (Names{"first:stay:second", "second:stay:first"}));
}

TEST(Physics2DStop, AColliderThatStopsEndsItsPairsWithAnExit) {
    enum class How { Deactivate, Disable, Destroy };
    struct StopCase {
        const char* what;
        How how;
        // Whether the exit is sent inside the stopping call itself or by the next frame.
        bool exitAtOnce;
        bool wokeDisabled = false;  // enabled only after its object woke, so it had no OnEnable
    };
    const StopCase cases[] = {
        {"deactivated: at once", How::Deactivate, true},
        {"enabled flag cleared: at the next frame", How::Disable, false},
        {"destroyed: before it goes", How::Destroy, false},
        {"deactivated with no OnEnable heard: at the next frame", How::Deactivate, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.Listen(w.Circle("zone", {0, 0}, 1));
        GameObject* car = w.run.engine().CreateObject("car");
        // The object is put to sleep before the collider is added, so that the enabled flag can be
        // set before it wakes.
        car->SetActive(false);
        auto* collider = car->AddComponent<CircleCollider2D>();
        collider->radius = 0.5f;
        collider->enabled = !c.wokeDisabled;
        car->SetActive(true);
        // Changes something only in the case that woke disabled: the collider takes part from now
        // on without having had its OnEnable.
        collider->enabled = true;
        w.run.RunFrame();
        ASSERT_EQ(w.TakeLog(), (Names{"zone:enter:car"}));

        if (c.how == How::Deactivate) car->SetActive(false);
        if (c.how == How::Disable) car->GetComponent<Collider2D>()->enabled = false;
        if (c.how == How::Destroy) w.run.engine().Destroy(car);
        // Checked before a frame has run: an exit logged here was sent by the stopping call.
        EXPECT_EQ(w.TakeLog().size(), c.exitAtOnce ? 1u : 0u);
        EXPECT_EQ(w.Query({0, 0}, 0.1f), (Names{"zone"})) << "queries skip it at once";
        w.run.RunFrame();
        // The zone alone is left, whichever way the car's collider was stopped.
        EXPECT_EQ(w.run.engine().physics().liveCount(), 1u);
        EXPECT_EQ(w.TakeLog(), c.exitAtOnce ? Names{} : Names{"zone:exit:car"});
        // Further frames stay quiet, so the exit is not sent twice.
        w.run.RunFrames(2);
        EXPECT_TRUE(w.TakeLog().empty());
    }
}

// The sync stops colliders in turn, and the exits it sends may query: a collider whose enabled flag
// was cleared, and that the sync has not reached yet, is already out of the results.
TEST(Physics2DStop, QueriesFromExitsDuringTheSyncSkipCollidersStillToStop) {
    World w;
    ContactLog* zone = w.Listen(w.Circle("zone", {0, 0}, 1));
    GameObject* first = w.Circle("first", {0, 0}, 0.5f, false);
    GameObject* second = w.Circle("second", {0, 0}, 0.5f, false);
    // Both pairs are formed before the flags are cleared; their entries are thrown away below,
    // leaving the exits alone in the log.
    w.run.RunFrames(2);
    std::vector<std::string> seen;
    zone->onExit = [&](Collider2D& other) {
        // Queries at the moment of the first exit, when the second collider has its flag cleared
        // but has not had its own exit yet.
        if (other.gameObject() == first) seen = w.Query({0, 0}, 0.1f);
    };
    first->GetComponent<Collider2D>()->enabled = false;
    second->GetComponent<Collider2D>()->enabled = false;
    w.TakeLog();
    w.run.RunFrame();
    // Exits follow creation order, which is what puts the query ahead of the second collider's
    // turn.
    EXPECT_EQ(w.TakeLog(), (Names{"zone:exit:first", "zone:exit:second"}));
    EXPECT_EQ(seen, (Names{"zone"}));
}

// A collider stopped by an earlier pair's callback hears nothing more that step, also in a later
// pair whose other side is deaf.
TEST(Physics2DStop, AColliderStoppedMidStepHearsNoLaterStay) {
    enum class How { Disable, Destroy };
    for (How how : {How::Disable, How::Destroy}) {
        SCOPED_TRACE(how == How::Disable ? "enabled flag cleared" : "destroyed");
        World w;
        GameObject* killer = w.Circle("killer", {0, 0}, 1);
        // Solid and without a listener. Its pair with the car comes last in the step, after the
        // killer's pair with the car.
        w.Circle("wall", {0, 0}, 1, false);
        GameObject* car = w.Circle("car", {0, 0}, 0.5f);
        w.Listen(car);
        w.Listen(killer);
        w.run.RunFrame();
        ASSERT_EQ(w.TakeLog(), (Names{"killer:enter:wall", "killer:enter:car", "car:enter:killer", "car:enter:wall"}));
        // Added after the killer's first log, so for each contact that one writes its entry before
        // this one reacts.
        auto* stay = killer->AddComponent<ContactLog>(&w.log, "killer-hook");
        stay->onStay = [&](Collider2D& other) {
            // The wall's contact comes first and must pass without effect.
            if (other.gameObject() != car) return;
            if (how == How::Disable) car->GetComponent<Collider2D>()->enabled = false;
            if (how == How::Destroy) w.run.engine().Destroy(car);
        };
        w.run.RunFrame();
        const Names log = w.TakeLog();
        // Just the start of the log is fixed; the exits that follow are left open here.
        const Names firstStays(log.begin(), log.begin() + 4);
        EXPECT_EQ(firstStays, (Names{"killer:stay:wall", "killer-hook:stay:wall", "killer:stay:car", "killer-hook:stay:car"}));
        // rfind with position 0 matches at the very start only, so this asks whether the entry
        // begins with "car:stay".
        for (const std::string& entry : log) EXPECT_NE(entry.rfind("car:stay", 0), 0u) << entry;
    }
}

// The physics skips objects whose components define no callback; one added later is heard, and a
// collider switched off and on by its flag alone pairs again.
TEST_F(Physics2DTest, ListenersAddedLaterHearAndFlagReenabledCollidersPairAgain) {
    GameObject* zone = Circle("zone", {0, 0}, 1);
    GameObject* car = Circle("car", {0, 0}, 0.5f, false);
    run.RunFrame();
    // The pair exists from this frame on although nobody hears it, which is why the later listener
    // gets a stay and not an enter.
    EXPECT_EQ(TakeLog(), Names{});
    Listen(zone);
    run.RunFrame();
    EXPECT_EQ(TakeLog(), Names{"zone:stay:car"});
    car->GetComponent<Collider2D>()->enabled = false;
    run.RunFrame();
    EXPECT_EQ(TakeLog(), Names{"zone:exit:car"});
    car->GetComponent<Collider2D>()->enabled = true;
    // The exit ended the old pair, so the same two colliders at the same place begin again with an
    // enter.
    run.RunFrame();
    EXPECT_EQ(TakeLog(), Names{"zone:enter:car"});
}

TEST_F(Physics2DTest, AReenabledColliderEntersAgain) {
    Listen(Circle("zone", {0, 0}, 1));
    GameObject* car = Circle("car", {0, 0}, 0.5f, false);
    run.RunFrame();
    // Off and on again with no frame between. The exit is sent by the deactivation, so the pair
    // cannot simply go on, and the next frame enters anew.
    car->SetActive(false);
    car->SetActive(true);
    run.RunFrame();
    EXPECT_EQ(TakeLog(), (Names{"zone:enter:car", "zone:exit:car", "zone:enter:car"}));
}

}  // namespace

namespace {

TEST_F(Physics2DTest, IgnoredLayersNeverPairButQueriesStillSeeThem) {
    const int enemy = LayerMask::NameToLayer("Enemy");
    const int slow = LayerMask::NameToLayer("Slow");
    // The same layer on both sides: colliders of this layer ignore each other but still pair with
    // those of other layers.
    run.engine().physics().IgnoreLayerCollision(enemy, enemy);
    EXPECT_TRUE(run.engine().physics().GetIgnoreLayerCollision(enemy, enemy));
    EXPECT_FALSE(run.engine().physics().GetIgnoreLayerCollision(enemy, slow));
    Listen(Circle("a", {0, 0, 0}, 0.5f, true, enemy));
    Listen(Circle("b", {0.2f, 0, 0}, 0.5f, true, enemy));
    // Overlaps both enemies from another layer, so its contacts show that the enemies do take part
    // in pairs. It has no listener and logs nothing itself.
    Circle("beam", {0.1f, 0, 0}, 0.5f, true, slow);
    run.RunFrame();
    EXPECT_EQ(TakeLog(), (Names{"a:enter:beam", "b:enter:beam"}));
    EXPECT_EQ(Query({0, 0, 0}, 0.1f, LayerMask::GetMask("Enemy")), (Names{"a", "b"}));

    // Changing layer moves a collider between trees; it then pairs by its new layer.
    run.engine().FindByName("b")->layer = 0;
    run.RunFrame();
    // b's pair with a is new, as their layers now differ. Its pair with the beam goes on as a
    // stay: changing layer does not end a contact that is still allowed.
    EXPECT_EQ(TakeLog(), (Names{"a:enter:b", "b:enter:a", "a:stay:beam", "b:stay:beam"}));
    EXPECT_EQ(Query({0, 0, 0}, 0.1f, LayerMask::GetMask("Enemy")), (Names{"a"}));
}

}  // namespace

namespace {

// How far a point lies outside a shape, 0 inside: worked out directly, as a yardstick for queries.
float GapTo(const engine::WorldShape2D& s, Vector3 p) {
    // The distance to the centre less the radius, held at 0 for points inside.
    if (s.kind == engine::WorldShape2D::Kind::Circle)
        return std::max(std::hypot(p.x - s.centre.x, p.y - s.centre.y) - s.radius, 0.0f);
    // Turns the point into the box's own axes, then measures how far it sticks out on each. With
    // half sides 2 and 1, a local point (5, 5) is out by 3 and 4, so the gap is 5.
    const Vector3 local = engine::RotateZ(p - s.centre, -s.angle);
    return std::hypot(std::max(std::abs(local.x) - s.halfWidth, 0.0f),
                      std::max(std::abs(local.y) - s.halfHeight, 0.0f));
}

// Colliders on two layers, with every query checked against the colliders one by one: live ones on
// the mask clearly inside the circle are found, ones clearly outside are not (shapes within a hair
// of the edge may go either way), and the finds come once each, in creation order.
class QueryCheck : public ::testing::Test, public World {
public:
    const int enemy = LayerMask::NameToLayer("Enemy");
    const int slow = LayerMask::NameToLayer("Slow");

    GameObject* Add(Vector3 at, bool box, float size, int layer) {
        // For a circle size is the radius, for a box its width, with a height of 0.4 times that
        // and a random turn.
        GameObject* o = box ? Box("box", at, {size, size * 0.4f}, true, layer, random.Range(0.0f, 360.0f))
                            : Circle("circle", at, size, true, layer);
        // The helpers size a collider after adding it, which a started collider shows from the next
        // frame; starting it again shows its size at once.
        o->SetActive(false);
        o->SetActive(true);
        objects.push_back(o);
        return o;
    }
    // Mostly small shapes over a field, some large ones and a few far away.
    GameObject* AddSomewhere() {
        // Of 20 equally likely kinds, 0 lies far out, 1 is large, 2 to 4 are small boxes and the
        // other 15 small circles.
        const int kind = random.Range(0, 20);
        const int layer = random.Range(0, 2) == 0 ? enemy : slow;
        if (kind == 0) return Add({random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f)}, false, 0.2f, layer);
        if (kind == 1) return Add(RandomPoint(), random.Range(0, 2) == 0, random.Range(2.0f, 8.0f), layer);
        return Add(RandomPoint(), kind < 5, random.Range(0.05f, 0.5f), layer);
    }
    Vector3 RandomPoint() { return {random.Range(-10.0f, 10.0f), random.Range(-6.0f, 6.0f)}; }

    void CheckQuery(Vector3 centre, float radius, LayerMask mask) {
        SCOPED_TRACE(testing::Message() << "circle at " << centre.x << ", " << centre.y << " radius " << radius
                                        << " mask " << mask.value);
        const auto found = run.engine().physics().OverlapCircleAll(centre, radius, mask);
        // Looks for a neighbour whose order does not rise. Using >= catches a collider listed
        // twice in a row as well as one out of place.
        const auto unordered = std::adjacent_find(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) {
            return a->creationOrder() >= b->creationOrder();
        });
        EXPECT_EQ(unordered, found.end()) << "once each, in creation order";
        const std::unordered_set<Collider2D*> seen(found.begin(), found.end());
        std::size_t known = 0, missed = 0, wrong = 0;
        for (GameObject* o : objects) {
            for (const auto& component : o->components()) {
                auto* c = dynamic_cast<Collider2D*>(component.get());
                if (!c) continue;
                // What a query has to honour at this moment: the live state and the object's layer
                // as it is now, not as it was at the last frame.
                const bool wanted = c->isLive() && mask.Contains(o->layer);
                const float gap = GapTo(c->WorldShape(), centre);
                // Counts the finds that belong to objects in the list. Colliders of destroyed
                // objects are no longer in it, so finding one makes the total smaller than the
                // result.
                known += seen.count(c);
                // The margin of 0.001 on either side leaves out shapes right at the edge, where
                // rounding may decide. With a radius of 2, a gap of 1.999 or less must be found
                // and one over 2.001 must not.
                if (wanted && gap <= radius - 1e-3f && !seen.count(c)) ++missed;
                if (seen.count(c) && (!wanted || gap > radius + 1e-3f)) ++wrong;
            }
        }
        EXPECT_EQ(missed, 0u) << "touching colliders left out";
        EXPECT_EQ(wrong, 0u) << "colliders found that are off the mask, not live or out of reach";
        EXPECT_EQ(known, found.size()) << "finds that are no collider of the field (destroyed ones)";
    }
    void CheckQueries(int count) {
        const LayerMask masks[] = {LayerMask::GetMask("Enemy"), LayerMask::GetMask("Slow"),
                                   LayerMask::GetMask("Enemy", "Slow"), LayerMask::Everything()};
        // Radii start at 0, so queries for a bare point may come up too.
        for (int i = 0; i < count; ++i)
            CheckQuery(RandomPoint(), random.Range(0.0f, 4.0f), masks[random.Range(0, 4)]);
    }
    // Queries that reach a place, on both layers and on all.
    void CheckAround(Vector3 at) {
        // One radius for both masks, so the two queries cover the same circle and differ only in
        // the layers searched.
        const float radius = random.Range(0.0f, 1.5f);
        CheckQuery(at, radius, LayerMask::GetMask("Enemy", "Slow"));
        CheckQuery(at, radius, LayerMask::Everything());
    }
    // Needs at least one object in the list.
    GameObject* Pick() { return objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))]; }

    // Fixed seed, shared by the placing and the queries: an added or removed draw changes
    // everything after it.
    engine::RandomSource random{11};
    std::vector<GameObject*> objects;
};

TEST_F(QueryCheck, QueriesFindWhatTouchesThroughMovesAndChangesBetweenFrames) {
    for (int i = 0; i < 400; ++i) AddSomewhere();
    run.RunFrame();
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Moves, layer changes and colliders enabled again are seen from the next frame. Some
        // frames only change layers, so that no move makes a layer start afresh.
        const bool onlyLayers = round % 3 == 2;
        // Switches about half of the objects' colliders back on, so that the field does not run
        // out of live ones over the rounds.
        for (GameObject* o : objects)
            if (!onlyLayers && random.Range(0, 2) == 0) o->GetComponent<Collider2D>()->enabled = true;
        for (int i = 0; i < 120; ++i) {
            GameObject* o = Pick();
            // One move in 30 goes far off to (500, -500), so the area a layer covers keeps
            // changing.
            if (!onlyLayers) o->SetPosition(random.Range(0, 30) == 0 ? Vector3{500, -500} : RandomPoint());
            // In rounds of layer changes alone each picked object changes; otherwise about one in
            // ten. A third of these go to layer 0, off both named masks, and the rest swap between
            // the two or come back from 0 as enemies.
            if (onlyLayers || random.Range(0, 10) == 0)
                o->layer = random.Range(0, 3) == 0 ? 0 : (o->layer == enemy ? slow : enemy);
        }
        run.RunFrame();
        CheckQueries(10);
        // Between frames colliders stop, start and come and go; queries see that at once.
        for (int i = 0; i < 20; ++i) {
            GameObject* o = Pick();
            // Taken before the change, since the object may be destroyed below while its old place
            // is still to be queried.
            const Vector3 at = o->position();
            switch (random.Range(0, 4)) {
                case 0: o->SetActive(!o->activeSelf()); break;
                case 1: o->GetComponent<Collider2D>()->enabled = false; break;
                case 2:
                    run.engine().Destroy(o);
                    // Dropped from the list at once, so that Pick cannot return it, and a query
                    // that still finds its collider is noticed as a find of no known object.
                    std::erase(objects, o);
                    break;
                default: CheckAround(AddSomewhere()->position()); break;
            }
            // Asked right after each change, with no frame between, and at the place where that
            // change would show.
            CheckAround(at);
        }
        // A burst of new colliders, more than a layer takes before it is rebuilt.
        if (round % 4 == 3)
            for (int i = 0; i < 200; ++i) CheckAround(AddSomewhere()->position());
        // A second round of queries after the changes, with no frame since, on top of the ones
        // near each change.
        CheckQueries(10);
    }
}

TEST_F(QueryCheck, OddLayoutsAndLargeRadii) {
    // place fills the empty field through the fixture's own Add, so CheckQuery knows each collider
    // it puts there.
    struct LayoutCase {
        const char* what;
        std::function<void(QueryCheck&)> place;
    };
    const LayoutCase cases[] = {
        {"all at one point",
         [](QueryCheck& t) {
             // Fifty equal centres: the layout has no extent in x or y that could tell them apart.
             for (int i = 0; i < 50; ++i) t.Add({3, 3}, false, 0.2f, t.enemy);
         }},
        {"in one row",
         [](QueryCheck& t) {
             // Spaced 0.5 apart from 0 to 24.5 with radius 0.2, so neighbours do not touch, and
             // the centres have no extent in y.
             for (int i = 0; i < 50; ++i) t.Add({0.5f * static_cast<float>(i), 0}, false, 0.2f, t.enemy);
         }},
        {"one of them far away",
         [](QueryCheck& t) {
             for (int i = 0; i < 50; ++i) t.Add(t.RandomPoint(), false, 0.2f, t.enemy);
             // Stretches the layer's extent to about a million units while the others lie within
             // 20 of each other in x.
             t.Add({1e6f, -1e6f}, false, 0.2f, t.enemy);
         }},
        {"a crowd of shapes wider than their spacing",
         [](QueryCheck& t) {
             // 200 shapes on a 4 by 4 field, so their average spacing is about 0.3 against a size
             // of 0.8, and each overlaps many others.
             for (int i = 0; i < 200; ++i)
                 t.Add({t.random.Range(0.0f, 4.0f), t.random.Range(0.0f, 4.0f)}, i % 4 == 0, 0.8f, t.enemy);
         }},
        {"a huge turned box among small circles",
         [](QueryCheck& t) {
             for (int i = 0; i < 50; ++i) t.Add(t.RandomPoint(), false, 0.1f, t.enemy);
             // 40 wide and 16 high, centred at x = 30. Depending on its turn it can reach in to x
             // = 10, so its centre is far from places it still covers.
             t.Add({30, 0}, true, 40, t.enemy);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old layout is destroyed, its pointers are dropped, and a frame runs before the next
        // is placed, so the cases do not mix.
        for (GameObject* o : objects) run.engine().Destroy(o);
        objects.clear();
        run.RunFrame();
        c.place(*this);
        run.RunFrame();
        // Twice: the first queries after a frame may go to the layer's tree, later ones to its grid.
        for (int pass = 0; pass < 2; ++pass)
            for (const Vector3 at : {Vector3{3, 3}, Vector3{0, 0}, Vector3{12, 0.1f}, Vector3{-9, 5}})
                for (const float radius : {0.0f, 0.3f, 2.5f, 1e7f}) CheckQuery(at, radius, LayerMask::GetMask("Enemy"));
    }
}

}  // namespace
