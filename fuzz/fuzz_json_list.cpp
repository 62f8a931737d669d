// JsonList::FromJson on any text either returns a list or throws nlohmann's exception, and a list
// that was read is written back as a text that reads as the same list.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "progress/json_list.h"

namespace {

using Json = nlohmann::ordered_json;

// A record with the field kinds the game keeps in lists: text, a count and a flag.
struct Record {
    std::string name;
    int score = 0;
    bool done = false;

    bool operator==(const Record&) const = default;
};

void to_json(Json& json, const Record& record) {
    json = {{"name", record.name}, {"score", record.score}, {"done", record.done}};
}

void from_json(const Json& json, Record& record) {
    json.at("name").get_to(record.name);
    record.score = JsonList::GetInt(json, "score");
    json.at("done").get_to(record.done);
}

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckRecords(const std::string& text) {
    std::vector<Record> records;
    try {
        records = JsonList::FromJson<Record>(text);
    } catch (const std::exception&) {
        return;
    }
    Require(JsonList::FromJson<Record>(JsonList::ToJson(records)) == records);
}

// Any JSON value may sit in the list; written once, the text is stable from then on (a number too
// large for a double is written as null, so the first writing may differ from the input).
void CheckValues(const std::string& text) {
    std::vector<Json> values;
    try {
        values = JsonList::FromJson<Json>(text);
    } catch (const std::exception&) {
        return;
    }
    const std::string written = JsonList::ToJson(values);
    Require(JsonList::ToJson(JsonList::FromJson<Json>(written)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckRecords(text);
    CheckValues(text);
    return 0;
}
