#pragma once

#include "platform/engine.h"
#include "platform/object_ref.h"

namespace engine {

// For services that live across scene changes: the first one becomes the instance and survives
// scene loads; a later duplicate destroys its own object. Returns whether self is the instance.
template <class T>
bool KeepSingleInstance(T* self, Ref<T>& instance) {
    if (instance && instance.get() != self) {
        Object::Destroy(self->gameObject());
        return false;
    }
    instance = self;
    Object::DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace engine
