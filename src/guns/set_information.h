#pragma once

#include "guns/information_fire_cracker.h"
#include "guns/set_price_up_level_fc.h"

#include "platform/component.h"

// The fixed gun roster and the permanent-upgrade price list. As the start-up scene's object it
// writes the enemy roster to the store and goes on to the scene with build index 1.
class SetInformation : public engine::Behaviour<SetInformation> {
public:
    void Start() override;

    // The row of kind 1..6; row 1 for any other index.
    static InformationFireCracker getInforFC(int index);
    static SetPriceUpLevelFC SetUpFC();
};
