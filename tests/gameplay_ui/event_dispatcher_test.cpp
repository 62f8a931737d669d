/*
 * Exercises the event bus through real engine objects: listeners are registered by name with a
 * callback or by panel with a method, and posts are counted on the receiving side. The cases cover
 * call order, duplicate registrations, removal, destroyed receivers and a scene change that brings
 * a second bus. Game-play callbacks form a list of their own, apart from the listeners kept per
 * event.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/event_dispatcher.h"
#include "platform/headless/headless_runner.h"

namespace {

struct Panel : engine::Behaviour<Panel> {
    std::vector<EventParam> got;
    void OnDot(const EventParam& p) { got.push_back(p); }
};

class EventBus : public ::testing::Test {
protected:
    // Relies on runner being declared before bus: members are built in declaration order, and bus
    // is created from the runner's engine.
    EventBus() : bus(runner.engine().CreateObject("EventDispatcher")->AddComponent<EventDispatcher>()) {}
    engine::HeadlessRunner runner;
    EventDispatcher* bus;
};

TEST_F(EventBus, CallbacksRunInRegistrationOrderOncePerRegistration) {
    auto* panel = runner.engine().CreateObject("panel")->AddComponent<Panel>();
    std::vector<int> order;
    bus->RegisterListener(EventID::Achievement, "first", [&](const EventParam&) { order.push_back(1); });
    bus->RegisterListener(EventID::Dot, panel, &Panel::OnDot);
    bus->RegisterListener(EventID::Dot, panel, &Panel::OnDot);
    bus->RegisterListener(EventID::Achievement, "second", [&](const EventParam& p) {
        // A wrong payload would record -1 and so fail the order check below.
        order.push_back(std::get<QuestKind>(p) == QuestKind::KillEnemy ? 2 : -1);
    });
    bus->PostEvent(EventID::Achievement, QuestKind::KillEnemy);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    bus->PostEvent(EventID::Dot);  // a null argument is legal
    // The same method was registered twice, so one post arrives twice. Removing it once takes away
    // one registration, and the next post brings the total to 2 + 1 = 3.
    EXPECT_EQ(panel->got.size(), 2u);
    bus->RemoveListener(EventID::Dot, panel, &Panel::OnDot);
    bus->PostEvent(EventID::Dot, true);
    EXPECT_EQ(panel->got.size(), 3u);
    EXPECT_EQ(std::get<bool>(panel->got.back()), true);
}

TEST_F(EventBus, AnEmptiedChainIsRemovedByTheNextPost) {
    auto* panel = runner.engine().CreateObject("panel")->AddComponent<Panel>();
    bus->RegisterListener(EventID::Dot, panel, &Panel::OnDot);
    bus->RemoveListener(EventID::Dot, panel, &Panel::OnDot);
    // Removing the last listener leaves the empty entry in place; the post that follows clears it.
    EXPECT_TRUE(bus->HasEntry(EventID::Dot));
    bus->PostEvent(EventID::Dot);
    EXPECT_FALSE(bus->HasEntry(EventID::Dot));
    // Removing from an event without an entry must be harmless and must not create one again.
    bus->RemoveListener(EventID::Dot, panel, &Panel::OnDot);
    bus->PostEvent(EventID::Coin);  // nobody registered: ignored
    EXPECT_FALSE(bus->HasEntry(EventID::Dot));
}

TEST_F(EventBus, CallbacksOfAPanelThatIsGoneDoNothing) {
    auto* panel = runner.engine().CreateObject("panel")->AddComponent<Panel>();
    bus->RegisterListener(EventID::Dot, panel, &Panel::OnDot);
    runner.engine().Destroy(panel->gameObject());
    // Lets the engine carry out the destruction before the post.
    runner.RunFrame();
    bus->PostEvent(EventID::Dot, false);  // must not touch the destroyed panel
    SUCCEED();
}

TEST_F(EventBus, ASecondDispatcherDestroysItselfAndSurvivesSceneChanges) {
    runner.engine().scenes().Register("Menu", [](engine::Engine& e) {
        e.CreateObject("EventDispatcher")->AddComponent<EventDispatcher>();
    });
    int calls = 0;
    bus->RegisterListener(EventID::Achievement, "quest", [&](const EventParam&) { ++calls; });
    runner.engine().scenes().LoadNow("Menu");
    runner.RunFrame();
    // The first bus stays the instance after the load, and its listener is still called exactly
    // once, so neither the object nor its registrations were lost.
    EXPECT_EQ(EventDispatcher::instance.get(), bus);
    EventDispatcher::instance->PostEvent(EventID::Achievement, QuestKind::PlayGame);
    EXPECT_EQ(calls, 1);
}

// The cleared listener stays at 0 while the game-play callback runs for both posts.
TEST_F(EventBus, ClearAllListenerLeavesTheGamePlayList) {
    int gamePlay = 0, achievement = 0;
    bus->RegisterGamePlay([&] { ++gamePlay; });
    bus->RegisterListener(EventID::Achievement, "a", [&](const EventParam&) { ++achievement; });
    bus->ClearAllListener();
    bus->PostEvent(EventID::Achievement, QuestKind::All);
    bus->PostEventGamePlay();
    bus->PostEventGamePlay();
    EXPECT_EQ(achievement, 0);
    EXPECT_EQ(gamePlay, 2);
}

}  // namespace
