#pragma once

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/object_ref.h"

// The match's sound service. Until the audio channels exist it plays nothing.
class SoundManager : public engine::Behaviour<SoundManager> {
public:
    static engine::Ref<SoundManager> instan;

    void PlaySingle(const engine::AudioClipHandle& clip);
    void StopAllSoundLoop();
};
