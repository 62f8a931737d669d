#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

// The enemy information board of a match, as far as the guns need it: whether it is open, and
// the Gcoin price of a kind's next permanent upgrade.
class InfoBoard : public engine::Behaviour<InfoBoard> {
public:
    static engine::Ref<InfoBoard> instance;

    void Awake() override;

    // The board counts as open while its object is shown.
    static bool IsOpen();
    // lis_GcoinFC<k>[n] with n the kind's permanent level; 8888 for an index outside 1..6.
    static int GetGunPrice(int k);
};
