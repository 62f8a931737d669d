/*
 * Pins down the rules other code relies on for object and component lifetime: which engine is
 * current, when the hooks run, when destroyed objects disappear and in what order updates go.
 * Components write their hook names or labels to a list owned by the test, which is then compared
 * with the expected order. Work asked for during a frame, such as a destroy or a scene load, is
 * finished at the end of that frame, so many tests check once before RunFrame and again after it.
 * The later tests cover paused updates, copied trees and parenting.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/headless_runner.h"
#include "platform/object_ref.h"
#include "support/recorder.h"

using engine::GameObject;
using engine::HeadlessRunner;
using engine::Ref;

namespace {

TEST(EngineLifecycle, TheEngineMadeLastIsCurrentUntilItGoesAndNoneIsAnError) {
    // Holds only when no engine is alive at this point, so an engine left over from another test
    // would fail it.
    EXPECT_EQ(engine::Engine::Current(), nullptr);
    EXPECT_THROW(engine::Engine::Get(), std::logic_error);
    {
        engine::Engine outer;
        {
            engine::Engine inner;
            EXPECT_EQ(&engine::Engine::Get(), &inner);
        }
        // Once the inner engine is gone, the one made before it is current again.
        EXPECT_EQ(&engine::Engine::Get(), &outer);
    }
    // Time is read through the current engine, so it throws as well when there is none.
    EXPECT_THROW(engine::Time::frameCount(), std::logic_error);
}

TEST(EngineLifecycle, AwakeAndOnEnableAtCreationStartBeforeFirstUpdate) {
    HeadlessRunner run;
    std::vector<std::string> log;
    GameObject* o = run.engine().CreateObject("a");
    auto* r = o->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    run.RunFrame();
    // The recorder logs no updates but counts them, so Start is the last entry although one update
    // has already run.
    EXPECT_EQ(log.back(), "a:Start");
    EXPECT_EQ(r->updates, 1);
}

TEST(EngineLifecycle, InactiveObjectWaitsForFirstActivation) {
    HeadlessRunner run;
    std::vector<std::string> log;
    GameObject* o = run.engine().CreateObject("a");
    // Hidden before the component is added, otherwise Awake and OnEnable would run inside
    // AddComponent.
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>(&log, "a");
    run.RunFrames(2);
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    // Awake belongs to the first activation, while OnEnable comes again with the second. Start
    // still waits for a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable"}));
    run.RunFrame();
    EXPECT_EQ(log.back(), "a:Start");
    EXPECT_EQ(r->updates, 1);
}

TEST(EngineLifecycle, SceneLoadAwakesEveryObjectBeforeAnyStart) {
    HeadlessRunner run;
    std::vector<std::string> log;
    run.engine().scenes().Register("S", [&](engine::Engine& e) {
        for (const char* name : {"a", "b", "c"}) e.CreateObject(name)->AddComponent<Recorder>(&log, name);
    });
    // Builds the scene at once, so the Awake and OnEnable pairs are logged object by object here
    // and the three Starts follow in the frame below.
    run.engine().scenes().LoadNow("S");
    run.RunFrame();
    std::vector<std::string> hooks;
    // Drops the label and its colon, two characters, because only the order of the hooks matters
    // here.
    for (const auto& l : log) hooks.push_back(l.substr(2));
    EXPECT_EQ(hooks, (std::vector<std::string>{"Awake", "OnEnable", "Awake", "OnEnable", "Awake", "OnEnable", "Start",
                                               "Start", "Start"}));
}

TEST(EngineLifecycle, DestroyIsDeferredAndReferencesReadAsNoneAfterIt) {
    HeadlessRunner run;
    std::vector<std::string> log;
    GameObject* parent = run.engine().CreateObject("p");
    GameObject* child = run.engine().CreateObject("c", parent);
    auto* rec = child->AddComponent<Recorder>(&log, "c");
    Ref<GameObject> refParent(parent);
    Ref<Recorder> refComponent(rec);

    run.engine().Destroy(parent);
    EXPECT_TRUE(refParent) << "the calling code carries on with the object this frame";
    EXPECT_EQ(parent->childCount(), 1) << "a destroyed child stays counted until the end of the frame";
    run.RunFrame();
    EXPECT_FALSE(refParent);
    // Destroying the parent took the child and its component along, so a reference to either reads
    // as none.
    EXPECT_FALSE(refComponent);
    EXPECT_EQ(refComponent.get(), nullptr);
    EXPECT_EQ(log.back(), "c:OnDestroy");
    EXPECT_EQ(run.engine().objectCount(), 0u);
}

TEST(EngineLifecycle, ReferencesOfAnEngineThatIsGoneReadAsNone) {
    // Declared outside the block so that it outlives the engine it points into.
    Ref<GameObject> stale;
    {
        HeadlessRunner run;
        stale = run.engine().CreateObject("x");
        EXPECT_TRUE(stale);
    }
    HeadlessRunner next;
    // Gives the new engine an object of its own, which the old reference must not mistake for its
    // target.
    next.engine().CreateObject("y");
    EXPECT_FALSE(stale);
}

TEST(EngineLifecycle, SceneChangeKeepsOnlySurvivors) {
    HeadlessRunner run;
    auto& scenes = run.engine().scenes();
    Ref<GameObject> fromOld;
    bool oldGoneBeforeNew = false;
    scenes.Register("A", [&](engine::Engine& e) {
        fromOld = e.CreateObject("scene object");
        e.DontDestroyOnLoad(e.CreateObject("survivor"));
    });
    scenes.Register("B", [&](engine::Engine& e) {
        // Recorded while scene B is being built, because after the frame it could no longer be
        // told whether the old object went before or after the new one came.
        oldGoneBeforeNew = !fromOld;
        e.CreateObject("new object");
    });
    // LoadNow switches at once, while LoadScene below merely puts in a request.
    scenes.LoadNow("A");
    scenes.LoadScene("B");
    EXPECT_EQ(scenes.activeSceneName(), "A") << "a requested load waits for the end of the frame";
    run.RunFrame();
    EXPECT_EQ(scenes.activeSceneName(), "B");
    EXPECT_TRUE(oldGoneBeforeNew);
    EXPECT_NE(run.engine().FindByName("survivor"), nullptr);
    EXPECT_NE(run.engine().FindByName("new object"), nullptr);
    EXPECT_EQ(run.engine().objectCount(), 2u);
    // Indexes follow the order of registration: A is 0 and B is 1.
    EXPECT_EQ(scenes.buildIndexOf("B"), 1);
}

struct UpdateLog : engine::Behaviour<UpdateLog> {
    // The list is borrowed from the test and must outlive the component.
    UpdateLog(std::vector<std::string>* log, std::string label) : log(log), label(std::move(label)) {}
    void Update() override { log->push_back(label); }
    std::vector<std::string>* log;
    std::string label;
};

using Order = std::vector<std::string>;

// Runs one frame and gives the labels of the components that updated in it, in their order.
Order UpdatedInAFrame(HeadlessRunner& run, Order& log) {
    // Emptied first, so the result holds the labels of this one frame. It is returned as a copy
    // and later frames do not change it.
    log.clear();
    run.RunFrame();
    return log;
}

// Components that start late (their object shown later, or added to an old object) still update
// in creation order among the rest, and a destroyed one leaves the order as it was.
TEST(EngineLifecycle, UpdatesGoInCreationOrderHoweverLateEachComponentStarted) {
    HeadlessRunner run;
    auto& e = run.engine();
    std::vector<std::string> log;
    auto make = [&](const char* label, bool active) {
        GameObject* o = e.CreateObject(label);
        // Set before the component is added, so that one on a hidden object starts only when the
        // object is shown.
        o->SetActive(active);
        o->AddComponent<UpdateLog>(&log, label);
        return o;
    };
    GameObject* a = make("a", false);
    make("b", true);
    GameObject* g = make("g", false);
    GameObject* c = make("c", true);
    auto frame = [&] { return UpdatedInAFrame(run, log); };
    EXPECT_EQ(frame(), (Order{"b", "c"}));
    a->SetActive(true);
    EXPECT_EQ(frame(), (Order{"a", "b", "c"}));
    // The destroy is finished at the end of the frame, yet c is already left out of this frame's
    // updates.
    e.Destroy(c);
    g->SetActive(true);
    EXPECT_EQ(frame(), (Order{"a", "b", "g"}));
    // Although a is the oldest object, the new component goes last: the order is that of the
    // components, not of their objects.
    a->AddComponent<UpdateLog>(&log, "h");
    EXPECT_EQ(frame(), (Order{"a", "b", "g", "h"}));
}

struct Napper : UpdateLog {
    using UpdateLog::UpdateLog;
    // Gives the tests a way to call PauseUpdates from outside the component.
    void Nap(bool on) { PauseUpdates(on); }
};

// A component that paused its updates is stepped over, whether shown, hidden or shown again, and
// takes its place in creation order again when it resumes.
TEST(EngineLifecycle, PausedUpdatesResumeInCreationOrderThroughHidingAndShowing) {
    HeadlessRunner run;
    auto& e = run.engine();
    std::vector<std::string> log;
    std::vector<Napper*> n;
    for (const char* label : {"a", "b", "c"}) n.push_back(e.CreateObject(label)->AddComponent<Napper>(&log, label));
    auto frame = [&] { return UpdatedInAFrame(run, log); };
    n[1]->Nap(true);
    EXPECT_EQ(frame(), (Order{"a", "c"}));
    n[1]->gameObject()->SetActive(false);
    // Hiding and showing takes the component out of the updates and back in, where a pause could
    // easily be lost.
    n[1]->gameObject()->SetActive(true);
    EXPECT_EQ(frame(), (Order{"a", "c"})) << "showing does not end a pause";
    n[1]->Nap(false);
    EXPECT_EQ(frame(), (Order{"a", "b", "c"}));
    n[1]->gameObject()->SetActive(false);
    n[1]->Nap(true);
    // Pausing and resuming while hidden cancel out, so b returns as soon as its object is shown.
    n[1]->Nap(false);
    EXPECT_EQ(frame(), (Order{"a", "c"})) << "resuming does not show a hidden object";
    n[2]->Nap(true);
    e.Destroy(n[0]->gameObject());
    n[1]->gameObject()->SetActive(true);
    // Three changes meet in one frame: a is destroyed, c is paused and b is shown again, which
    // leaves b alone.
    EXPECT_EQ(frame(), (Order{"b"}));
    n[2]->Nap(false);
    EXPECT_EQ(frame(), (Order{"b", "c"}));
}

// Places in the update list shift when a component created earlier starts later: a pause or a
// resume must still reach its own component.
TEST(EngineLifecycle, PausesReachTheirOwnComponentAfterOthersJoinAheadOfIt) {
    HeadlessRunner run;
    auto& e = run.engine();
    std::vector<std::string> log;
    // Created first but started last, so it joins the updates ahead of the two that are already
    // running.
    GameObject* late = e.CreateObject("early");
    late->SetActive(false);
    late->AddComponent<Napper>(&log, "early");
    Napper* b = e.CreateObject("b")->AddComponent<Napper>(&log, "b");
    Napper* c = e.CreateObject("c")->AddComponent<Napper>(&log, "c");
    auto frame = [&] { return UpdatedInAFrame(run, log); };
    EXPECT_EQ(frame(), (Order{"b", "c"}));
    c->Nap(true);
    EXPECT_EQ(frame(), (Order{"b"}));
    // Early takes the first place and moves b and c back by one while c is paused. The resume
    // below must find c at its new place.
    late->SetActive(true);
    EXPECT_EQ(frame(), (Order{"early", "b"}));
    c->Nap(false);
    EXPECT_EQ(frame(), (Order{"early", "b", "c"}));
    // Pauses b after the shift: a place remembered from before it would now hit early instead.
    b->Nap(true);
    EXPECT_EQ(frame(), (Order{"early", "c"}));
}

struct Holder : engine::Behaviour<Holder> {
    Ref<GameObject> target;
    // Called on a copy so that references into the copied tree can be turned towards the copied
    // objects.
    void RemapRefs(const engine::ObjectMap& map) override { map.Remap(target); }
};

TEST(EngineLifecycle, InstantiateCopiesTheTreeWithNamesActiveFlagsAndInnerReferences) {
    HeadlessRunner run;
    auto& e = run.engine();
    GameObject* tmpl = e.CreateObject("Enemy");
    tmpl->SetActive(false);
    GameObject* inner = e.CreateObject("Bar", tmpl);
    GameObject* outside = e.CreateObject("World");
    auto* h = tmpl->AddComponent<Holder>();
    // Points inside the tree, so in the copy it must lead to the copy's own Bar.
    h->target = inner;
    auto* h2 = inner->AddComponent<Holder>();
    // Points outside the tree, so the copy keeps the same target.
    h2->target = outside;

    GameObject* copy = e.Instantiate(*tmpl, {1, 2, 0}, 90);
    EXPECT_EQ(copy->name(), "Enemy");
    // The template was hidden, and the copy stays hidden until someone shows it.
    EXPECT_FALSE(copy->activeSelf());
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(copy->GetChild(0)->name(), "Bar");
    EXPECT_EQ(copy->GetComponent<Holder>()->target.get(), copy->GetChild(0));
    EXPECT_EQ(copy->GetChild(0)->GetComponent<Holder>()->target.get(), outside);
    EXPECT_EQ(copy->position(), (engine::Vector3{1, 2, 0}));
}

TEST(EngineLifecycle, ReparentingKeepsTheWorldPose) {
    HeadlessRunner run;
    auto& e = run.engine();
    GameObject* a = e.CreateObject("a");
    a->SetPosition({10, 0, 0});
    a->SetLocalRotation(90);
    a->SetLocalScale({2, 2, 1});
    GameObject* b = e.CreateObject("b");
    b->SetPosition({10, 4, 0});
    b->SetParent(a);
    EXPECT_NEAR(b->position().x, 10, 1e-5);
    EXPECT_NEAR(b->position().y, 4, 1e-5);
    // In the world b is (0, 4) away from a. Undoing the turn of 90 degrees gives (4, 0), and
    // dividing by the scale of 2 gives (2, 0).
    EXPECT_NEAR(b->localPosition().x, 2, 1e-5);
    EXPECT_NEAR(b->localPosition().y, 0, 1e-5);
    EXPECT_EQ(a->Find("b"), b);
}

TEST(EngineLifecycle, DeactivatingAParentHidesChildrenAndCountsStayTheSame) {
    HeadlessRunner run;
    std::vector<std::string> log;
    GameObject* p = run.engine().CreateObject("p");
    GameObject* c = run.engine().CreateObject("c", p);
    c->AddComponent<Recorder>(&log, "c");
    p->SetActive(false);
    // The child's own flag does not change, so it would show again together with its parent.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(p->childCount(), 1);
    EXPECT_EQ(log.back(), "c:OnDisable");
    // A search by name passes over objects that are hidden through a parent, too.
    EXPECT_EQ(run.engine().FindByName("c"), nullptr);
}

}  // namespace
