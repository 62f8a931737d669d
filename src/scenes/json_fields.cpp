/*
 * Reads and checks JSON values, reporting problems to a shared Faults collector instead of
 * throwing. ReadJson parses the document, Member finds a field, and the As functions check its
 * type; the Read functions join the last two steps. An empty result means the value was absent or
 * wrong, so callers choose a fallback and carry on. Returned pointers point into the parsed
 * document, which must outlive them.
 */
#include "scenes/json_fields.h"

#include <climits>
#include <fstream>

namespace json_fields {

// An empty path stands for the document root and gets no leading dot: "menu" at the root stays
// "menu", and "speed" inside it becomes "menu.speed".
std::string Key(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where.
std::string ParseMessage(const json::exception& e) {
    const std::string what = e.what();
    const auto end = what.find("] ");
    // Skips the two characters of the separator; a message without it is returned whole.
    return end == std::string::npos ? what : what.substr(end + 2);
}

std::optional<json> ReadJson(Faults& faults, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        faults.Add("", "cannot read the file");
        return std::nullopt;
    }
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        // Syntax errors and numbers too large for a double alike.
        faults.Add("", "not valid JSON: " + ParseMessage(e));
        return std::nullopt;
    }
}

// A number written as 4.0 is refused, because the library stores it as floating point. 3000000000
// is refused for being above INT_MAX, as callers narrow the result to int.
std::optional<long long> AsInt(Faults& faults, const json& value, const std::string& path) {
    if (value.is_number_integer()) {
        const long long v = value.get<long long>();
        if (v >= INT_MIN && v <= INT_MAX) return v;
    }
    faults.Add(path, "must be a whole number");
    return std::nullopt;
}

std::optional<double> AsNumber(Faults& faults, const json& value, const std::string& path) {
    // True for whole numbers too, so 3 is accepted where 3.5 would be.
    if (value.is_number()) return value.get<double>();
    faults.Add(path, "must be a number");
    return std::nullopt;
}

std::optional<bool> AsBool(Faults& faults, const json& value, const std::string& path) {
    if (value.is_boolean()) return value.get<bool>();
    faults.Add(path, "must be true or false");
    return std::nullopt;
}

std::optional<std::string> AsString(Faults& faults, const json& value, const std::string& path) {
    if (value.is_string()) return value.get<std::string>();
    faults.Add(path, "must be a text");
    return std::nullopt;
}

const json* AsArray(Faults& faults, const json& value, const std::string& path) {
    if (value.is_array()) return &value;
    faults.Add(path, "must be a list");
    return nullptr;
}

bool IsObject(Faults& faults, const json& value, const std::string& path) {
    if (value.is_object()) return true;
    faults.Add(path, "must be an object");
    return false;
}

// The member `key` of `object`, or null (with a fault when it is required).
const json* Member(Faults& faults, const json& object, const std::string& path, const char* key, bool required) {
    // On a value that is not an object, find returns end(), so the field simply counts as missing.
    const auto it = object.find(key);
    if (it != object.end()) return &*it;
    if (required) faults.Add(Key(path, key), "missing field");
    return nullptr;
}

std::optional<int> ReadInt(Faults& f, const json& o, const std::string& path, const char* key, bool required) {
    return Read<int>(f, o, path, key, required, AsInt);
}
std::optional<double> ReadNumber(Faults& f, const json& o, const std::string& path, const char* key, bool required) {
    return Read<double>(f, o, path, key, required, AsNumber);
}
std::optional<std::string> ReadString(Faults& f, const json& o, const std::string& path, const char* key) {
    // Passes false for required, so a missing text adds no fault and the caller has to notice the
    // empty result.
    return Read<std::string>(f, o, path, key, false, AsString);
}
const json* ReadArray(Faults& f, const json& o, const std::string& path, const char* key, bool required) {
    const json* value = Member(f, o, path, key, required);
    return value ? AsArray(f, *value, Key(path, key)) : nullptr;
}

}  // namespace json_fields
