/*
 * Keeps three remote strings filled: Start puts the defaults in force and starts the service,
 * Update polls it, and Fetched takes over the answer and sets isFetched.
 */
#include "rewards/remote_config.h"

#include "platform/remote_config_service.h"
#include "platform/single_instance.h"

engine::Ref<RemoteConfig> RemoteConfig::instance;

void RemoteConfig::Awake() {
    if (engine::KeepSingleInstance(this, instance)) isFetched = false;
}

void RemoteConfig::Start() {
    giftCodeList = giftCodeListDefault;
    adsConfig = adsConfigDefault;
    giftCodeLink = giftCodeLinkDefault;
    service_ = engine::RemoteConfigService::Current();
    // The notice may come after this component is gone, so the callback holds a Ref and tests it.
    engine::Ref<RemoteConfig> self(this);
    service_->Start([self](const engine::FetchedNotice&) {
        if (self) self->Fetched();
    });
}

void RemoteConfig::Update() {
    if (service_) service_->Poll();
}

// Whatever the notification says: the values in force are the newest good answer, else the defaults.
void RemoteConfig::Fetched() {
    giftCodeList = service_->GetString(kGiftCodeListKey, giftCodeListDefault);
    adsConfig = service_->GetString(kAdsConfigKey, adsConfigDefault);
    giftCodeLink = service_->GetString(kGiftCodeLinkKey, giftCodeLinkDefault);
    isFetched = true;
}
