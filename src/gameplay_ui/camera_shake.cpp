/*
 * A request raises a flag and stores its strength; a delayed call lowers the flag again.
 */
#include "gameplay_ui/camera_shake.h"

void CameraShake::ActionVibrate(int numberVibrations) {
    if (isVibrate) return;
    isVibrate = true;
    lastStrength = numberVibrations;
    CancelInvoke(&CameraShake::SetOffVibrate);
    Invoke(&CameraShake::SetOffVibrate, 1.0f);
}

void CameraShake::SetOffVibrate() { isVibrate = false; }
