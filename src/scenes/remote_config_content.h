#pragma once

#include <filesystem>
#include <string>

#include "platform/http_fetch.h"

// content/remote_config.json: where the remote configuration is fetched from, how long and how
// much is waited for, and the values in force until it answers.
struct RemoteConfigContent {
    std::string address;  // empty: nothing is fetched
    engine::FetchLimits limits;
    std::string giftCodeList;
    std::string adsConfig;
    std::string giftCodeLink;
    // The application store: its web address and the maker's identifier there.
    std::string storeAddress, developerId;
};

// Throws ContentError naming the file and field of every fault (the default ads record included).
RemoteConfigContent LoadRemoteConfigContent(const std::filesystem::path& file);
