#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/headless/headless_runner.h"
#include "platform/local_purchase_service.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"
#include "progress/inventory.h"
#include "shop/purchase_fixture.h"
#include "shop/purchaser.h"
#include "support/reporting_child.h"

namespace {

namespace fs = std::filesystem;

// The buyer helper on one save folder, its reports coming through a pipe.
class Buyer {
public:
    Buyer(const fs::path& dir, const char* mode) : child_(ROADGUARD_PURCHASE_BUYER, {dir.string(), mode}) {}

    // Blocks until `count` more reports came; false if the buyer ended first.
    bool AwaitReports(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i)
            if (!child_.ReadReport(value)) return false;
        return true;
    }
    // Kills the buyer (if it has not killed itself) and returns its wait status.
    int Kill() { return child_.Kill(); }

private:
    ReportingChild child_;
};

// The next start on the folder: the Purchaser hears of every purchase left undelivered and grants it.
// Then every transaction the store ever confirmed has exactly one record, the Gcoin is 100 per
// transaction, and the store holds nothing pending.
void CheckNextStart(const fs::path& dir) {
    engine::PlayerPrefs::Use(engine::SqliteSettingsStore::Open(dir / engine::SqliteSettingsStore::kFileName));
    auto local = std::make_shared<engine::LocalPurchaseService>(engine::PurchaseAnswer::Approve, dir / "purchases.account");
    Purchaser::UseService(local);
    {
        engine::HeadlessRunner run;
        Purchaser::Ensure(run.engine(), TestCatalogue());
        run.RunFrames(3);
        EXPECT_TRUE(local->Pending().empty()) << "a confirmed purchase was left undelivered";
        const long long issued = local->NextTransactionNumber() - 1;
        for (long long i = 1; i <= issued; ++i)
            EXPECT_TRUE(engine::PlayerPrefs::HasKey(std::string(Purchaser::kRecordPrefix) + "local-" + std::to_string(i)))
                << "transaction " << i << " was never granted";
        int records = 0;
        for (const engine::PrefEntry& entry : engine::PlayerPrefs::Store().All())
            if (entry.key.starts_with(Purchaser::kRecordPrefix)) ++records;
        EXPECT_EQ(records, issued);
        EXPECT_EQ(Inventory::GetCoin(), 100 * issued) << "a purchase was granted twice or not at all";
    }
    Purchaser::UseService(nullptr);
    engine::PlayerPrefs::Use(nullptr);
}

// 200 kills on one save: a third of them by the buyer itself at the moment the store confirmed a
// purchase and before its grant was stored; the others at seeded random moments a few reports in,
// with a short extra delay so the kill lands anywhere around a confirmation and its grant.
TEST(PurchaseKillTest, EveryConfirmedPurchaseIsGrantedExactlyOnceAcrossKills) {
    constexpr int kRounds = 200;
    TempDir dir;
    std::mt19937 random(20261224);
    std::bernoulli_distribution atConfirmation(1.0 / 3);
    std::uniform_int_distribution<int> reports(1, 12);
    std::uniform_int_distribution<int> extraMicros(0, 400);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int status = 0;
        if (atConfirmation(random)) {
            Buyer buyer(dir.path(), "die-at-confirmation");
            buyer.AwaitReports(1);
            status = buyer.Kill();
        } else {
            Buyer buyer(dir.path(), "run");
            ASSERT_TRUE(buyer.AwaitReports(reports(random))) << "the buyer ended before being killed";
            std::this_thread::sleep_for(std::chrono::microseconds(extraMicros(random)));
            status = buyer.Kill();
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the buyer failed, status " << status;
        CheckNextStart(dir.path());
        ASSERT_FALSE(HasFailure());
    }
}

}  // namespace
