#pragma once

// Include only where records are stored as JSON lists: this pulls in the whole JSON library.

#include <nlohmann/json.hpp>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

// A list of records as one compact JSON text {"Items":[...]} and back.
// T provides to_json/from_json for nlohmann::ordered_json, so each record keeps its field order.
class JsonList {
public:
    template <typename T>
    static std::string ToJson(const std::vector<T>& array) {
        nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
        wrapper["Items"] = array;
        return wrapper.dump();
    }

    // An int member of a record; a number that is not a whole int (1e10, 2.5) is refused rather
    // than cast, since the text may have been edited or damaged.
    static int GetInt(const nlohmann::ordered_json& record, const char* key) {
        const auto& value = record.at(key);
        if (value.is_number_integer()) {
            const auto wide = value.get<long long>();
            if (wide >= INT_MIN && wide <= INT_MAX) return static_cast<int>(wide);
        }
        throw std::out_of_range(std::string("\"") + key + "\" is not a whole number within int range");
    }

    // Throws std::exception (nlohmann's or std::out_of_range) on a text that is not such a list.
    template <typename T>
    static std::vector<T> FromJson(const std::string& json) {
        return nlohmann::ordered_json::parse(json).at("Items").template get<std::vector<T>>();
    }
};
