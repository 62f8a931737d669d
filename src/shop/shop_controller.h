#pragma once

// The shop panel as the match sees it: whether it is open.
class ShopController {
public:
    static inline bool isShopOn = false;
};
