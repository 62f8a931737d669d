#pragma once

#include "platform/game_object.h"
#include "platform/math.h"

// The items' effects, drawn as sparks: a blast's burst, a band of sparks over a sweep or a shot,
// and the cutter's trail puffs. Each plays when its object is shown.
enum class EffectLook { Fire, Frost, Shot, Trail };

// An inactive child that bursts over a blast of this radius for `seconds`.
engine::GameObject* BuildBlastEffect(engine::GameObject* parent, float radius, float seconds = 0.15f);
// Sparks over the whole of an object's box, `halfSize` each way, for as long as it is shown.
void AddBandEffect(engine::GameObject& object, const engine::Vector3& halfSize, EffectLook look);
// An inactive child that puffs once.
engine::GameObject* BuildTrailPuff(engine::GameObject* parent, const std::string& name);
