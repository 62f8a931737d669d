/*
 * Runs effect objects in a headless engine and watches their particle systems as the objects are
 * shown and hidden. Each test builds an effect in the hidden state, switches it on, advances a
 * number of frames and counts the live particles. The one-shot kinds must burst, stop and die out
 * on every showing, the burning kind must keep emitting, and a kind without particles must gain no
 * component.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_runner.h"
#include "platform/particle_system.h"
#include "scenes/effect_particles.h"

namespace {

using engine::GameObject;

// Frames of 0.05 s.
class EffectParticlesTest : public ::testing::Test {
protected:
    // Gives null when AddEffectParticles attached nothing for the kind, so callers assert on the
    // result before reaching the object through it.
    engine::ParticleSystem* HiddenEffect(const char* kind) {
        GameObject* effect = run.engine().CreateObject(kind);
        effect->SetActive(false);
        AddEffectParticles(*effect, kind);
        return effect->GetComponent<engine::ParticleSystem>();
    }

    engine::HeadlessRunner run{engine::EngineConfig{}, 0.05};
};

// Pooled effects are shown and hidden again and again: each showing is a whole new burst.
TEST_F(EffectParticlesTest, ABurstEachTimeTheEffectIsShown) {
    for (const char* kind : {"HitBullet", "HitRocket", "Explosion", "EffectUplevel"}) {
        engine::ParticleSystem* sparks = HiddenEffect(kind);
        ASSERT_NE(sparks, nullptr) << kind;
        GameObject* effect = sparks->gameObject();
        for (int showing = 0; showing < 2; ++showing) {
            effect->SetActive(true);
            // Two frames are 0.1 s, enough for the burst to be out; the 20 frames further down add
            // 1 s, by which time every particle must have died.
            run.RunFrames(2);
            const std::size_t burst = sparks->particles().size();
            EXPECT_GT(burst, 3u) << kind << ", showing " << showing;
            EXPECT_FALSE(sparks->isEmitting()) << kind << " is a burst, not a stream";
            run.RunFrames(20);
            EXPECT_TRUE(sparks->particles().empty()) << kind << " leaves nothing behind once it is over";
            effect->SetActive(false);
        }
    }
}

TEST_F(EffectParticlesTest, BurningKeepsThrowingEmbersWhileShownAndHidingClearsThem) {
    engine::ParticleSystem* embers = HiddenEffect("Burning");
    ASSERT_NE(embers, nullptr);
    embers->gameObject()->SetActive(true);
    run.RunFrames(40);
    EXPECT_TRUE(embers->isEmitting());
    EXPECT_FALSE(embers->particles().empty());
    embers->gameObject()->SetActive(false);
    // No frame runs between hiding and this check, so SetActive(false) itself has to clear the
    // particles.
    EXPECT_TRUE(embers->particles().empty()) << "a hidden effect holds no particles";
}

TEST_F(EffectParticlesTest, EffectsWithoutParticlesAreLeftAlone) {
    GameObject* bar = run.engine().CreateObject("HealthBar");
    AddEffectParticles(*bar, "HealthBar");
    EXPECT_EQ(bar->GetComponent<engine::ParticleSystem>(), nullptr);
}

}  // namespace
