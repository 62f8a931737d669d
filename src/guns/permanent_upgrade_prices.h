#pragma once

#include <array>
#include <string>

// Gcoin prices of the permanent kind upgrades, by permanent level 0..5.
struct PermanentUpgradePrices {
    std::string name;
    std::array<int, 6> gcoinPricesGun1{}, gcoinPricesGun2{}, gcoinPricesGun3{}, gcoinPricesGun4{}, gcoinPricesGun5{}, gcoinPricesGun6{};

    // The list of kind k (1..6), or none.
    const std::array<int, 6>* ListOf(int k) const {
        switch (k) {
            case 1: return &gcoinPricesGun1;
            case 2: return &gcoinPricesGun2;
            case 3: return &gcoinPricesGun3;
            case 4: return &gcoinPricesGun4;
            case 5: return &gcoinPricesGun5;
            case 6: return &gcoinPricesGun6;
            default: return nullptr;
        }
    }
};
