/*
 * Checks how a ParticleSystem emits, fades, restarts, copies and draws its random numbers. Burst
 * hands out a short burst on a hidden object; a test adjusts its settings, shows the object, lets
 * frames run or steps the system by hand with Simulate, and inspects the particles. Settings
 * belong before the object is shown, as the burst starts playing then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/headless/headless_runner.h"
#include "platform/particle_system.h"

namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

class Particles : public ::testing::Test {
protected:
    ParticleSystem& Burst(const Vector3& at) {
        engine::GameObject* o = run.engine().CreateObject("Burst");
        o->SetPosition(at);
        // Hidden before the component is added, so the burst does not start with settings that are
        // not yet filled in.
        o->SetActive(false);
        auto* p = o->AddComponent<ParticleSystem>();
        p->loop = false;
        p->duration = 0.1f;
        // 300 per second over 0.1 s gives about 30 particles, and with a lifetime of 0.5 s the
        // last is gone about 0.6 s after the start.
        p->emissionRate = 300;
        p->lifetime = 0.5f;
        return *p;
    }
    engine::HeadlessRunner run;
};

TEST_F(Particles, ABurstPlaysAgainEachTimeItsObjectIsShown) {
    ParticleSystem& burst = Burst({});
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        burst.gameObject()->SetActive(true);
        // Three frames are 0.05 s, half of the burst's duration, so particles must be there.
        run.RunFrames(3);
        EXPECT_FALSE(burst.particles().empty());
        // Well past the 0.6 s at which the last particle ends.
        run.AdvanceSeconds(1);
        EXPECT_TRUE(burst.particles().empty()) << "all faded";
        EXPECT_FALSE(burst.isEmitting());
        burst.gameObject()->SetActive(false);
        run.RunFrame();
    }
}

// Faded out, a burst has nothing to do each frame; played again by hand, it emits again.
TEST_F(Particles, AFadedBurstPlayedAgainWhileShownEmitsAgain) {
    ParticleSystem& burst = Burst({});
    burst.gameObject()->SetActive(true);
    run.AdvanceSeconds(1);
    ASSERT_TRUE(burst.particles().empty());
    burst.Play();
    run.RunFrames(3);
    EXPECT_FALSE(burst.particles().empty());
    burst.Stop();
    burst.Simulate(0.05f, true);
    const std::size_t simulated = burst.particles().size();
    EXPECT_GT(simulated, 0u);
    // Had it kept playing, these 0.05 s would have added about 15 particles at 300 per second.
    run.RunFrames(3);
    EXPECT_EQ(burst.particles().size(), simulated) << "a burst driven by hand waits for the hand";
}

TEST_F(Particles, SparksStartInsideTheirBoxAndTurnToTheirEndColourAsTheyFade) {
    ParticleSystem& burst = Burst({2, 1, 0});
    // Without speed the particles stay where they were born, so their positions show the emission
    // box itself.
    burst.speed = 0;
    burst.emitExtents = {1.5f, 0.25f, 0};
    burst.color = {1, 1, 1, 1};
    burst.endColor = Color{1, 0, 0, 1};
    burst.gameObject()->SetActive(true);
    run.RunFrames(6);
    // Six frames are 0.1 s, about 30 particles at this rate. More than 10 are wanted so that the
    // spread measured below means something.
    ASSERT_GT(burst.particles().size(), 10u);
    float widest = 0;
    for (const auto& p : burst.particles()) {
        EXPECT_LE(std::abs(p.position.y - 1), 0.25f);
        widest = std::max(widest, std::abs(p.position.x - 2));
    }
    EXPECT_LE(widest, 1.5f);
    EXPECT_GT(widest, 0.5f) << "spread along the box, not from one point";
    ParticleSystem::Particle halfway = burst.particles().front();
    // Aged on a copy, so the exact midpoint can be asked for without waiting for it. Green goes
    // from 1 to 0 and is 0.5 there; alpha is 1 in both colours, so its 0.5 comes from fading
    // alone.
    halfway.age = halfway.lifetime / 2;
    const Color c = burst.ColorAt(halfway);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.a, 0.5f) << "and it fades as it goes";
}

TEST_F(Particles, ACopyPlaysItsBurstAsTheOriginalDoes) {
    ParticleSystem& original = Burst({1, 2, 0});
    original.speed = 3;
    original.seed = 7;
    engine::GameObject* copyObject = run.engine().Instantiate(*original.gameObject());
    auto* copy = copyObject->GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    for (ParticleSystem* p : {&original, copy}) {
        p->gameObject()->SetActive(true);
        // The flag is set on the first step alone; five steps of 0.05 s make 0.25 s, less than the
        // lifetime, so no particle has ended when the two are compared.
        for (int i = 0; i < 5; ++i) p->Simulate(0.05f, i == 0);
    }
    ASSERT_EQ(copy->particles().size(), original.particles().size());
    // Two empty systems would agree without showing anything.
    ASSERT_FALSE(copy->particles().empty());
    for (std::size_t i = 0; i < copy->particles().size(); ++i) {
        EXPECT_EQ(copy->particles()[i].position, original.particles()[i].position) << "particle " << i;
        EXPECT_EQ(copy->particles()[i].velocity, original.particles()[i].velocity) << "particle " << i;
    }
}

// Each system draws its seed's numbers from the first, however far another of the same seed has
// gone, and on past the first draws that systems share.
TEST_F(Particles, EachSystemDrawsItsSeedsNumbersInOrderPastTheSharedOnes) {
    constexpr int kParticles = 2400;  // two draws each (direction, speed): past the shared draws
    for (int system = 0; system < 2; ++system) {
        SCOPED_TRACE(system);
        ParticleSystem& p = Burst({});
        p.loop = true;
        p.emissionRate = kParticles;
        // One second at this rate fills the system to exactly its cap.
        p.maxParticles = kParticles;
        // Long enough that none ends within the second, so index i stays the i-th particle
        // emitted.
        p.lifetime = 100;
        p.gameObject()->SetActive(true);
        p.Simulate(1, true);
        ASSERT_EQ(p.particles().size(), static_cast<std::size_t>(kParticles));
        engine::RandomSource own(p.seed);
        for (int i = 0; i < kParticles; ++i) {
            // The draws must be taken in the system's order, angle before speed factor, or each
            // later number would be off. Exact comparison also asks for the same float operations.
            const float angle = own.Range(0.0f, 2 * 3.14159265f);
            const float v = p.speed * own.Range(0.5f, 1.0f);
            const Vector3& velocity = p.particles()[static_cast<std::size_t>(i)].velocity;
            ASSERT_EQ(velocity.x, std::cos(angle) * v) << "particle " << i;
            ASSERT_EQ(velocity.y, std::sin(angle) * v) << "particle " << i;
        }
    }
}

}  // namespace
