/*
 * Jolts an object at random for a number of steps and then puts it back. isVibrate acts as the
 * lock: the routine sets it, and a delayed call clears it.
 */
#include "gameplay_ui/camera_shake.h"

#include "platform/game_object.h"
#include "platform/random.h"

void CameraShake::ActionVibrate(int numberVibrations) {
    if (isVibrate) return;
    StartCoroutine(Shake(numberVibrations));
}

engine::Routine CameraShake::Shake(int numberVibrations) {
    isVibrate = true;
    engine::GameObject* shaken = transCameraVibrate.get();
    const engine::Vector3 rest = shaken ? shaken->localPosition() : engine::Vector3{};
    for (int i = 0; i < numberVibrations; ++i) {
        const float dx = engine::Random::Range(-kReach, kReach);
        const float dy = engine::Random::Range(-kReach, kReach);
        // Offsets start from the rest position, so they do not add up into a drift.
        if (shaken) shaken->SetLocalPosition({rest.x + dx, rest.y + dy, rest.z});
        co_await engine::WaitForSeconds{kStepSeconds};
        // The object may be destroyed during the wait, so the reference is read again.
        shaken = transCameraVibrate.get();
    }
    if (shaken) shaken->SetLocalPosition(rest);
    CancelInvoke(&CameraShake::SetOffVibrate);
    Invoke(&CameraShake::SetOffVibrate, kQuietSeconds);
}

void CameraShake::SetOffVibrate() { isVibrate = false; }
