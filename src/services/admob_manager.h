#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

// The ads service. Until ad providers exist no rewarded video is ever ready.
class AdmobManager : public engine::Behaviour<AdmobManager> {
public:
    static engine::Ref<AdmobManager> instan;

    bool IsRewardVideoAvailable() const { return false; }
};
