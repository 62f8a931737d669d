#pragma once

#include "guns/gun_roster_row.h"
#include "guns/permanent_upgrade_prices.h"

#include "platform/component.h"

// The fixed gun roster and the permanent-upgrade price list. As the start-up scene's object it
// writes the enemy roster to the store and goes on to the scene with build index 1.
class GunRoster : public engine::Behaviour<GunRoster> {
public:
    void Start() override;

    // The row of kind 1..6; row 1 for any other index.
    static GunRosterRow getInfoGun(int index);
    static PermanentUpgradePrices MakePermanentUpgradePrices();
};
