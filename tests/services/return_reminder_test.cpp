/*
 * Checks when ReturnReminder books, keeps or cancels its notification as the app is paused,
 * resumed and quit. The fixture puts a recording fake in the NotificationService slot before
 * creating the component, because the start already clears the screen through it. Tests then send
 * pause and quit events through the engine and read the fake's counter and bookings.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_runner.h"
#include "platform/memory_settings_store.h"
#include "platform/notification_service.h"
#include "platform/player_prefs.h"
#include "services/return_reminder.h"

namespace {

// A notification service that keeps what is on screen and what is booked.
class FakeNotifications final : public engine::NotificationService {
public:
    void ClearShown() override {
        ++clears;
        onScreen = 0;
    }
    // Keyed by id like the cancel below, so booking the same id again replaces the entry instead
    // of adding a second.
    void BookRepeating(const engine::RepeatingNotification& n) override { booked[n.id] = n; }
    void CancelPending(int id) override { booked.erase(id); }

    int clears = 0;
    int onScreen = 0;
    std::map<int, engine::RepeatingNotification> booked;
};

class Reminder : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        engine::NotificationService::Use(fake);
        auto* reminder = runner.engine().CreateObject("NotificationTest")->AddComponent<ReturnReminder>();
        reminder->time = 3000;
        reminder->title = "Roadguard";
        runner.RunFrame();
    }
    void TearDown() override {
        engine::NotificationService::Use(nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }

    // Declared before the runner and so destroyed after it; this handle lets tests inspect the
    // service the game uses.
    std::shared_ptr<FakeNotifications> fake = std::make_shared<FakeNotifications>();
    engine::HeadlessRunner runner;
};

TEST_F(Reminder, GoingAwayBooksTheRepeatingReminderAndComingBackOnlyClearsTheScreen) {
    EXPECT_EQ(fake->clears, 1) << "the scene start clears what is shown";
    runner.engine().SendApplicationPause(true);
    ASSERT_EQ(fake->booked.count(1), 1u);
    const engine::RepeatingNotification& n = fake->booked.at(1);
    EXPECT_EQ(n.firstDelayMs, 3000);
    EXPECT_EQ(n.repeatMs, 3000);
    EXPECT_EQ(n.title, "Roadguard");
    EXPECT_EQ(n.message, "Come back and get new best score!");
    EXPECT_EQ(n.channel, "default");
    EXPECT_TRUE(n.sound && n.vibrate && n.lights);
    // One clear came from the scene start and one from going away.
    EXPECT_EQ(fake->clears, 2);

    fake->onScreen = 1;  // the reminder fired while the player was away
    runner.engine().SendApplicationPause(false);
    EXPECT_EQ(fake->onScreen, 0);
    EXPECT_EQ(fake->booked.count(1), 1u) << "the repeating reminder stays booked";
}

TEST_F(Reminder, WithRemindersOffGoingAwayOrQuittingLeavesNoneBooked) {
    runner.engine().SendApplicationPause(true);
    ASSERT_EQ(fake->booked.count(1), 1u);
    // The first pause booked with no stored setting, so reminders are on by default; with 0
    // stored, the next pause must also remove the earlier booking.
    engine::PlayerPrefs::SetInt("NotificationSetting", 0);
    runner.engine().SendApplicationPause(true);
    EXPECT_TRUE(fake->booked.empty());
    runner.engine().SendApplicationQuit();
    EXPECT_TRUE(fake->booked.empty());
}

TEST_F(Reminder, QuittingBooksLikeGoingAway) {
    // No pause comes first, so the booking can only come from the quit.
    runner.engine().SendApplicationQuit();
    EXPECT_EQ(fake->booked.count(1), 1u);
}

}  // namespace
