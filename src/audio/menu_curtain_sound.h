#pragma once

#include "platform/audio_clip.h"
#include "platform/component.h"

// The menu side's curtain sounds, called by the curtain's open and close animations.
class MenuCurtainSound : public engine::Behaviour<MenuCurtainSound> {
public:
    engine::AudioClipHandle clipCloseWelcome;
    engine::AudioClipHandle clipOpenWelcome;

    void SoundOpenWelcome();
    void SoundCloseWelcome();
};
