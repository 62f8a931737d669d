/*
 * Checks what a GameObject derives from its state and keeps: its world pose, the components found
 * by type, and its only trigger listener. The pose test makes random changes to a small hierarchy
 * and compares reads with FromLocals, which walks up the parents afresh each time. The angle tests
 * hold two shortcuts of the engine to the results of the plain calculation, bit for bit. The
 * component tests attach components in a known order and also look at copies of the object.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/box_collider2d.h"
#include "platform/circle_collider2d.h"
#include "platform/headless/headless_runner.h"
#include "platform/random.h"

using engine::GameObject;
using engine::HeadlessRunner;
using engine::Vector3;

namespace {

// The world pose worked out from the locals every time, as the transform did before it kept poses.
struct Pose {
    Vector3 position;
    float rotation;
    Vector3 scale;
};

// Recurses to the root, then applies each parent's pose on the way down: scale the local position,
// turn it, add the parent's position. With a parent at (1, 0), turned 90 degrees and scaled by 2,
// a local (1, 0) lands at about (1, 2).
Pose FromLocals(const GameObject& o) {
    if (!o.parent()) return {o.localPosition(), o.localRotation(), o.localScale()};
    const Pose p = FromLocals(*o.parent());
    return {p.position + engine::RotateZ(Vector3::Scale(o.localPosition(), p.scale), p.rotation),
            p.rotation + o.localRotation(), Vector3::Scale(p.scale, o.localScale())};
}

// Kept poses must be the very same floats, whatever the order of changes and reads.
TEST(WorldPose, KeptPosesEqualPosesWorkedOutAfreshThroughChangesReadsAndReparenting) {
    HeadlessRunner run;
    // A fixed seed makes each run take the same steps, so a step number in a failure can be
    // reached again.
    engine::RandomSource random(7);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i)
        objects.push_back(run.engine().CreateObject("o", i == 0 ? nullptr : objects[static_cast<std::size_t>(random.Range(0, i))]));
    auto pick = [&] { return objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))]; };
    for (int step = 0; step < 3000; ++step) {
        GameObject* o = pick();
        const Vector3 v{random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)};
        // Draws 0 to 7; a 7 has no case of its own and changes nothing, which leaves some reads to
        // follow other reads directly.
        switch (random.Range(0, 8)) {
            case 0: o->SetLocalPosition(v); break;
            case 6: o->SetLocalPosition({}); break;  // on its parent's axis
            case 1: o->SetPosition(v); break;
            case 2: o->SetLocalRotation(random.Range(-720.0f, 720.0f)); break;
            case 3: o->SetRotation(random.Range(-720.0f, 720.0f)); break;
            // x may be negative, so mirrored parents are covered too, while y stays at 0.5 or
            // more.
            case 4: o->SetLocalScale({random.Range(-2.0f, 2.0f), random.Range(0.5f, 2.0f), 1}); break;
            // pick() may return the object itself or one below it. FromLocals ends only because
            // SetParent leaves no loop in such cases.
            case 5: o->SetParent(random.Range(0, 4) == 0 ? nullptr : pick(), random.Range(0, 2) == 0); break;
            default: break;  // only reads this step
        }
        // Three random reads per step mean that many poses go unread through several changes, and
        // must still come out right when at last they are read.
        for (int reads = 0; reads < 3; ++reads) {
            const GameObject* r = pick();
            const Pose expected = FromLocals(*r);
            // Rotation is read first because reading the position could bring a kept pose up to
            // date and hide a stale rotation. It is read again further down, after the position.
            ASSERT_EQ(r->rotation(), expected.rotation) << "step " << step << ", read before any other";
            ASSERT_EQ(r->position(), expected.position) << "step " << step;
            ASSERT_EQ(r->rotation(), expected.rotation) << "step " << step;
            ASSERT_EQ(r->lossyScale(), expected.scale) << "step " << step;
            for (const Vector3& local : {v, Vector3{}, Vector3{-0.0f, 0, 1}})
                ASSERT_EQ(r->TransformPoint(local),
                          expected.position + engine::RotateZ(Vector3::Scale(local, expected.scale), expected.rotation));
            // The world point is taken back in reverse order: subtract the position, turn by the
            // negated angle, divide by the scale. An axis scaled to 0 gives 0 instead of infinity
            // or NaN.
            const Vector3 back = engine::RotateZ(v - expected.position, -expected.rotation);
            auto div = [](float a, float k) { return k == 0 ? 0.0f : a / k; };
            ASSERT_EQ(r->InverseTransformPoint(v), (Vector3{div(back.x, expected.scale.x), div(back.y, expected.scale.y),
                                                            div(back.z, expected.scale.z)}));
        }
    }
}

// A pose turns back by its turn's inverse rather than a second sine and cosine; they must agree to
// the bit, signed zeros included.
TEST(TurnZ, InverseIsTheTurnByTheNegatedAngleToTheBit) {
    // Compared as bits because == takes 0.0 and -0.0 for equal.
    auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    std::vector<float> angles{0.0f, -0.0f, 90.0f, -180.0f, 360.0f, 1e-30f, 3e38f};
    // About 400,000 angles from -2460 to 2460 degrees, over six full turns each way.
    for (int i = -200000; i <= 200000; ++i) angles.push_back(static_cast<float>(i) * 0.0123f);
    for (float a : angles) {
        const engine::TurnZ back = engine::TurnZ(a).Inverse(), direct(-a);
        ASSERT_EQ(bits(back.c), bits(direct.c)) << a;
        ASSERT_EQ(bits(back.s), bits(direct.s)) << a;
    }
}

TEST(RemainderOfTurn, IsTheLibraryRemainderToTheBit) {
    // Bits are needed here for the NaN entry as well, which is not equal to itself under ==.
    auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    // Halves go to the even number of turns; a zero keeps the sign of what was divided.
    std::vector<float> angles{0.0f,      -0.0f,     180.0f,    -180.0f,    540.0f,   -540.0f,  900.0f,
                              360.0f,    -360.0f,   720.0f,    1e-45f,     -1e-45f,  179.99998f, 16777215.0f,
                              16777216.0f, -3e38f,  std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    // Reaches about 11,130 degrees either way, some 31 turns, in steps that rarely hit a whole
    // turn.
    for (int i = -300000; i <= 300000; ++i) angles.push_back(static_cast<float>(i) * 0.0371f);
    for (float a : angles) ASSERT_EQ(bits(engine::RemainderOfTurn(a)), bits(std::remainder(a, 360.0f))) << a;
}

struct Plain : engine::Behaviour<Plain> {};
struct Listening : engine::Behaviour<Listening> {
    void OnTriggerStay2D(engine::Collider2D&) override {}
};

TEST(ComponentLookup, FindsByExactAndBaseTypeInAttachOrder) {
    HeadlessRunner run;
    GameObject* o = run.engine().CreateObject("o");
    auto* plain = o->AddComponent<Plain>();
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(o->GetComponent<Plain>(), plain);
    EXPECT_EQ(o->GetComponent<engine::BoxCollider2D>(), box);
    // Both colliders match the base type; the circle wins because it was attached first. For the
    // same reason asking for Component gives the plain one.
    EXPECT_EQ(o->GetComponent<engine::Collider2D>(), circle);
    EXPECT_EQ(o->GetComponent<engine::Component>(), plain);
    EXPECT_EQ(o->GetComponent<Listening>(), nullptr);
    EXPECT_EQ(o->GetComponents<engine::Collider2D>(), (std::vector<engine::Collider2D*>{circle, box}));
    // A copy is found the same way: its type was first seen through the template.
    GameObject* copy = run.engine().Instantiate(*o);
    // Index 1 is the circle's copy, as copies keep the attach order and the plain component comes
    // first.
    EXPECT_EQ(copy->GetComponent<engine::Collider2D>(), copy->components()[1].get());
}

TEST(ComponentLookup, TriggerCallbacksAreKnownPerType) {
    EXPECT_EQ(Plain().TriggerHooks(), 0);
    EXPECT_EQ(Listening().TriggerHooks(), engine::kTriggerStay);
}

// The physics hands trigger contacts straight to an object's only listener; with two it asks each.
TEST(ComponentLookup, AnObjectKnowsItsOnlyTriggerListenerInItselfAndInItsCopies) {
    HeadlessRunner run;
    GameObject* o = run.engine().CreateObject("o");
    o->AddComponent<Plain>();
    // An attached component that overrides no trigger callback does not count as a listener.
    EXPECT_EQ(o->soleTriggerHearer(), nullptr);
    auto* first = o->AddComponent<Listening>();
    o->AddComponent<Plain>();
    EXPECT_EQ(o->soleTriggerHearer(), first);
    GameObject* copy = run.engine().Instantiate(*o);
    // The copy must name its own component, at index 1 behind the plain one, and not point back to
    // the original's.
    EXPECT_EQ(copy->soleTriggerHearer(), copy->components()[1].get());
    o->AddComponent<Listening>();
    EXPECT_EQ(o->soleTriggerHearer(), nullptr);
}

}  // namespace
