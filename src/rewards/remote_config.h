#pragma once

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace engine {
class RemoteConfigService;
}

// The three remote values, read once the remote configuration has answered; the defaults until then.
class RemoteConfig : public engine::Behaviour<RemoteConfig> {
public:
    static engine::Ref<RemoteConfig> instance;
    static constexpr const char* kGiftCodeListKey = "GiftCode_Bulwark";
    static constexpr const char* kAdsConfigKey = "BulwarkInfo";
    static constexpr const char* kGiftCodeLinkKey = "Link_Giftcode";

    std::string giftCodeListDefault;
    std::string adsConfigDefault;
    std::string giftCodeLinkDefault;
    std::string giftCodeList;
    std::string adsConfig;  // the ads configuration record as JSON text
    std::string giftCodeLink;
    bool isFetched = false;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Fetched();

    std::shared_ptr<engine::RemoteConfigService> service_;
};
