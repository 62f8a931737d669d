/*
 * Time becomes particles here: Step ages and moves those alive, drops the expired, then adds
 * emission rate times dt to a debt and makes the whole particles in it. Update calls Step only
 * while the self-driven flag set by Play holds; Simulate clears that flag and calls Step itself,
 * so the two do not both advance the effect. Each change of state ends by working out anew whether
 * updates can pause. Awake seeds the random draws that Emit uses up.
 */
#include "platform/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/seed_draws.h"

namespace engine {

ParticleSystem::LazyRandom::LazyRandom(const LazyRandom& other)
    : seed(other.seed),
      drawn(other.drawn),
      shared(other.shared),
      source(other.source ? std::make_unique<RandomSource>(*other.source) : nullptr) {}

void ParticleSystem::LazyRandom::Seed(std::uint32_t s) {
    seed = s;
    drawn = 0;
    shared = nullptr;
    source.reset();
}

float ParticleSystem::LazyRandom::Range(float min, float max) {
    // The source made below starts at After(seed), where the shared draws end, so the sequence
    // runs on across the switch. A copy takes over the count of draws and resumes at the same
    // place.
    if (drawn < SeedDraws::kCount) {
        if (!shared) shared = SeedDraws::Of(seed);
        return RandomSource::Scale(shared[drawn++], min, max);
    }
    if (!source) source = std::make_unique<RandomSource>(SeedDraws::After(seed));
    return source->Range(min, max);
}

namespace {
// The longest frame the room allows for: a particle lives on through the frame in which it dies.
constexpr float kFrameAllowance = 0.05f;
}  // namespace

std::unique_ptr<Component> ParticleSystem::Clone() const {
    std::unique_ptr<Component> copy = Behaviour::Clone();
    static_cast<ParticleSystem&>(*copy).particles_.reserve(Room());
    return copy;
}

std::size_t ParticleSystem::Room() const {
    // Emitting stops after duration when not looping, and each particle is gone after lifetime.
    const float span = loop ? lifetime : std::min(lifetime, duration);
    // Looping at 30 a second with a lifetime of 1, 30 * 1.05 is 31.5, rounded up to 32, and one
    // more makes 33.
    const float alive = std::ceil(emissionRate * (span + kFrameAllowance)) + 1;
    // The negated test also gives no room for a NaN count. The cap is applied in float before the
    // cast, so a huge rate cannot overflow it.
    if (!(alive > 0) || maxParticles <= 0) return 0;
    return static_cast<std::size_t>(std::min(alive, static_cast<float>(maxParticles)));
}

void ParticleSystem::Awake() { random_.Seed(seed); }

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    Stop();
    Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::Update() {
    if (selfDriven_) Step(Time::deltaTime());
    PauseWhileIdle();
}

void ParticleSystem::PauseWhileIdle() { PauseUpdates(!selfDriven_ || (!emitting_ && particles_.empty())); }

void ParticleSystem::Play() {
    if (!emitting_) time_ = 0;
    emitting_ = true;
    selfDriven_ = true;
    PauseWhileIdle();
}

void ParticleSystem::Stop() {
    emitting_ = false;
    selfDriven_ = false;
    particles_.clear();
    owed_ = 0;
    PauseWhileIdle();
}

void ParticleSystem::Simulate(float dt, bool restart) {
    if (restart) {
        Stop();
        emitting_ = true;
        time_ = 0;
    }
    selfDriven_ = false;
    Step(dt);
    PauseWhileIdle();
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    // Aging comes before emitting, so new particles end the step at age 0 and unmoved.
    Age(dt);
    // Those still alive keep their order.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    time_ += dt;
    owed_ += emissionRate * dt;
    // The fraction carries over: 30 a second at 0.05 s owes 1.5, makes 1 and keeps 0.5, so the
    // next such step makes 2.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (!loop && time_ >= duration) emitting_ = false;
}

void ParticleSystem::Age(float dt) {
    // The same sums as position + velocity * dt and age + dt, four lanes at a time.
    using Lanes = float __attribute__((vector_size(16)));
    static_assert(offsetof(Particle, age) == 12 && offsetof(Particle, velocity) == 16 &&
                  offsetof(Particle, lifetime) == 28 && sizeof(Particle) == 32);
    const Lanes dts = {dt, dt, dt, dt};
    Particle* p = particles_.data();
    for (Particle* const end = p + particles_.size(); p != end; ++p) {
        Lanes moving;
        Lanes speeds;
        auto* bytes = reinterpret_cast<unsigned char*>(p);
        std::memcpy(&moving, bytes, sizeof moving);
        std::memcpy(&speeds, bytes + offsetof(Particle, velocity), sizeof speeds);
        Lanes step = speeds * dts;
        // Lane 3 of speeds holds the lifetime while lane 3 of moving is the age, so that product
        // is replaced by plain dt.
        step[3] = dt;
        moving += step;
        std::memcpy(bytes, &moving, sizeof moving);
    }
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Color c = color;
    if (endColor) {
        c.r += (endColor->r - c.r) * t;
        c.g += (endColor->g - c.g) * t;
        c.b += (endColor->b - c.b) * t;
        c.a += (endColor->a - c.a) * t;
    }
    // The fade multiplies the blended alpha: halfway from alpha 1 to an end alpha of 0.5, 0.75 *
    // 0.5 gives 0.375.
    c.a *= 1 - t;
    return c;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Vector3 centre = gameObject()->position();
    // Particles over the cap are dropped for good, as Step has already taken them off the debt.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 origin = centre;
        if (emitExtents.x > 0) origin.x += random_.Range(-emitExtents.x, emitExtents.x);
        if (emitExtents.y > 0) origin.y += random_.Range(-emitExtents.y, emitExtents.y);
        const float angle = random_.Range(0.0f, 2 * 3.14159265f);
        const float v = speed * random_.Range(0.5f, 1.0f);
        particles_.push_back({origin, 0, {std::cos(angle) * v, std::sin(angle) * v, 0}, lifetime});
    }
}

}  // namespace engine
