#pragma once

#include <string>

#include "bots/campaign_books.h"
#include "bots/menu_run.h"
#include "platform/house_ads.h"

// A day's errands in the menu, each done by touches (and typing) as a player does, and each booked
// with what the content says it pays or costs. A step the menu does not allow (a claim already taken,
// a video not offered, too little Gcoin) is skipped. Throws std::runtime_error when the menu does not
// show what a step needs.
class MenuErrands {
public:
    MenuErrands(MenuRun& menu, CampaignBooks& books, std::string date);

    // The daily gift's claim when it is open today; `afterClaim` runs right after it.
    void ClaimDailyGift(const std::function<void()>& afterClaim = {});
    // Every finished quest's reward.
    void ClaimQuests();
    // The free-coin video, when the button offers one; `ads` is how the ads answer.
    void WatchFreeVideo(engine::AdsAnswer ads);
    // Types the code into the gift-code popup and confirms it.
    void RedeemGiftCode(const std::string& code);
    // A product of the catalogue from the shop's Gcoin tab, through the store.
    void BuyProduct(const std::string& id);
    // One of each item the reference bot drops that is out of stock, while the balance keeps `keep`.
    void BuyItems(int keep);

private:
    void Press(engine::GameObject& object, int frames = 30);
    void OpenShop();
    void CloseShop();
    engine::GameObject& ShopPart(const std::string& path);

    MenuRun& menu_;
    CampaignBooks& books_;
    std::string date_;
};
