#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"
#include "support/local_http_server.h"

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class GiftCodeCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // PAIR pays twice, 200 + 50 = 250 coins, and HAT pays no coins, so it can be paid with the
        // balance unchanged.
        std::ofstream(dir / "answer.json") << R"({"GiftCode_Bulwark":"SPRING-coin+300;PAIR-coin+200-coin+50;HAT-hat+1;"})";
    }
    Outcome Run(std::vector<std::string> args) {
        args.insert(args.begin(), "giftcode");
        std::ostringstream out, err;
        std::istringstream in;
        const int code = RunCli(args, out, err, in);
        return {code, out.str(), err.str()};
    }
    Outcome Redeem(const std::string& code, const std::string& address) {
        return Run({code, "--data-dir", (dir / "save").string(), "--remote-config", address});
    }
    std::string FileAddress() const { return "file://" + (dir / "answer.json").string(); }

    TempDir dir;
};

TEST_F(GiftCodeCommand, PrintsEachOutcomeAsOneJsonObjectWithExitZero) {
    struct Case {
        std::string code;
        const char* result;
        int before, after;
    };
    // Row order matters, as each balance carries into the next: 0 + 300 = 300, then 300 + 250 =
    // 550. Spaces around a code are ignored, letter case is not.
    const Case cases[] = {
        {"SPRING", "paid", 0, 300},  {"SPRING", "used", 300, 300}, {" PAIR ", "paid", 300, 550},
        {"spring", "unknown", 550, 550}, {"HAT", "paid", 550, 550},  {"", "unknown", 550, 550},
        {"   ", "unknown", 550, 550},
    };
    for (const Case& c : cases) {
        const Outcome run = Redeem(c.code, FileAddress());
        EXPECT_EQ(run.code, 0) << run.err;
        // Insertion order is kept, so comparing the text also fixes the order of the fields.
        nlohmann::ordered_json expected;
        expected["code"] = c.code;
        expected["result"] = c.result;
        expected["gcoinBefore"] = c.before;
        expected["gcoinAfter"] = c.after;
        EXPECT_EQ(run.out, expected.dump() + "\n") << '"' << c.code << '"';
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
    }
    const auto store = engine::SqliteSettingsStore::Open(dir / "save" / "roadguard.db");
    EXPECT_EQ(store->Get("Coin"), engine::PrefValue(550));
}

TEST_F(GiftCodeCommand, FetchesTheListOverHttpAndKeepsItForTheNextRun) {
    LocalHttpServer server({{"/codes", LocalHttpServer::Reply{200, R"({"GiftCode_Bulwark":"WEB-coin+40"})"}}});
    EXPECT_NE(Redeem("WEB", server.Url("/codes")).out.find("\"result\":\"paid\""), std::string::npos);
    // The server is gone now: the kept answer still knows the code.
    const Outcome again = Redeem("WEB", "http://127.0.0.1:1/none");
    EXPECT_NE(again.out.find("\"result\":\"used\""), std::string::npos) << again.out;
}

TEST_F(GiftCodeCommand, ACodeThatIsNotUtf8IsPrintedReplaced) {
    // The literal is split because A would otherwise be read as another hex digit of the escape.
    const Outcome run = Redeem(std::string("\xff" "A", 2), FileAddress());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["result"], "unknown");
}

TEST_F(GiftCodeCommand, RefusesABadCommandLine) {
    EXPECT_EQ(Run({}).code, 2);
    EXPECT_EQ(Run({"A", "--colour", "red"}).code, 2);
    EXPECT_EQ(Run({"A", "--data-dir"}).code, 2);
    EXPECT_EQ(Run({"--help"}).code, 0);
}

}  // namespace
