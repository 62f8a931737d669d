#pragma once

#include "platform/component.h"

// The loading scene's only object: loads the match at once.
class LoadingScene : public engine::Behaviour<LoadingScene> {
public:
    void Start() override;
};
