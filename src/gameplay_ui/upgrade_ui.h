#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

// The permanent-upgrade panel of a match. Its rows arrive with the information board; opening
// and closing it already hold and release the pause as the panel does.
class UpgradeUI : public engine::Behaviour<UpgradeUI> {
public:
    static engine::Ref<UpgradeUI> instan;

    void Awake() override;
    void OnOffBoardInfor(bool isOn);
    static bool IsOpen() { return instan && instan->gameObject()->activeSelf(); }
};
