#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

// The permanent-upgrade panel of a match. Its rows arrive with the information board; opening
// and closing it already hold and release the pause as the panel does.
class UpgradePanel : public engine::Behaviour<UpgradePanel> {
public:
    static engine::Ref<UpgradePanel> instance;

    void Awake() override;
    void OnOffBoardInfo(bool isOn);
    // The panel's close button.
    void OnClickClose() { OnOffBoardInfo(false); }
    static bool IsOpen() { return instance && instance->gameObject()->activeSelf(); }
};
