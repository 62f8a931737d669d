#pragma once

#include "platform/audio_clip.h"
#include "platform/component.h"

// The match side's curtain sounds, called by the curtain's open and close animations.
class MatchCurtainSound : public engine::Behaviour<MatchCurtainSound> {
public:
    engine::AudioClipHandle clipCloseWellCome;
    engine::AudioClipHandle clipOpenWellCome;

    void SoundOpenWellCome();
    void SoundCloseWellCome();
};
