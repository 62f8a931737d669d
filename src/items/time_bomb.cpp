/*
 * Runs a bomb from its animation events: one plays the starting sound, another sets off the blast.
 * The blast shows the effect, damages the enemies found within the radius and deactivates the
 * bomb, while a timed call hides the effect later.
 */
#include "items/time_bomb.h"

#include "audio/sound_manager.h"
#include "match/enemy.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

void TimeBomb::RemapRefs(const engine::ObjectMap& map) { map.Remap(objEfx); }

void TimeBomb::Start() {
    if (auto* fuse = gameObject()->GetComponent<engine::ClipAnimator>()) fuse->Play(kFuseClip);
}

bool TimeBomb::ReceiveAnimationEvent(const std::string& operation) {
    if (operation == "PlaySoundStartBomb") {
        PlaySoundStartBomb();
    } else if (operation == "ActionBomb") {
        ActionBomb();
    } else {
        return false;
    }
    return true;
}

void TimeBomb::PlaySoundStartBomb() { PlaySound(clipBombStart); }

void TimeBomb::ActionBomb() {
    if (objEfx) {
        // Detached first, because the bomb is deactivated below and would hide a child effect with
        // it.
        objEfx->SetParent(nullptr);
        objEfx->SetPosition(gameObject()->position());
        objEfx->SetActive(true);
    }
    PlaySound(clipBombEfx);
    const auto found = engine::Engine::Get().physics().OverlapCircleAll(gameObject()->position(), radius, layerEnemy);
    enemies.assign(found.begin(), found.end());
    for (const auto& collider : enemies)
        if (collider)
            if (auto* enemy = collider->gameObject()->GetComponent<Enemy>()) enemy->LoseHitPoints(damage);
    // Timed calls outlive deactivation, so the effect is still hidden 15 seconds on.
    Invoke(&TimeBomb::SetActiveObjEfx, kEffectSeconds);
    gameObject()->SetActive(false);
}

void TimeBomb::SetActiveObjEfx() {
    if (objEfx) objEfx->SetActive(false);
}

void TimeBomb::PlaySound(const engine::AudioClipHandle& clip) {
    if (SoundManager::instance && clip) SoundManager::instance->PlaySingle(clip);
}
