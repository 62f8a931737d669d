/*
 * Advances a particle system by unscaled frame time, so it moves even at time scale zero.
 * PlayParticle1 sets isPlay, and Update then steps the effect on each frame.
 */
#include "gameplay_ui/frozen_time_particles.h"

#include "gameplay_ui/match_input.h"
#include "platform/engine.h"
#include "platform/game_object.h"

void FrozenTimeParticles::Start() {
    if (!pauseOwner.empty() && MatchInput::instance) MatchInput::instance->PauseGame(pauseOwner);
    if (particle1) particle1->Stop();
}

void FrozenTimeParticles::Update() {
    if (isPlay && particle1) particle1->Simulate(engine::Time::unscaledDeltaTime(), false);
}

void FrozenTimeParticles::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(particle1);
    map.Remap(particle2);
    map.Remap(particle3);
}

void FrozenTimeParticles::PlayParticle1() {
    for (const auto* p : {&particle1, &particle2, &particle3})
        if (*p) (*p)->gameObject()->SetActive(true);
    isPlay = true;
    // Passing true restarts the effect; Update passes false to continue from where it stands.
    if (particle1) particle1->Simulate(engine::Time::unscaledDeltaTime(), true);
}
