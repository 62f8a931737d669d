#pragma once

#include <string>

#include "platform/game_object.h"

// Gives an effect object of the match (a hit, a death, burning, an upgrade, Hell Fire)
// the particles that fly out of it each time it is shown. Effects without particles are left as
// they are.
void AddEffectParticles(engine::GameObject& effect, const std::string& kind);
