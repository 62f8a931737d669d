/*
 * Flies straight along its own heading and lets go of prepared shells while the target is in
 * range. Start frees it from its placement, then Update moves it and drops at most one shell a
 * frame until the list is used up. After that isUpdate leaves just the flight running until a
 * timer switches it off.
 */
#include "items/helicopter.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "guns/shell.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

void Helicopter::RemapRefs(const engine::ObjectMap& map) {
    for (auto& shell : shellObjects) map.Remap(shell);
}

void Helicopter::Start() {
    engine::GameObject* placement = gameObject()->parent();
    // Detached before the placement is switched off, or the helicopter would go inactive with it.
    gameObject()->SetParent(nullptr);
    if (placement) placement->SetActive(false);
    CallSoundPlaySingle(clipFlyFly);
    Invoke(&Helicopter::SetOffThis, kLifeSeconds);
}

void Helicopter::Update() {
    // Rotation 0 flies towards +y and 90 degrees towards -x.
    const float heading = gameObject()->rotation() * engine::kDegToRad;
    const engine::Vector3 up{-std::sin(heading), std::cos(heading), 0};
    gameObject()->SetPosition(gameObject()->position() + up * (speedMoveFlight * engine::Time::deltaTime()));
    if (isUpdate) return;
    if (shellsDropped < static_cast<int>(shellObjects.size())) {
        // With the defaults a pass over the middle covers 3.2 units at speed 3, about 1.07
        // seconds, which is time for about seven shells. Any left over stay undropped, and the
        // timer from Start ends the flight.
        const bool near = engine::Vector3::Distance2D(gameObject()->position(), posWhenClickUp) <= sphereFireFlight;
        if (near && engine::Time::time() > t) ReleaseShell();
        return;
    }
    engine::Log::Info("Het ten lua");
    Invoke(&Helicopter::SetOffThis, kAfterLastShellSeconds);
    isUpdate = true;
}

void Helicopter::ReleaseShell() {
    t = engine::Time::time() + timeBetweenShells;
    engine::GameObject* shell = shellObjects[static_cast<std::size_t>(shellsDropped)].get();
    // Counted before the checks, so an empty entry or one without a Shell is skipped instead of
    // being tried forever.
    ++shellsDropped;
    auto* flight = shell ? shell->GetComponent<Shell>() : nullptr;
    if (!flight) return;
    // Speed, target and damage are set before activation, so the shell has them when it starts to
    // run.
    flight->speedMove = speedMoveShell;
    flight->posTarget = RandomShellTarget(posWhenClickUp);
    flight->damage = damageShell;
    shell->SetActive(true);
    shell->SetParent(nullptr);
}

engine::Vector3 Helicopter::RandomShellTarget(const engine::Vector3& p) const {
    // Each axis gets its own offset. The defaults, -0.6 to 0.8, spread the shells over a square
    // 1.4 wide whose middle lies 0.1 up and right of the target.
    const float a = engine::Random::Range(minDistan, maxDistan);
    const float b = engine::Random::Range(minDistan, maxDistan);
    return p + engine::Vector3{a, b, 0};
}

void Helicopter::SetOffThis() { gameObject()->SetActive(false); }

void Helicopter::CallSoundPlaySingle(const engine::AudioClipHandle& c) {
    if (SoundManager::instance && c) SoundManager::instance->PlaySingle(c);
}
