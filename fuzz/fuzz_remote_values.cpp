// The remote values from any text: the answer check, the ads record and the gift-code list never
// crash, and a code found in a list is the code that was asked for.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/remote_config_service.h"
#include "rewards/gift_code_list.h"
#include "services/ads_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::RemoteConfigService::ReadAnswer(text);
    std::string problem;
    if (const auto record = AdsConfig::Parse(text, problem)) {
        if (record->fillPercent < 0 || record->fillPercent > 100) std::abort();
    } else if (problem.empty()) {
        std::abort();
    }
    // The first line is the typed code, the rest the list.
    const std::size_t newline = text.find('\n');
    const std::string code = text.substr(0, newline);
    const std::string list = GiftCodeList::WithoutCarriageReturns(newline == std::string::npos ? "" : text.substr(newline + 1));
    if (list.find('\r') != std::string::npos) std::abort();
    if (const auto entry = GiftCodeList::Find(list, code)) {
        if (code.empty() || entry->substr(0, entry->find('-')) != code) std::abort();
        GiftCodeList::CoinReward(*entry);
    }
    return 0;
}
