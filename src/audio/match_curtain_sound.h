#pragma once

#include "platform/audio_clip.h"
#include "platform/component.h"

// The match side's curtain sounds, called by the curtain's open and close animations.
class MatchCurtainSound : public engine::Behaviour<MatchCurtainSound> {
public:
    engine::AudioClipHandle clipCloseWelcome;
    engine::AudioClipHandle clipOpenWelcome;

    void SoundOpenWelcome();
    void SoundCloseWelcome();
};
