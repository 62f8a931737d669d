/*
 * Keeps a shake flag up for one second; requests arriving meanwhile change neither strength nor
 * end.
 */
#include "gameplay_ui/vibrate_camera.h"

void VibrateCamera::ActionVibrate(int numberVib) {
    if (isVibrate) return;
    isVibrate = true;
    lastStrength = numberVib;
    CancelInvoke(&VibrateCamera::SetOffVibrate);
    Invoke(&VibrateCamera::SetOffVibrate, 1.0f);
}

void VibrateCamera::SetOffVibrate() { isVibrate = false; }
