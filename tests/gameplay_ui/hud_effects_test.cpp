/*
 * Exercises the HUD's scale pops, slides and hand walk, together with the small components for
 * timed removal, draw order, screen fitting and particles in a frozen game. It runs on a bare
 * headless runner without a match, and each test builds the few objects it needs. With frames
 * fixed at 0.05 s, expected results follow from counting frames. Many tests set the time scale to
 * 0 to tell effects that run in real time from those that stop with the game.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/draw_order.h"
#include "gameplay_ui/frozen_time_particles.h"
#include "gameplay_ui/hud_effects.h"
#include "gameplay_ui/lifetime.h"
#include "gameplay_ui/match_input.h"
#include "gameplay_ui/screen_fit.h"
#include "items/item_button.h"
#include "platform/camera.h"
#include "platform/drawing_components.h"
#include "platform/headless/headless_runner.h"
#include "platform/particle_system.h"
#include "tutorial/tutorial.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Frames of 0.05 s on both clocks.
class HudEffectsTest : public ::testing::Test {
protected:
    HudEffectsTest() : effects(run.engine().CreateObject("UiGame")->AddComponent<HudEffects>()) {}
    GameObject* At(const char* name, const Vector3& p) {
        GameObject* o = run.engine().CreateObject(name);
        o->SetPosition(p);
        return o;
    }

    // Must stay declared above effects: members are initialised in declaration order, and the
    // constructor uses run to create the object that carries effects.
    engine::HeadlessRunner run{engine::EngineConfig{}, 0.05};
    HudEffects* effects;
};

TEST_F(HudEffectsTest, APopGoesUpAndBackInRealTimeWhileTheGameIsFrozen) {
    GameObject* label = At("LabelMoney", {});
    run.engine().SetTimeScale(0);
    // A pop of 0.2 s takes four frames: two up to the full factor and two back down, which is why
    // the scale is checked after each pair.
    HudEffects::SpringyObj(label, 1.5f, 0.2f);
    run.RunFrames(2);
    EXPECT_NEAR(label->localScale().x, 1.5f, 1e-4f);
    run.RunFrames(2);
    EXPECT_NEAR(label->localScale().x, 1.0f, 1e-4f);
}

// Mend: a pop over a running one used to take the enlarged scale as its rest and leave the label big.
TEST_F(HudEffectsTest, OverlappingPopsComeBackToTheTrueRestScale) {
    // One, two and three frames put the second pop on the way up, at the peak and on the way down
    // of a four-frame pop. Each round takes a new label, so no scale carries over.
    for (const int framesBetween : {1, 2, 3}) {
        GameObject* label = At("LabelGcoin", {});
        label->SetLocalScale({0.8f, 0.8f, 1});
        HudEffects::SpringyObj(label, 1.2f, 0.2f);
        run.RunFrames(framesBetween);
        HudEffects::SpringyObj(label, 1.2f, 0.2f);
        run.RunFrames(2);
        HudEffects::SpringyObj(label, 1.2f, 0.2f);
        // Ten frames are 0.5 s, more than the 0.2 s the last pop needs to finish.
        run.RunFrames(10);
        EXPECT_NEAR(label->localScale().x, 0.8f, 1e-4f) << framesBetween << " frames between the first two pops";
        EXPECT_NEAR(label->localScale().y, 0.8f, 1e-4f);
    }
}

// MoveLerpToPos keeps one running slide for the whole component, so a new call ends the previous
// one even when it moves another object. MoveLerpToPosNoStop leaves the others running.
TEST_F(HudEffectsTest, SlidesReplaceEachOtherUnlessTheyStopNothing) {
    GameObject* a = At("A", {0, 0, 0});
    GameObject* b = At("B", {0, 0, 0});
    GameObject* here = At("Here", {0, 0, 0});
    GameObject* there = At("There", {4, 0, 0});
    // Start and target coincide, so the distance is zero; the position must come out unchanged and
    // still be a valid number.
    effects->MoveLerpToPos(a, here, 50);
    run.RunFrame();
    EXPECT_EQ(a->position(), here->position()) << "a slide toward where it stands ends where it began";
    effects->MoveLerpToPos(a, there, 50);
    run.RunFrame();
    effects->MoveLerpToPos(b, there, 50);
    // Read after the second call and before the next frame, so any later movement of A could only
    // come from a slide that was not stopped.
    const float aStopped = a->position().x;
    run.RunFrames(3);
    EXPECT_EQ(a->position().x, aStopped) << "the second slide stopped the first";
    EXPECT_GT(b->position().x, 3.0f);
    GameObject* c = At("C", {0, 0, 0});
    effects->MoveLerpToPosNoStop(a, there, 50);
    effects->MoveLerpToPosNoStop(c, there, 50);
    run.RunFrames(40);
    EXPECT_NEAR(a->position().x, 4, 1e-3f) << "both slides that stop nothing ran";
    EXPECT_NEAR(c->position().x, 4, 1e-3f);
}

TEST_F(HudEffectsTest, TheSlideFollowsAMovingTarget) {
    GameObject* panel = At("ItemBar", {0, 0, 0});
    GameObject* place = At("Place", {2, 0, 0});
    effects->MoveLerpToPos(panel, place, 50);
    run.RunFrames(3);
    // The target jumps to the other side in mid-slide. Ending at -2 shows that its position is
    // read again as the slide goes on, not fixed at the call.
    place->SetPosition({-2, 0, 0});
    run.RunFrames(40);
    EXPECT_NEAR(panel->position().x, -2, 1e-3f);
}

struct WalkCase {
    const char* name;
    bool finished, itemBar;
    // In the cases below the walk arrives when either finished or itemBar is true, and breaks off
    // when both are false.
    bool arrives;
};

class HandWalk : public HudEffectsTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(HandWalk, WaitsThenWalksAndReportsItsEnd) {
    const WalkCase& c = GetParam();
    auto* tutorial = run.engine().CreateObject("Tutorial")->AddComponent<Tutorial>();
    run.RunFrame();  // past its start, which begins every match unfinished
    tutorial->isTutorialFinish = c.finished;
    auto* bar = run.engine().CreateObject("ButtonItemBar")->AddComponent<ItemButton>();
    bar->nameItem = ItemButtons::enableItem;
    bar->isEnableItem = c.itemBar;
    tutorial->itemBar = bar;
    GameObject* hand = At("Hand", {0, 0, 0});
    // The animator sits on a child of the hand, so the walk has to look below the object it moves
    // to set isMove.
    auto* animator = run.engine().CreateObject("HandPicture", hand)->AddComponent<engine::Animator>();
    GameObject* target = At("Target", {1, 0, 0});
    int finished = 0;
    // Counts calls instead of setting a flag, so a walk that reported its end twice would fail
    // too.
    effects->moveFinish = [&] { ++finished; };
    run.engine().SetTimeScale(0);  // the walk runs in real time
    effects->MoveTowardPos(hand, target, 10);  // 0.1 units a frame
    // The walk starts about a second after the call: nothing has moved at 0.95 s, and two more
    // frames reach 1.05 s.
    run.RunFrames(19);                         // 0.95 s
    EXPECT_EQ(hand->position().x, 0);
    run.RunFrames(2);
    EXPECT_TRUE(animator->GetBool("isMove"));
    // One unit at 0.1 a frame takes ten frames, so sixty leave ample room, and a walk that broke
    // off has time to prove it stays put.
    run.RunFrames(60);
    if (c.arrives) {
        EXPECT_NEAR(hand->position().x, 1, 1e-5f);
        EXPECT_EQ(finished, 1);
    } else {
        EXPECT_NEAR(hand->position().x, 0.1f, 1e-5f) << "one step, then the walk stops";
        EXPECT_EQ(finished, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(HudEffects, HandWalk,
                         ::testing::Values(WalkCase{"LessonsOver", true, false, true},
                                           WalkCase{"ItemBarUp", false, true, true},
                                           WalkCase{"LessonRunningBarHidden", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudEffectsTest, LifetimeDestroysOrHidesInGameTime) {
    GameObject* gone = At("Explosion", {});
    gone->AddComponent<Lifetime>()->timeDestroy = 0.5f;
    GameObject* hidden = At("Ring", {});
    auto* hide = hidden->AddComponent<Lifetime>();
    hide->timeDestroy = 0.5f;
    // Type 1 hides the object when its time is up; the other object keeps the default, which
    // destroys it.
    hide->destroyType = 1;
    // The Ref turns false once its object is destroyed, whereas the raw pointer must not be used
    // after that.
    engine::Ref<GameObject> goneRef(gone);
    run.RunFrame();
    run.engine().SetTimeScale(0);
    // Twenty frames are a full second of real time, twice the lifetime, yet no game time passes.
    // The eleven frames after the thaw add 0.55 s of game time, enough to pass 0.5 s.
    run.RunFrames(20);
    EXPECT_TRUE(goneRef) << "a frozen game holds it";
    run.engine().SetTimeScale(1);
    run.RunFrames(11);
    EXPECT_FALSE(goneRef);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(hidden->isDestroyed()) << "hidden, still in the scene";
}

TEST_F(HudEffectsTest, DrawOrderAndScreenFit) {
    GameObject* text = At("Score", {});
    auto* label = text->AddComponent<engine::Text>();
    text->AddComponent<DrawOrder>()->sortLayer = 7;
    run.RunFrame();
    EXPECT_EQ(label->sortingOrder, 7);

    GameObject* eye = At("Main Camera", {0, 0, -10});
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 2.4f;
    GameObject* back = run.engine().CreateObject("Background");
    // Inactive while width and height are filled in, so the component first wakes with its final
    // values. The scale is checked without running a frame, so the fit has to happen on
    // activation.
    back->SetActive(false);
    auto* fit = back->AddComponent<ScreenFit>();
    fit->width = 8.54f;
    fit->height = 4.8f;
    back->SetActive(true);
    // The view is 2 x 2.4 = 4.8 units high, equal to the picture's height, so y stays 1; x is the
    // view's width divided by the picture's 8.54.
    EXPECT_NEAR(back->localScale().x, 2 * 2.4f * camera->aspect() / 8.54f, 1e-4f);
    EXPECT_NEAR(back->localScale().y, 1.0f, 1e-4f);
}

class FrozenParticles : public HudEffectsTest {
protected:
    // Particles live for 10 s, longer than these tests run, so none die and the count equals the
    // number emitted. The owner is set before the first frame, when the effect acts on it.
    FrozenTimeParticles* Effect(const std::string& owner) {
        GameObject* o = run.engine().CreateObject("EffectItem6");
        GameObject* sparks = run.engine().CreateObject("Sparks", o);
        auto* system = sparks->AddComponent<engine::ParticleSystem>();
        system->emissionRate = 100;
        system->lifetime = 10;
        auto* effect = o->AddComponent<FrozenTimeParticles>();
        effect->particle1 = system;
        effect->pauseOwner = owner;
        return effect;
    }
};

TEST_F(FrozenParticles, KeepPlayingWhileTheGameIsFrozen) {
    FrozenTimeParticles* effect = Effect("");
    run.RunFrame();
    EXPECT_TRUE(effect->particle1->particles().empty()) << "stopped until asked";
    run.engine().SetTimeScale(0);
    effect->PlayParticle1();
    // Ten frames are 0.5 s, or 50 particles; the expected 55 holds one more step of 0.05 s x 100.
    run.RunFrames(10);
    EXPECT_NEAR(static_cast<double>(effect->particle1->particles().size()), 55, 1) << "0.55 s at 100 a second";
}

TEST_F(FrozenParticles, AnOrdinarySystemStandsStillInAFrozenGame) {
    GameObject* o = run.engine().CreateObject("Smoke");
    auto* system = o->AddComponent<engine::ParticleSystem>();
    system->emissionRate = 100;
    system->maxParticles = 30;
    // Four frames emit 4 x 0.05 x 100 = 20. The ten after the thaw would bring 50 more, so the
    // limit of 30 has to cut in.
    run.RunFrames(4);
    EXPECT_EQ(system->particles().size(), 20u);
    run.engine().SetTimeScale(0);
    run.RunFrames(4);
    EXPECT_EQ(system->particles().size(), 20u);
    run.engine().SetTimeScale(1);
    run.RunFrames(10);
    EXPECT_EQ(system->particles().size(), 30u) << "no more than its limit";
}

// Mend: it used to set the time scale to 0 itself, a pause no owner could release.
TEST_F(FrozenParticles, FreezeTheGameOnlyAsAPauseOwner) {
    auto* buttons = run.engine().CreateObject("ButtonGame")->AddComponent<MatchInput>();
    run.RunFrame();
    Effect("");
    run.RunFrame();
    EXPECT_EQ(run.engine().timeScale(), 1.0f) << "no owner: the game goes on";
    EXPECT_FALSE(buttons->typePauseOld);
    Effect("PauseItem6");
    run.RunFrame();
    EXPECT_EQ(run.engine().timeScale(), 0.0f);
    EXPECT_EQ(buttons->typePauseOld, "PauseItem6");
    // PauseGame acts as a toggle for an owner: called with the name that holds the pause, it
    // releases it and restores the time scale.
    buttons->PauseGame("PauseItem6");
    EXPECT_EQ(run.engine().timeScale(), 1.0f) << "its owner releases it";
}

}  // namespace
