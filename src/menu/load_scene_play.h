#pragma once

#include "platform/component.h"

// The loading scene's only object: loads the match at once.
class LoadScenePlay : public engine::Behaviour<LoadScenePlay> {
public:
    void Start() override;
};
