/*
 * Reads the remote configuration's address, fetch limits, default values and store page data from
 * one JSON document. Each section has its own reader, which stores good values in the shared
 * result and records bad ones in the shared Faults. The sections are read independently, so a
 * fault in one does not hide those in the next, and the load throws after the last.
 */
#include "scenes/remote_config_content.h"

#include "rewards/remote_config.h"
#include "scenes/json_fields.h"
#include "services/ads_config.h"

using namespace json_fields;

namespace {

constexpr double kMaxTimeoutSeconds = 60;
// 16 << 20 is 16777216 bytes.
constexpr long long kMaxAnswerBytes = 16 << 20;

void ReadLimits(Faults& faults, const json& doc, engine::FetchLimits& limits) {
    if (const auto seconds = ReadNumber(faults, doc, "", "timeoutSeconds", true)) {
        if (*seconds <= 0 || *seconds > kMaxTimeoutSeconds)
            faults.Add("timeoutSeconds", "must be above 0 and at most 60");
        else
            limits.timeout = std::chrono::milliseconds(static_cast<long long>(*seconds * 1000));
    }
    if (const auto bytes = ReadInt(faults, doc, "", "maxAnswerBytes", true)) {
        if (*bytes < 1 || *bytes > kMaxAnswerBytes)
            faults.Add("maxAnswerBytes", "must be from 1 to " + std::to_string(kMaxAnswerBytes));
        else
            limits.maxBytes = static_cast<std::size_t>(*bytes);
    }
}

void ReadDefaults(Faults& faults, const json& doc, RemoteConfigContent& c) {
    const json* defaults = Member(faults, doc, "", "defaults", true);
    if (!defaults || !IsObject(faults, *defaults, "defaults")) return;
    // A value that cannot be read leaves the target as it was.
    const auto text = [&](const char* key, std::string& into) {
        if (auto v = ReadString(faults, *defaults, "defaults", key)) into = *v;
    };
    text(RemoteConfig::kGiftCodeListKey, c.giftCodeList);
    text(RemoteConfig::kAdsConfigKey, c.adsConfig);
    text(RemoteConfig::kGiftCodeLinkKey, c.giftCodeLink);
    std::string problem;
    // The ads record is text that holds a structure of its own, so it is parsed here as a trial: a
    // broken default stops the load instead of showing up when it is first needed. An absent key
    // is not parsed.
    if (defaults->contains(RemoteConfig::kAdsConfigKey) && !AdsConfig::Parse(c.adsConfig, problem))
        faults.Add(Key("defaults", RemoteConfig::kAdsConfigKey), problem);
}

void ReadStorePages(Faults& faults, const json& doc, RemoteConfigContent& c) {
    const json* pages = Member(faults, doc, "", "storePages", true);
    if (!pages || !IsObject(faults, *pages, "storePages")) return;
    const auto text = [&](const char* key, std::string& into) {
        if (auto v = ReadString(faults, *pages, "storePages", key)) into = *v;
    };
    text("address", c.storeAddress);
    text("developerId", c.developerId);
}

}  // namespace

RemoteConfigContent LoadRemoteConfigContent(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    RemoteConfigContent c;
    const auto doc = ReadJson(faults, file);
    // Without a readable object the sections are skipped, so one broken document does not produce
    // a missing fault for each field.
    if (doc && IsObject(faults, *doc, "")) {
        if (auto address = ReadString(faults, *doc, "", "address")) c.address = *address;
        ReadLimits(faults, *doc, c.limits);
        ReadDefaults(faults, *doc, c);
        ReadStorePages(faults, *doc, c);
    }
    faults.ThrowIfAny();
    return c;
}
