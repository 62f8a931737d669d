/*
 * Exercises the prefs command, which lists, reads, writes and deletes saved values, by calling
 * RunPrefsCommand with string streams in place of the console. Run adds the fixture's own data
 * folder to the arguments, so calls within a test act on one save and tests stay apart. What a
 * command wrote is checked by a later command or by opening the settings store directly. Exit
 * codes separate success (0), a refused value or missing key (1) and a wrong command line (2).
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/prefs_command.h"
#include "platform/sqlite_settings_store.h"
#include "platform/temp_dir.h"

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class PrefsCommandTest : public ::testing::Test {
protected:
    // Runs the command against the test's own data folder.
    Outcome Run(std::vector<std::string> args, const std::string& input = "") {
        // Goes last, so a command line that should end in an option without its value cannot pass
        // through here; DataDirNeedsAFolder calls RunPrefsCommand itself.
        args.insert(args.end(), {"--data-dir", dir.path().string()});
        std::ostringstream out;
        std::ostringstream err;
        std::istringstream in(input);
        const int code = RunPrefsCommand(args, out, err, in);
        return {code, out.str(), err.str()};
    }

    std::filesystem::path File() const { return dir / "roadguard.db"; }

    TempDir dir;
};

TEST_F(PrefsCommandTest, SetThenGetEachKind) {
    struct Case {
        std::vector<std::string> set;
        const char* key;
        const char* printed;
    };
    // Coin, FireCrackerrrr4 and LevelMap need no kind option, while custom and note are given one.
    // The option may stand before or after the command words.
    const Case cases[] = {
        {{"set", "Coin", "-250"}, "Coin", "-250\n"},
        {{"set", "FireCrackerrrr4", "1.24"}, "FireCrackerrrr4", "1.24\n"},
        {{"set", "LevelMap", "veryHard"}, "LevelMap", "veryHard\n"},
        {{"set", "custom", "12", "--float"}, "custom", "12\n"},
        {{"--string", "set", "note", "a b; 'c'"}, "note", "a b; 'c'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Outcome set = Run(c.set);
        EXPECT_EQ(set.code, 0) << set.err;
        const Outcome get = Run({"get", c.key});
        EXPECT_EQ(get.code, 0) << get.err;
        EXPECT_EQ(get.out, c.printed);
    }
    // Printed text cannot tell the float 12 from the int 12, so the stored kind is checked here.
    const auto store = engine::SqliteSettingsStore::Open(File());
    EXPECT_EQ(store->Get("FireCrackerrrr4"), engine::PrefValue(1.24f));
    EXPECT_EQ(store->Get("custom"), engine::PrefValue(12.0f));
}

TEST_F(PrefsCommandTest, ListPrintsEveryValueWithItsKindSortedByKey) {
    Run({"set", "userName", "Lan"});
    Run({"set", "Coin", "5"});
    Run({"set", "DentaTimeStable", "0.02"});
    const Outcome list = Run({"list"});
    ASSERT_EQ(list.code, 0) << list.err;
    // The value 0.02 must be printed in its short form: the float widened to double would read
    // about 0.01999999955 and differ. Parsing sorts the keys, so their order is checked on the raw
    // text below.
    EXPECT_EQ(nlohmann::json::parse(list.out), nlohmann::json::parse(R"({
        "Coin": {"kind": "int", "value": 5},
        "DentaTimeStable": {"kind": "float", "value": 0.02},
        "userName": {"kind": "string", "value": "Lan"}})"));
    EXPECT_LT(list.out.find("Coin"), list.out.find("DentaTimeStable"));
    EXPECT_LT(list.out.find("DentaTimeStable"), list.out.find("userName"));
}

TEST_F(PrefsCommandTest, ListOfAnEmptyStoreIsAnEmptyObject) {
    const Outcome list = Run({"list"});
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(nlohmann::json::parse(list.out), nlohmann::json::object());
}

TEST_F(PrefsCommandTest, RefusalsNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::vector<std::string> inMessage;
    };
    // 99999999999 is past the int maximum of 2147483647 and 1e40 past the float maximum of about
    // 3.4e38, so both are refused rather than clipped. The bytes c0 af are an overlong form, which
    // UTF-8 forbids.
    const Case cases[] = {
        {{"get", "Coin"}, 1, {"Coin"}},
        {{"set", "Coin", "12.5"}, 1, {"Coin", "int"}},
        {{"set", "Coin", "99999999999"}, 1, {"Coin", "int"}},
        {{"set", "FireCrackerrrr1", "fast"}, 1, {"FireCrackerrrr1", "float"}},
        {{"set", "FireCrackerrrr1", "nan"}, 1, {"FireCrackerrrr1", "float"}},
        {{"set", "FireCrackerrrr1", "1e40"}, 1, {"FireCrackerrrr1", "float"}},
        {{"set", "custom", "1"}, 2, {"custom", "--int"}},
        {{"set", "Coin", "1", "--string"}, 2, {"Coin", "int", "string"}},
        {{"set", "x", "1", "--int", "--float"}, 2, {"--int"}},
        {{"set", "Coin"}, 2, {"set"}},
        {{"get"}, 2, {"get"}},
        {{"frobnicate"}, 2, {"frobnicate"}},
        {{"list", "--verbose"}, 2, {"--verbose"}},
        {{}, 2, {"usage"}},
        {{"set", "\xff\xfe", "1", "--int"}, 1, {"key", "not valid UTF-8"}},
        {{"set", "note", "caf\xe9", "--string"}, 1, {"note", "not valid UTF-8"}},
        {{"set", "userName", "a\xc0\xaf"}, 1, {"userName", "not valid UTF-8"}},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.args);
        SCOPED_TRACE(outcome.err);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.out, "");
        for (const std::string& part : c.inMessage) EXPECT_NE(outcome.err.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(Run({"list"}).out, "{}\n") << "no refusal wrote anything";
}

TEST_F(PrefsCommandTest, DataDirNeedsAFolder) {
    std::ostringstream out, err;
    std::istringstream in;
    EXPECT_EQ(RunPrefsCommand({"list", "--data-dir"}, out, err, in), 2);
    EXPECT_NE(err.str().find("--data-dir"), std::string::npos);
}

TEST_F(PrefsCommandTest, ResetAsksFirstUnlessTold) {
    const std::string prompt = "Delete every saved value in " + File().string() + "? [y/N] ";
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string prompted;
        bool deleted;
    };
    // Among these answers a lone y or Y deletes, with or without a line end; end of input counts
    // as no, and so does an answer that merely starts with y.
    const Case cases[] = {
        {{"reset"}, "n\n", prompt, false},
        {{"reset"}, "", prompt, false},
        {{"reset"}, "yes please\n", prompt, false},
        {{"reset"}, "y\n", prompt, true},
        {{"reset"}, "Y", prompt, true},
        {{"reset", "--yes"}, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Written again for each row because an earlier one may have deleted it; get then exits 1
        // for a missing key.
        Run({"set", "Coin", "7"});
        const Outcome reset = Run(c.args, c.input);
        EXPECT_EQ(reset.code, 0) << reset.err;
        EXPECT_TRUE(reset.out.starts_with(c.prompted)) << reset.out;
        EXPECT_EQ(Run({"get", "Coin"}).code, c.deleted ? 1 : 0);
    }
}

TEST_F(PrefsCommandTest, DamagedFileIsReportedAndTheCommandGoesOn) {
    // These bytes lack the header an SQLite database starts with, so the file cannot be read as
    // one.
    std::ofstream(File(), std::ios::binary) << std::string(4096, '#');
    const Outcome set = Run({"set", "Coin", "3"});
    EXPECT_EQ(set.code, 0);
    EXPECT_NE(set.err.find("damaged"), std::string::npos) << set.err;
    EXPECT_EQ(Run({"get", "Coin"}).out, "3\n");
}

TEST_F(PrefsCommandTest, HelpDescribesEveryCommand) {
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* word : {"list", "get", "set", "reset", "--data-dir", "--yes", "--int"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
}

}  // namespace
