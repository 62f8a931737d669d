/*
 * Puts the remote configuration service and the ads networks in place for the whole program on
 * construction and takes both out on destruction, so two instances must not overlap.
 */
#include "scenes/outside_services.h"

#include "platform/remote_config_service.h"

OutsideServices::OutsideServices(const RemoteConfigContent& remote, const std::optional<std::string>& address,
                                 std::optional<engine::AdsAnswer> ads) {
    engine::RemoteConfigSettings settings;
    // An address that is given wins even when it is empty.
    settings.address = address.value_or(remote.address);
    settings.limits = remote.limits;
    engine::RemoteConfigService::Use(std::make_shared<engine::RemoteConfigService>(engine::MakeCurlFetch(), settings));
    engine::UseAdsNetworks(engine::HouseAdsNetworks(ads));
}

OutsideServices::~OutsideServices() {
    engine::RemoteConfigService::Use(nullptr);
    engine::UseAdsNetworks(nullptr);
}
