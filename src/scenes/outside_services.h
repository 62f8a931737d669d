#pragma once

#include <optional>
#include <string>

#include "platform/house_ads.h"
#include "scenes/remote_config_content.h"

// The outside services of one run, installed for as long as it lives: the remote configuration
// fetched from the content's address (or the one given instead) and the house ads, answering as
// scripted.
class OutsideServices {
public:
    OutsideServices(const RemoteConfigContent& remote, const std::optional<std::string>& address,
                    std::optional<engine::AdsAnswer> ads);
    ~OutsideServices();
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;
};
