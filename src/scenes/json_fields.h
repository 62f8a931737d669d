#pragma once

// Reading content JSON while collecting every fault with its file and JSON path.
// Include only in content loaders: this pulls in the whole JSON library.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scenes/content_error.h"

namespace json_fields {

using nlohmann::json;

// Limits that protect the program whatever the content says. The largest content file is about
// 8 KB; a deeper document could drive the recursive walks over it (and the JSON library's own
// copies and comparisons) off the stack; a larger number could not be held as a float.
inline constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;
inline constexpr int kMaxDepth = 64;
inline constexpr double kMaxNumber = 1e9;

// Collects the faults of one file so that a single load reports all of them.
class Faults {
public:
    explicit Faults(std::string file) : file_(std::move(file)) {}

    void Add(const std::string& path, std::string message) {
        list_.push_back({file_, path.empty() ? "$" : path, std::move(message)});
    }
    bool empty() const { return list_.empty(); }
    void ThrowIfAny() {
        if (!list_.empty()) throw ContentError(std::move(list_));
    }
    std::vector<ContentFault> Take() { return std::exchange(list_, {}); }

private:
    std::string file_;
    std::vector<ContentFault> list_;
};

std::string Key(const std::string& path, const std::string& key);
std::string Index(const std::string& path, std::size_t i);
// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where.
std::string ParseMessage(const json::exception& e);
// "12", "0.5" or "1e+09": a limit as a message shows it.
std::string Number(double value);
// The document, or none with a fault when the file cannot be read, is too large or too deep, or
// cannot be parsed.
std::optional<json> ReadJson(Faults& faults, const std::filesystem::path& file);
std::optional<long long> AsInt(Faults& faults, const json& value, const std::string& path);
std::optional<double> AsNumber(Faults& faults, const json& value, const std::string& path);
std::optional<bool> AsBool(Faults& faults, const json& value, const std::string& path);
std::optional<std::string> AsString(Faults& faults, const json& value, const std::string& path);
const json* AsArray(Faults& faults, const json& value, const std::string& path);
bool IsObject(Faults& faults, const json& value, const std::string& path);
// The member `key` of `object`, or null (with a fault when it is required).
const json* Member(Faults& faults, const json& object, const std::string& path, const char* key, bool required);

template <class T, class As>
std::optional<T> Read(Faults& faults, const json& object, const std::string& path, const char* key, bool required,
                      As as) {
    const json* value = Member(faults, object, path, key, required);
    if (!value) return std::nullopt;
    auto read = as(faults, *value, Key(path, key));
    if (!read) return std::nullopt;
    return static_cast<T>(*read);
}

std::optional<int> ReadInt(Faults& f, const json& o, const std::string& path, const char* key, bool required);
std::optional<double> ReadNumber(Faults& f, const json& o, const std::string& path, const char* key, bool required);
std::optional<std::string> ReadString(Faults& f, const json& o, const std::string& path, const char* key);
const json* ReadArray(Faults& f, const json& o, const std::string& path, const char* key, bool required);

}  // namespace json_fields
