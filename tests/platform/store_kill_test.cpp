#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"
#include "support/reporting_child.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteSettingsStore;

// The writer helper running against one store file; each report is the index of a committed write.
class Writer {
public:
    explicit Writer(const fs::path& file) : child_(ROADGUARD_STORE_WRITER, {file.string()}) {}

    // Blocks until `count` more commits are reported; false if the writer ended first.
    bool AwaitReports(int count) {
        for (int i = 0; i < count; ++i)
            if (!ReadReport()) return false;
        return true;
    }

    // Kills the writer, collects every report it made and returns its wait status.
    int Kill() {
        const int status = child_.Kill();
        while (ReadReport()) {
        }
        return status;
    }

    // The highest index reported committed, -1 if none.
    int LastReported() const { return lastReported_; }

private:
    bool ReadReport() { return child_.ReadReport(lastReported_); }

    ReportingChild child_;
    int lastReported_ = -1;
};

// What a kill may leave: k0..k<last> and "last", perhaps k<last+1> as well, each holding its index.
// Returns the stored "last" (-1 for an empty store), or reports a failure.
int CheckPrefix(const SqliteSettingsStore& store) {
    const auto last = store.Get("last");
    const int lastIndex = last ? std::get<int>(*last) : -1;
    int keys = 0;
    for (const engine::PrefEntry& entry : store.All()) {
        if (entry.key == "last") continue;
        const int index = std::stoi(entry.key.substr(1));
        EXPECT_EQ(entry.key, "k" + std::to_string(index));
        EXPECT_EQ(std::get<int>(entry.value), index) << entry.key;
        EXPECT_LE(index, lastIndex + 1) << entry.key << " is past the last committed write";
        ++keys;
    }
    EXPECT_TRUE(keys == lastIndex + 1 || keys == lastIndex + 2) << keys << " keys with last = " << lastIndex;
    return lastIndex;
}

bool AnySetAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

void RemoveStore(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

// Kills a writer 200 times at seeded random moments: some during start-up and opening, most a few
// commits in with a short extra delay so the kill lands anywhere inside a write. Now and then the file
// is removed so its creation is killed too.
TEST(StoreKillTest, StoreSurvivesBeingKilledAtAnyMoment) {
    constexpr int kRounds = 200;
    TempDir dir;
    const fs::path file = dir / SqliteSettingsStore::kFileName;
    std::mt19937 random(20240611);
    std::bernoulli_distribution killEarly(0.15);
    std::bernoulli_distribution startAfresh(0.05);
    std::uniform_int_distribution<int> earlyMicros(0, 20000);
    std::uniform_int_distribution<int> commits(1, 30);
    std::uniform_int_distribution<int> extraMicros(0, 300);

    int mustHave = -1;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (startAfresh(random)) {
            RemoveStore(file);
            mustHave = -1;
        }
        int status = 0;
        {
            Writer writer(file);
            if (killEarly(random)) {
                std::this_thread::sleep_for(std::chrono::microseconds(earlyMicros(random)));
            } else {
                ASSERT_TRUE(writer.AwaitReports(commits(random))) << "the writer ended before being killed";
                std::this_thread::sleep_for(std::chrono::microseconds(extraMicros(random)));
            }
            status = writer.Kill();
            mustHave = std::max(mustHave, writer.LastReported());
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed, status " << status;

        const auto store = SqliteSettingsStore::Open(file);
        ASSERT_EQ(store->RecoveryMessage(), "");
        ASSERT_FALSE(AnySetAside(dir.path()));
        const int last = CheckPrefix(*store);
        ASSERT_GE(last, mustHave) << "a write reported committed is missing";
        ASSERT_FALSE(HasFailure());
        mustHave = last;
    }
}

}  // namespace
