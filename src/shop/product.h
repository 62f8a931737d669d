#pragma once

#include <string>

// What a product row grants.
enum class ProductKind { Coin = 0, Item = 1, RemoveAds = 2, Starterpack = 3 };

// One product of the catalogue (content/products.json).
struct Product {
    std::string id;
    std::string title;
    ProductKind kind = ProductKind::Coin;
    int value = 0;      // Gcoin of a pack or of the starter pack; items of each kind in the bundle
    int storeKind = 0;  // 0 consumable, 1 non-consumable
    float price = 0;    // the catalogue's display price, in dollars
};
