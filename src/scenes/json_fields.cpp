/*
 * Turns a content file into a JSON document and its members into typed values, recording problems
 * in a Faults list instead of throwing. ReadJson is the way in: it reads the bytes under a size
 * limit, checks the nesting on the raw text, then parses. The As functions test one value and the
 * Read functions look a member up first, then hand it to the matching As function. An empty result
 * therefore means a fault was added, except where an optional member is simply absent. Callers
 * pass paths built with Key and Index so that a message points at the exact spot.
 */
#include "scenes/json_fields.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace json_fields {

// The root has the empty path, so a member of it gets no leading dot: Key("", "width") is "width",
// while Key("layers[0]", "name") is "layers[0].name".
std::string Key(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where.
std::string ParseMessage(const json::exception& e) {
    const std::string what = e.what();
    // The first "] " closes the bracketed tag; the + 2 steps over both characters. A message
    // without that tag is kept whole.
    const auto end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

namespace {

// The bytes of a regular file of at most kMaxFileBytes, or none with a fault saying why not.
std::optional<std::string> ReadText(Faults& faults, const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error) {
        faults.Add("", "cannot read the file: " + error.message());
        return std::nullopt;
    }
    // Tested before measuring and opening, because a folder or a pipe has no useful byte count to
    // compare the read against.
    if (!std::filesystem::is_regular_file(status)) {
        faults.Add("", std::filesystem::is_directory(status) ? "is a folder, not a file" : "is not a regular file");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        faults.Add("", "cannot read the file: " + error.message());
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        faults.Add("", "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored; translated line ends would make the count read differ
    // from the measured size.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        faults.Add("", "cannot read the file: " + std::error_code(errno, std::generic_category()).message());
        return std::nullopt;
    }
    // One byte more than expected tells a file that grew since it was measured.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    // Reaching the end is the normal case here and sets the stream's fail bit, so the test below
    // looks at bad() and the byte count instead. For a 100-byte file it asks for 101 and expects
    // 100; getting 101 means the file grew.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) > size) {
        faults.Add("", in.bad() ? "cannot read the file" : "the file changed while it was read");
        return std::nullopt;
    }
    // Drops the spare byte, and the unused tail if the file has shrunk since it was measured.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// True when brackets outside strings nest deeper than `limit`; looks no further than that.
bool NestsDeeperThan(const std::string& text, int limit) {
    // Mismatched brackets are not judged here, only counted; the parser reports them afterwards.
    // With limit 2, "[[[" stops at the third bracket, while "[\"[[[\"]" reaches depth 1 because
    // the inner brackets are text.
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and expose its brackets to the count.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::string Number(double value) {
    char text[32];
    // Ten significant digits without trailing zeros: 0.5 gives "0.5" and 1e9 gives "1000000000".
    // Exponent form starts at 1e10.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::optional<json> ReadJson(Faults& faults, const std::filesystem::path& file) {
    const auto text = ReadText(faults, file);
    if (!text) return std::nullopt;
    // Must come before json::parse, so that a document this deep is refused before a value tree is
    // built from it.
    if (NestsDeeperThan(*text, kMaxDepth)) {
        faults.Add("", "lists and objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        return std::nullopt;
    }
    try {
        return json::parse(*text);
    } catch (const json::exception& e) {
        // Syntax errors and numbers too large for a double alike.
        faults.Add("", "not valid JSON: " + ParseMessage(e));
        return std::nullopt;
    }
}

// A returned value fits an int, so callers may narrow it without loss. Both 12.0, which the
// library stores as a floating-point number, and 3000000000, which is beyond INT_MAX, get the same
// fault.
std::optional<long long> AsInt(Faults& faults, const json& value, const std::string& path) {
    if (value.is_number_integer()) {
        const long long v = value.get<long long>();
        if (v >= INT_MIN && v <= INT_MAX) return v;
    }
    faults.Add(path, "must be a whole number");
    return std::nullopt;
}

// Whole numbers are accepted too. The bound applies to the magnitude and includes the limit
// itself.
std::optional<double> AsNumber(Faults& faults, const json& value, const std::string& path) {
    if (!value.is_number()) {
        faults.Add(path, "must be a number");
        return std::nullopt;
    }
    const double v = value.get<double>();
    if (std::abs(v) <= kMaxNumber) return v;
    faults.Add(path, "must be a number from -" + Number(kMaxNumber) + " to " + Number(kMaxNumber));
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

// The pointer refers into the caller's document, so it must not outlive that document.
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
    // A member holding null counts as present and is left to the type check of the caller. The
    // returned pointer belongs to `object`.
    const auto it = object.find(key);
    if (it != object.end()) return &*it;
    if (required) faults.Add(Key(path, key), "missing field");
    return nullptr;
}

// With `required` false an absent member gives no fault, but one of the wrong type still does.
std::optional<int> ReadInt(Faults& f, const json& o, const std::string& path, const char* key, bool required) {
    return Read<int>(f, o, path, key, required, AsInt);
}
std::optional<double> ReadNumber(Faults& f, const json& o, const std::string& path, const char* key, bool required) {
    return Read<double>(f, o, path, key, required, AsNumber);
}
// Absent text is not a fault here; callers that need it must test the empty result themselves.
std::optional<std::string> ReadString(Faults& f, const json& o, const std::string& path, const char* key) {
    return Read<std::string>(f, o, path, key, false, AsString);
}
const json* ReadArray(Faults& f, const json& o, const std::string& path, const char* key, bool required) {
    const json* value = Member(f, o, path, key, required);
    return value ? AsArray(f, *value, Key(path, key)) : nullptr;
}

}  // namespace json_fields
