#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/particle_system.h"

// An effect that keeps playing while the game stands frozen: its first particle system is advanced
// by the real frame time. It freezes the game itself only as a pause owner (through the match's
// one pause); without an owner it leaves the time scale alone.
class FrozenTimeParticles : public engine::Behaviour<FrozenTimeParticles> {
public:
    engine::Ref<engine::ParticleSystem> particle1, particle2, particle3;
    bool isPlay = false;
    std::string pauseOwner;

    void Start() override;
    void Update() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // Shows the three systems and starts the first again from nothing.
    void PlayParticle1();
};
