/*
 * Moves an object by its velocity each frame, damping first, so the move already uses the slowed
 * velocity.
 */
#include "platform/fling_body.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace engine {

void FlingBody::Update() { Step(Time::deltaTime()); }

void FlingBody::Step(float dt) {
    if (dt <= 0 || velocity == Vector3{}) return;
    velocity = velocity / (1 + dt * linearDamping);
    gameObject()->SetPosition(gameObject()->position() + velocity * dt);
}

}  // namespace engine
