#include "scenes/effect_particles.h"

#include <map>

#include "platform/particle_system.h"

namespace {

struct Look {
    const char* sprite;
    engine::Color color;
    float rate;      // particles a second
    float duration;  // seconds of emission; 0 keeps emitting while shown
    float lifetime;
    float speed;
    float size;
};

// Sparks burst out of hits, deaths and upgrades; embers rise off burning and Hell Fire. The spark
// picture is 24 pixels, white, tinted by each effect.
const std::map<std::string, Look>& Looks() {
    static const std::map<std::string, Look> looks = {
        {"HitBullet", {"efx/spark", {1, 0.95f, 0.6f, 1}, 200, 0.05f, 0.25f, 1.0f, 0.4f}},
        {"HitRocket", {"efx/spark", {1, 0.75f, 0.3f, 1}, 400, 0.06f, 0.4f, 1.3f, 0.6f}},
        {"Explosion", {"efx/spark", {1, 0.6f, 0.2f, 1}, 600, 0.06f, 0.5f, 1.2f, 0.75f}},
        {"Burning", {"efx/spark", {1, 0.5f, 0.15f, 1}, 14, 0, 0.5f, 0.35f, 0.5f}},
        {"EffectUplevel", {"efx/spark", {1, 0.95f, 0.4f, 1}, 300, 0.1f, 0.6f, 0.9f, 0.6f}},
        {"PictureHellFire", {"efx/spark", {1, 0.45f, 0.1f, 1}, 20, 0, 0.6f, 0.5f, 0.6f}},
    };
    return looks;
}

}  // namespace

void AddEffectParticles(engine::GameObject& effect, const std::string& kind) {
    const auto found = Looks().find(kind);
    if (found == Looks().end()) return;
    const Look& look = found->second;
    auto* system = effect.AddComponent<engine::ParticleSystem>();
    system->sprite = engine::SpriteNamed(look.sprite);
    system->color = look.color;
    system->emissionRate = look.rate;
    system->loop = look.duration <= 0;
    system->duration = look.duration;
    system->lifetime = look.lifetime;
    system->speed = look.speed;
    system->size = look.size;
    system->maxParticles = 64;
}
