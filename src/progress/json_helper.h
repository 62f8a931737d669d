#pragma once

// Include only where records are stored as JSON lists: this pulls in the whole JSON library.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// A list of records as one compact JSON text {"Items":[...]} and back.
// T provides to_json/from_json for nlohmann::ordered_json, so each record keeps its field order.
class JsonHelper {
public:
    template <typename T>
    static std::string ToJson(const std::vector<T>& array) {
        nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
        wrapper["Items"] = array;
        return wrapper.dump();
    }

    // Throws nlohmann::ordered_json::exception on a text that is not such a list.
    template <typename T>
    static std::vector<T> FromJson(const std::string& json) {
        return nlohmann::ordered_json::parse(json).at("Items").template get<std::vector<T>>();
    }
};
