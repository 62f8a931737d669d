/*
 * Builds the spark effects for blasts, bands and trail puffs on top of one shared setup. Sparks
 * adds the particle component with its picture and colours, and each builder then sets timing,
 * speed and amount. Blasts and puffs get an inactive child of their own, while a band is added to
 * the caller's object.
 */
#include "scenes/item_effects.h"

#include "platform/engine.h"
#include "platform/particle_system.h"

namespace {

using engine::Color;

constexpr float kBlastLife = 0.5f;
constexpr float kBlastSparksPerSecond = 300;
constexpr float kBandLife = 0.4f;
constexpr float kBandSpeed = 0.35f;
constexpr float kBandSparksPerUnit = 120;  // a second, per square unit of band
constexpr int kBandMaxSparks = 300;

struct Palette {
    Color from, to;
};

Palette PaletteOf(EffectLook look) {
    switch (look) {
        case EffectLook::Fire: return {{1, 0.95f, 0.6f, 1}, {0.85f, 0.2f, 0.05f, 1}};
        case EffectLook::Frost: return {{0.9f, 0.97f, 1, 1}, {0.1f, 0.5f, 0.9f, 1}};
        case EffectLook::Shot: return {{1, 0.85f, 0.3f, 1}, {1, 0.05f, 0.2f, 1}};
        case EffectLook::Trail: return {{1, 1, 1, 1}, {0, 0.75f, 0.65f, 1}};
    }
    // Reached just for a value outside the enum, which then shows as plain white.
    return {Color::White(), Color::White()};
}

// Sets the look alone; the caller still has to set lifetime, speed and emission.
engine::ParticleSystem& Sparks(engine::GameObject& o, EffectLook look) {
    auto* p = o.AddComponent<engine::ParticleSystem>();
    p->sprite = engine::SpriteNamed("efx/spark", 24, 24);
    const Palette palette = PaletteOf(look);
    p->color = palette.from;
    p->endColor = palette.to;
    return *p;
}

}  // namespace

engine::GameObject* BuildBlastEffect(engine::GameObject* parent, float radius, float seconds) {
    engine::GameObject* o = engine::Engine::Get().CreateObject("Blast", parent);
    o->SetActive(false);
    engine::ParticleSystem& p = Sparks(*o, EffectLook::Fire);
    p.loop = false;
    p.duration = seconds;
    // With the default 0.15 seconds this makes about 45 sparks.
    p.emissionRate = kBlastSparksPerSecond;
    p.lifetime = kBlastLife;
    // The fastest sparks reach the edge as they fade.
    p.speed = radius / kBlastLife;
    p.size = 2;
    return o;
}

void AddBandEffect(engine::GameObject& object, const engine::Vector3& halfSize, EffectLook look) {
    engine::ParticleSystem& p = Sparks(object, look);
    p.emitExtents = halfSize;
    p.lifetime = kBandLife;
    p.speed = kBandSpeed;
    p.maxParticles = kBandMaxSparks;
    p.size = 1.5f;
    // Half sizes multiply to a quarter of the area, hence the 4. A 0.6 by 5 band covers 3 square
    // units and emits 360 sparks a second; at a life of 0.4 seconds about 144 are alive, under the
    // cap of 300.
    p.emissionRate = kBandSparksPerUnit * 4 * halfSize.x * halfSize.y;
}

engine::GameObject* BuildTrailPuff(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = engine::Engine::Get().CreateObject(name, parent);
    o->SetActive(false);
    engine::ParticleSystem& p = Sparks(*o, EffectLook::Trail);
    p.loop = false;
    p.duration = 0.1f;
    // Over 0.1 seconds this gives about 12 sparks a puff.
    p.emissionRate = 120;
    p.lifetime = 0.4f;
    p.speed = 0.3f;
    return o;
}
