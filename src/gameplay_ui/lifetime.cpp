/*
 * Schedules one timed call that destroys or hides the object, depending on destroyType.
 */
#include "gameplay_ui/lifetime.h"

#include "platform/engine.h"
#include "platform/game_object.h"

void Lifetime::Start() { Invoke(&Lifetime::End, timeDestroy); }

void Lifetime::End() {
    if (destroyType == 0) {
        engine::Object::Destroy(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}
