/*
 * Checks JsonList by sending a small record type to text and back. The to_json and from_json
 * overloads below are what the library finds for DayRecord, so JsonList runs through them for each
 * element. The tests cover the exact compact text, the empty list, text of the wrong shape, and
 * numbers an int cannot hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/json_list.h"

namespace {

// A record whose fields are not in alphabetical order, to show the order is kept.
struct DayRecord {
    std::string name;
    int count = 0;
    bool taken = false;

    bool operator==(const DayRecord&) const = default;
};

void to_json(nlohmann::ordered_json& json, const DayRecord& record) {
    json = {{"name", record.name}, {"count", record.count}, {"taken", record.taken}};
}

void from_json(const nlohmann::ordered_json& json, DayRecord& record) {
    json.at("name").get_to(record.name);
    // Read through GetInt because get_to on an int would quietly turn 2.5 into 2; the refusal test
    // below depends on this.
    record.count = JsonList::GetInt(json, "count");
    json.at("taken").get_to(record.taken);
}

TEST(JsonListTest, ListRoundTripsThroughCompactText) {
    const std::vector<DayRecord> days = {{"day1", 200, true}, {"day2", 1, false}};
    const std::string text = JsonList::ToJson(days);
    EXPECT_EQ(text, R"({"Items":[{"name":"day1","count":200,"taken":true},{"name":"day2","count":1,"taken":false}]})");
    EXPECT_EQ(JsonList::FromJson<DayRecord>(text), days);
}

TEST(JsonListTest, EmptyListIsAnEmptyItemsArray) {
    EXPECT_EQ(JsonList::ToJson(std::vector<DayRecord>{}), R"({"Items":[]})");
    EXPECT_TRUE(JsonList::FromJson<DayRecord>(R"({"Items":[]})").empty());
}

TEST(JsonListTest, TextThatIsNoListThrows) {
    // The texts fail at successive stages: parsing, finding Items, Items being an array, and a
    // record without its count.
    for (const char* text : {"", "not json", "{}", R"({"Items":5})", R"({"Items":[{"name":"x"}]})"}) {
        EXPECT_THROW(JsonList::FromJson<DayRecord>(text), nlohmann::ordered_json::exception) << text;
    }
}

TEST(JsonListTest, NumbersThatAreNoIntAreRefusedNotCast) {
    // 2147483648 is one above the int maximum and -2147483649 one below the minimum.
    for (const char* count : {"1e10", "2.5", "2147483648", "-2147483649", "\"7\""}) {
        const std::string text = std::string(R"({"Items":[{"name":"a","count":)") + count + R"(,"taken":true}]})";
        EXPECT_THROW(JsonList::FromJson<DayRecord>(text), std::exception) << count;
    }
    EXPECT_EQ(JsonList::FromJson<DayRecord>(R"({"Items":[{"name":"a","count":-2147483648,"taken":true}]})")[0].count,
              -2147483648);
}

}  // namespace
