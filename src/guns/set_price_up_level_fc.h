#pragma once

#include <array>
#include <string>

// Gcoin prices of the permanent kind upgrades, by permanent level 0..5.
struct SetPriceUpLevelFC {
    std::string name;
    std::array<int, 6> lis_GcoinFC1{}, lis_GcoinFC2{}, lis_GcoinFC3{}, lis_GcoinFC4{}, lis_GcoinFC5{}, lis_GcoinFC6{};

    // The list of kind k (1..6), or none.
    const std::array<int, 6>* ListOf(int k) const {
        switch (k) {
            case 1: return &lis_GcoinFC1;
            case 2: return &lis_GcoinFC2;
            case 3: return &lis_GcoinFC3;
            case 4: return &lis_GcoinFC4;
            case 5: return &lis_GcoinFC5;
            case 6: return &lis_GcoinFC6;
            default: return nullptr;
        }
    }
};
