/*
 * Drives RemoteConfigService through real curl fetches from a local HTTP server or a file, and
 * checks which values it then gives out. A test starts the service and polls it until the notice
 * arrives; the callback comes from Poll and not from Start. A good answer is applied and kept in
 * PlayerPrefs for the next start, while a bad one changes nothing and leaves one log line with the
 * reason. Each test begins with an empty settings store, so no kept answer leaks in from another.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/remote_config_service.h"
#include "platform/temp_dir.h"
#include "support/local_http_server.h"

namespace {

using engine::FetchedNotice;
using engine::PlayerPrefs;
using engine::RemoteConfigService;
using engine::RemoteConfigSettings;
using Reply = LocalHttpServer::Reply;

const std::string kGood = R"({"GiftCode_Bulwark":"A-coin+100","BulwarkInfo":"{}","Link_Giftcode":"https://x"})";

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be in place before a service is made, since the kept answer is read from and
        // written to PlayerPrefs.
        PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        engine::Log::SetSink([this](bool, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink points at this fixture and must be gone before the log vector is.
        engine::Log::SetSink(nullptr);
        PlayerPrefs::Use(nullptr);
    }

    std::unique_ptr<RemoteConfigService> Service(const std::string& address, std::size_t maxBytes = 1 << 20) {
        RemoteConfigSettings settings;
        settings.address = address;
        // Short, so that the stalled answer fails quickly. The number appears in the expected text
        // "no answer within 400 ms".
        settings.limits.timeout = std::chrono::milliseconds(400);
        settings.limits.maxBytes = maxBytes;
        return std::make_unique<RemoteConfigService>(engine::MakeCurlFetch(), settings);
    }

    // Starts the service and polls it, as the frames do, until it has notified.
    static FetchedNotice Await(RemoteConfigService& service) {
        std::optional<FetchedNotice> notice;
        service.Start([&](const FetchedNotice& n) { notice = n; });
        // Far above the 400 ms limit of the fetch, so it is reached when the service never
        // notifies, and the test then fails instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!notice && std::chrono::steady_clock::now() < deadline) {
            service.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(notice) << "no notification";
        // Gives an empty notice after a failed wait, so the caller can go on to its own checks
        // without reading an empty optional.
        return notice.value_or(FetchedNotice{});
    }

    std::vector<std::string> log;
};

TEST_F(RemoteConfigServiceTest, AGoodAnswerIsAppliedAndKeptForTheNextStart) {
    LocalHttpServer server({{"/config", Reply{200, kGood}}});
    {
        auto service = Service(server.Url("/config"));
        EXPECT_TRUE(Await(*service).updated);
        EXPECT_EQ(service->GetString("GiftCode_Bulwark", "default"), "A-coin+100");
        // A key missing from a good answer falls back to the caller's default and is no error.
        EXPECT_EQ(service->GetString("NotSent", "default"), "default");
    }
    // The next start: nothing fetched (no address, then a server error), the kept values hold.
    for (const std::string& address : {std::string(), server.Url("/missing")}) {
        log.clear();
        auto restarted = Service(address);
        const FetchedNotice notice = Await(*restarted);
        // Not updated means nothing new came in; the values of the first start must be served all
        // the same.
        EXPECT_FALSE(notice.updated);
        EXPECT_EQ(restarted->GetString("Link_Giftcode", "default"), "https://x") << address;
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("the answer kept from an earlier start stays"), std::string::npos) << log[0];
    }
}

TEST_F(RemoteConfigServiceTest, EveryBadAnswerLeavesTheDefaultsAndSaysWhyInOneLine) {
    struct Case {
        const char* path;
        Reply reply;
        // Expected word for word twice: as the notice's problem and inside the log line.
        const char* why;
    };
    const Case cases[] = {
        {"/404", Reply{404, "gone"}, "HTTP status 404"},
        {"/500", Reply{500, "{}"}, "HTTP status 500"},
        {"/stall", Reply{200, "", true}, "no answer within 400 ms"},
        {"/truncated", Reply{200, R"({"GiftCode_Bulwark":"A-c)", false, 500}, "the answer was cut short"},
        {"/notjson", Reply{200, "<html>hello</html>"}, "the answer is not JSON"},
        {"/array", Reply{200, "[\"A-coin+1\"]"}, "the answer is JSON array, not an object"},
        {"/wrongtype", Reply{200, R"({"GiftCode_Bulwark":"A","BulwarkInfo":{"idApp":"x"}})"},
         "the key \"BulwarkInfo\" holds object, not a string"},
        {"/number", Reply{200, R"({"GiftCode_Bulwark":5})"}, "the key \"GiftCode_Bulwark\" holds number, not a string"},
        {"/big", Reply{200, std::string(5 << 20, ' ')}, "the answer is larger than 1048576 bytes"},
    };
    // The server takes its replies when it is made, so all of them are gathered first and one
    // server does for all cases.
    std::map<std::string, Reply> replies;
    for (const Case& c : cases) replies[c.path] = c.reply;
    LocalHttpServer server(replies);
    for (const Case& c : cases) {
        log.clear();
        // The default size limit is 1 << 20, or 1048576 bytes; the /big reply of 5 << 20 spaces
        // exceeds it and is refused for its size before its content matters.
        auto service = Service(server.Url(c.path));
        const FetchedNotice notice = Await(*service);
        EXPECT_FALSE(notice.updated) << c.path;
        EXPECT_EQ(notice.problem, c.why) << c.path;
        // An answer is taken whole or not at all: in /wrongtype this key holds a proper string,
        // yet one bad neighbour keeps it from being applied.
        EXPECT_EQ(service->GetString("GiftCode_Bulwark", "default"), "default") << c.path;
        ASSERT_EQ(log.size(), 1u) << c.path;
        EXPECT_EQ(log[0], std::string("remote config: ") + c.why + "; the built-in defaults stay");
        // A refused answer must not be stored either, or the next start would load it.
        EXPECT_EQ(PlayerPrefs::GetString("RemoteConfigAnswer"), "") << c.path;
    }
}

TEST_F(RemoteConfigServiceTest, FileAddressesAreFetchedToo) {
    TempDir dir;
    // The temporary stream closes here, so the file is complete before the service reads it.
    std::ofstream(dir / "answer.json") << kGood;
    auto service = Service("file://" + (dir / "answer.json").string());
    EXPECT_TRUE(Await(*service).updated);
    EXPECT_EQ(service->GetString("BulwarkInfo", ""), "{}");

    auto missing = Service("file://" + (dir / "none.json").string());
    EXPECT_EQ(Await(*missing).problem, "the file cannot be read");
}

TEST_F(RemoteConfigServiceTest, WithoutAnAddressTheNotificationComesAtTheFirstPoll) {
    auto service = Service("");
    std::optional<FetchedNotice> notice;
    service->Start([&](const FetchedNotice& n) { notice = n; });
    EXPECT_FALSE(notice) << "never inside Start";
    // With no address there is nothing to fetch, so a single poll is enough. Callers can rely on
    // the same path as for a real fetch.
    service->Poll();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->problem, "no address is set");
}

TEST_F(RemoteConfigServiceTest, AKeptAnswerThatIsNoLongerGoodIsSetAside) {
    // JSON cut off after the colon, put where the service keeps its answer and before the service
    // exists.
    PlayerPrefs::SetString("RemoteConfigAnswer", "{\"GiftCode_Bulwark\":");
    auto service = Service("");
    Await(*service);
    EXPECT_EQ(service->GetString("GiftCode_Bulwark", "default"), "default");
    // One line for the rejected kept answer and one for the missing address.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "remote config: the kept answer is not used: the answer is not JSON");
}

TEST_F(RemoteConfigServiceTest, AServiceGoneWhileItsFetchStallsStopsAtOnce) {
    LocalHttpServer server({{"/stall", Reply{200, "", true}}});
    RemoteConfigSettings settings;
    settings.address = server.Url("/stall");
    // Much longer than the 5 s allowed below, so a destructor that waited for the time limit would
    // fail the test.
    settings.limits.timeout = std::chrono::seconds(30);
    const auto started = std::chrono::steady_clock::now();
    {
        RemoteConfigService service(engine::MakeCurlFetch(), settings);
        // No callback is needed here, as nothing polls this service before it goes.
        service.Start(nullptr);
        // Gives the fetch time to reach the server and hang there; without it the service might go
        // before the request had begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

}  // namespace
