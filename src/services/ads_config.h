#pragma once

#include <optional>
#include <string>

// The ads configuration record, read from the remote value "BulwarkInfo": the ads application and
// its ad units. The house ads also read how often they fill.
struct AdsConfig {
    std::string nameApp;
    std::string package;
    std::string idApp;
    std::string idBanner;
    std::string idInterstitial;
    std::string idVideo;
    std::string idSecondNetwork;
    int fillPercent = 100;

    // The record from its JSON text; none, with the reason, when it is not a well-formed record.
    static std::optional<AdsConfig> Parse(const std::string& text, std::string& problem);
};
