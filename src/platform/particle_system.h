#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/sprite.h"

namespace engine {

// A burst of small pictures flying out of their object and fading away. It plays by itself in game
// time (from each showing of its object when it plays on awake), or is driven by hand with Simulate
// (a frozen game's effect advances it by the real frame time). Its own random source keeps it out of
// the match's draws.
class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    // Laid out as two sets of four lanes, position and age, velocity and lifetime, so that aging one
    // is a single multiply and add of each.
    struct Particle {
        Vector3 position;  // world
        float age = 0;
        Vector3 velocity;  // world units a second
        float lifetime = 1;
    };

    SpriteHandle sprite;
    Color color = Color::White();
    // The colour a particle turns to over its life when set; either way it fades out as it ages.
    std::optional<Color> endColor;
    float emissionRate = 30;  // particles a second while emitting
    float lifetime = 1;       // seconds each particle lives
    float speed = 1;          // world units a second, in a random direction
    float size = 1;           // scale of the picture
    Vector3 emitExtents;      // half size of the box around the object that particles start in
    int maxParticles = 300;
    bool loop = true;
    float duration = 1;  // seconds of emission when not looping
    bool playOnAwake = true;
    std::uint32_t seed = 1;

    // A copy starts with room for as many particles as its settings keep alive at once, so that its
    // first bursts do not grow the list in the middle of a match.
    std::unique_ptr<Component> Clone() const override;
    void Awake() override;
    // Shown again, it plays again from nothing (when it plays on awake); hidden, it holds nothing.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Plays by itself from where it is.
    void Play();
    // Stops emitting and removes every particle.
    void Stop();
    // Advances by dt seconds whatever the time scale and leaves it driven by hand; with restart
    // it starts again from nothing first.
    void Simulate(float dt, bool restart);

    bool isPlaying() const { return selfDriven_; }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // What a particle is drawn in at its age.
    Color ColorAt(const Particle& p) const;

private:
    std::size_t Room() const;
    void Step(float dt);
    // Ages and moves every particle by dt.
    void Age(float dt);
    void Emit(int count);
    // Not driving itself, or with nothing to emit or age, its Update has nothing to do.
    void PauseWhileIdle();

    // Draws from its seed: the seed's first draws are shared by every system (SeedDraws), and most
    // systems never get past them; a source of its own is made where they end. A copy draws what
    // the original would.
    struct LazyRandom {
        std::uint32_t seed = 1;
        std::uint32_t drawn = 0;
        const std::uint32_t* shared = nullptr;
        std::unique_ptr<RandomSource> source;
        LazyRandom() = default;
        LazyRandom(const LazyRandom& other);
        LazyRandom& operator=(const LazyRandom&) = delete;
        // Starts the draws afresh from this seed.
        void Seed(std::uint32_t s);
        float Range(float min, float max);
    };

    std::vector<Particle> particles_;
    LazyRandom random_;
    bool emitting_ = false;
    bool selfDriven_ = false;
    float time_ = 0;
    float owed_ = 0;  // particles due but not yet made
};

}  // namespace engine
