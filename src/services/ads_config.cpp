/*
 * Turns the ads record's JSON text into an AdsConfig, checking one field after another. Absent
 * fields keep their defaults, while a field of the wrong type rejects the whole record with a
 * reason.
 */
#include "services/ads_config.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A missing field stays empty; a present one must be a text.
bool ReadText(const json& record, const char* key, std::string& into, std::string& problem) {
    const auto it = record.find(key);
    if (it == record.end()) return true;
    if (!it->is_string()) {
        problem = std::string("\"") + key + "\" is " + it->type_name() + ", not a text";
        return false;
    }
    into = it->get<std::string>();
    return true;
}

bool ReadFill(const json& record, int& into, std::string& problem) {
    const auto it = record.find("fillPercent");
    if (it == record.end()) return true;
    // The range is checked on the wide integer before it is narrowed to int. So 0 and 100 pass,
    // 101 and -1 fail, and 50.0 fails because JSON reads it as a floating-point number.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 100) {
        problem = "\"fillPercent\" must be a whole number from 0 to 100";
        return false;
    }
    into = static_cast<int>(it->get<long long>());
    return true;
}

}  // namespace

std::optional<AdsConfig> AdsConfig::Parse(const std::string& text, std::string& problem) {
    // The false argument turns exceptions off: broken text gives a discarded value, which the next
    // line reports.
    const json record = json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        problem = "the record is not a JSON object";
        return std::nullopt;
    }
    AdsConfig c;
    // The && chain stops at the first bad field, so problem describes that one alone. The key
    // "idFull" fills idInterstitial.
    const bool ok = ReadText(record, "nameApp", c.nameApp, problem) && ReadText(record, "package", c.package, problem) &&
                    ReadText(record, "idApp", c.idApp, problem) && ReadText(record, "idBanner", c.idBanner, problem) &&
                    ReadText(record, "idFull", c.idInterstitial, problem) &&
                    ReadText(record, "idVideo", c.idVideo, problem) &&
                    ReadText(record, "idSecondNetwork", c.idSecondNetwork, problem) && ReadFill(record, c.fillPercent, problem);
    if (!ok) return std::nullopt;
    return c;
}
