/*
 * Turns enemies.json into one checked record per enemy kind, and turns such a record into a hidden
 * game object that serves as the template for that kind. Reading gathers faults over the whole
 * file and throws them together, so no record leaves a load that found a fault. Building needs a
 * current engine; it hangs the bar, shadow and effects under the enemy as children and gives the
 * unit pointers to them.
 */
#include "scenes/enemy_templates.h"

#include "match/enemy.h"
#include "match/health_bar.h"
#include "platform/circle_collider2d.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "scenes/effect_particles.h"
#include "scenes/json_fields.h"
#include "scenes/map_loader.h"

using namespace json_fields;

namespace {

// Straight hits get several effect objects per enemy; a rocket hit, slowing, burning and death
// have one each.
constexpr int kHitEffects = 3;

// Zero passes, so callers that need more than zero test for it themselves. When nothing could be
// read the fallback is returned. A negative value is recorded as a fault and still returned, but
// goes no further because LoadEnemyKinds throws before handing out its records.
float Positive(Faults& faults, const json& o, const std::string& path, const char* key, float fallback,
               bool required) {
    const auto v = ReadNumber(faults, o, path, key, required);
    if (!v) return fallback;
    if (*v < 0) faults.Add(Key(path, key), "must not be negative");
    return static_cast<float>(*v);
}

// Keeps going after a fault so that one pass covers the whole kind. Optional fields mostly pass
// the record's own default as the fallback: without speedRotation it stays 8. The required heart
// and speedMove fall back to 1, which keeps a missing one from being reported again as zero.
EnemyKindData ReadKind(Faults& faults, const json& o, const std::string& path, int kind, const ContentLimits& limits) {
    EnemyKindData k;
    k.kind = kind;
    k.hitPoints = Positive(faults, o, path, "heart", 1, true);
    if (k.hitPoints == 0) faults.Add(Key(path, "heart"), "an enemy needs health");
    if (k.hitPoints > limits.maxHealth)
        faults.Add(Key(path, "heart"), "at most " + Number(limits.maxHealth) + " (maxHealth of limits.json)");
    k.speedMove = Positive(faults, o, path, "speedMove", 1, true);
    if (k.speedMove == 0) faults.Add(Key(path, "speedMove"), "an enemy must move");
    k.speedRotation = Positive(faults, o, path, "speedRotation", k.speedRotation, false);
    k.timeWaitBoat = Positive(faults, o, path, "timeWaiteBoat", 0, false);
    k.getMoney = ReadInt(faults, o, path, "getMoney", true).value_or(0);
    if (k.getMoney < 0 || k.getMoney > limits.maxGetMoney)
        faults.Add(Key(path, "getMoney"),
                   "must be from 0 to " + std::to_string(limits.maxGetMoney) + " (maxGetMoney of limits.json)");
    k.timeBurn = Positive(faults, o, path, "timeBurn", k.timeBurn, false);
    k.radius = Positive(faults, o, path, "radius", k.radius, false);
    k.pictureScale = Positive(faults, o, path, "pictureScale", k.pictureScale, false);
    k.sprite = ReadString(faults, o, path, "sprite").value_or("");
    if (const json* boat = Member(faults, o, path, "isBoat", false))
        k.isBoat = AsBool(faults, *boat, Key(path, "isBoat")).value_or(false);
    if (const json* shadow = ReadArray(faults, o, path, "posShadow", false)) {
        // Tested first because the branch below indexes elements 0 and 1 directly; three numbers
        // are refused just as one is.
        if (shadow->size() != 2) {
            faults.Add(Key(path, "posShadow"), "must hold x and y");
        } else {
            const auto x = AsNumber(faults, (*shadow)[0], Index(Key(path, "posShadow"), 0));
            const auto y = AsNumber(faults, (*shadow)[1], Index(Key(path, "posShadow"), 1));
            k.posShadow = {static_cast<float>(x.value_or(0)), static_cast<float>(y.value_or(0)), 0};
        }
    }
    return k;
}

// The name serves twice, as the object's name and as the sprite's: "Burning" shows efx/Burning, so
// renaming an effect also changes the picture it asks for.
engine::GameObject* Effect(engine::Engine& e, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed("efx/" + name);
    o->SetActive(false);
    return o;
}

}  // namespace

std::map<int, EnemyKindData> LoadEnemyKinds(const std::filesystem::path& file, const ContentLimits& limits) {
    Faults faults(file.string());
    std::map<int, EnemyKindData> kinds;
    const auto doc = ReadJson(faults, file);
    if (doc && IsObject(faults, *doc, "")) {
        const json* list = Member(faults, *doc, "", "kinds", true);
        if (list && IsObject(faults, *list, "kinds")) {
            for (const auto& [key, value] : list->items()) {
                const std::string path = Key("kinds", key);
                int kind = 0;
                try {
                    kind = std::stoi(key);
                } catch (const std::exception&) {
                    // stoi throws on text without a leading number and on numbers too large for an
                    // int. Such a key never equals "0", so the test below reports it.
                    kind = 0;
                }
                // Comparing with to_string refuses other spellings: "7x" and "07" both parse as 7
                // but are not "7". Without this, two keys could land on one kind and the later
                // would replace the earlier.
                if (kind < kFirstEnemyKind || kind > kLastEnemyKind || std::to_string(kind) != key) {
                    faults.Add(path, "a kind is a number from 1 to 18");
                    continue;
                }
                if (IsObject(faults, value, path)) kinds[kind] = ReadKind(faults, value, path, kind, limits);
            }
        }
    }
    // Records with faults are already in the map at this point, so the throw has to come before
    // the return.
    faults.ThrowIfAny();
    return kinds;
}

constexpr float kMaxBarWidth = 0.6f;

engine::GameObject* BuildEnemyTemplate(const EnemyKindData& kind) {
    engine::Engine& e = engine::Engine::Get();
    engine::GameObject* root = e.CreateObject("Enemy" + std::to_string(kind.kind));
    root->SetActive(false);
    root->tag = "Enemy";
    root->layer = Enemy::kLayerEnemy;
    root->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed(kind.sprite);
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->radius = kind.radius;
    collider->isTrigger = true;

    auto* unit = root->AddComponent<Enemy>();
    unit->hitPoints = kind.hitPoints;
    unit->speedMove = kind.speedMove;
    unit->speedRotation = kind.speedRotation;
    unit->timeWaitBoat = kind.timeWaitBoat;
    unit->isBoat = kind.isBoat;
    unit->getMoney = kind.getMoney;
    unit->timeBurn = kind.timeBurn;
    unit->posShadow = kind.posShadow;
    for (const char* clip : {"sfx/enemy_die1", "sfx/enemy_die2", "sfx/enemy_die3"})
        unit->clipEnemyDie.push_back(engine::ClipNamed(clip));
    // Over the picture, which the larger kinds draw bigger than their collider.
    engine::GameObject* bar = Effect(e, "HealthBar", root);
    // With radius 0.2 and pictureScale 1 the bar sits at 0.26 and is 0.4 wide; with pictureScale 2
    // it sits at 0.46 and its width of 0.8 is cut to 0.6.
    const float pictureRadius = kind.radius * kind.pictureScale;
    bar->SetLocalPosition({0, pictureRadius + 0.06f, 0});
    bar->SetLocalScale({std::min(pictureRadius * 2, kMaxBarWidth), 0.05f, 1});
    // The same height as in the bar's local position above; change the two together.
    bar->AddComponent<HealthBar>()->height = pictureRadius + 0.06f;
    unit->hitPointsBar = bar;
    engine::GameObject* shadow = e.CreateObject("Shadow", root);
    shadow->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteNamed(kind.sprite + "_shadow");
    unit->objectShadow = shadow;
    for (int i = 0; i < kHitEffects; ++i) {
        engine::GameObject* hit = Effect(e, "HitBullet", root);
        AddEffectParticles(*hit, "HitBullet");
        unit->hitEffectStraight.push_back(hit);
    }
    unit->hitEffectRocket = Effect(e, "HitRocket", root);
    AddEffectParticles(*unit->hitEffectRocket, "HitRocket");
    // Slowing shows its picture alone: the particle table has no entry for "Slowed".
    unit->hitEffectSlow = Effect(e, "Slowed", root);
    unit->hitEffectBurnFire = Effect(e, "Burning", root);
    AddEffectParticles(*unit->hitEffectBurnFire, "Burning");
    unit->effectWhenDie = Effect(e, "Explosion", root);
    AddEffectParticles(*unit->effectWhenDie, "Explosion");
    return root;
}
