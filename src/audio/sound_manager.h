#pragma once

#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"

// The match's sound service, alive for the whole run: one-shot effects on a ring of channels,
// one looping channel for each continuously firing gun kind, random music, and the two sound
// switches kept in the settings store.
class SoundManager : public engine::Behaviour<SoundManager> {
public:
    engine::Ref<engine::AudioSource> sourceLoopLaser;
    engine::Ref<engine::AudioSource> sourceLoopSlow;
    engine::Ref<engine::AudioSource> sourceLoopBurnFire;
    engine::Ref<engine::AudioSource> sourceLoopLight;
    engine::Ref<engine::AudioSource> musicSource;
    std::vector<engine::Ref<engine::AudioSource>> singleSources;
    std::vector<engine::AudioClipHandle> clipMusic;
    engine::AudioClipHandle clipUpLevel;
    engine::AudioClipHandle clipUpComplete;
    engine::AudioClipHandle clipHellFire;
    engine::AudioClipHandle clipButtonTargetNearest;
    engine::AudioClipHandle clipButtonTargetStrongest;
    engine::AudioClipHandle clipButtonTargetWeakest;
    engine::AudioClipHandle clipButtonSell;
    engine::Ref<engine::Text> textButtonSoundNormal;
    static engine::Ref<SoundManager> instance;
    int laserOldIndex = -10;
    int slowOldIndex = -10;
    int burnFireOldIndex = -10;
    int lightOldIndex = -10;
    int countSound = 0;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void PlaySingle(const engine::AudioClipHandle& clip);
    // Loops owned by the gun number `id`: only the gun that started a loop last can stop it.
    void PlayLaserLoop(const engine::AudioClipHandle& clip, int id);
    void StopLaserLoop(const engine::AudioClipHandle& clip, int id);
    void PlaySlowLoop(const engine::AudioClipHandle& clip, int id);
    void StopSlowLoop(const engine::AudioClipHandle& clip, int id);
    void PlayBurnFireLoop(const engine::AudioClipHandle& clip, int id);
    void StopBurnFireLoop(const engine::AudioClipHandle& clip, int id);
    void PlayLightLoop(const engine::AudioClipHandle& clip, int id);
    void StopLightLoop(const engine::AudioClipHandle& clip, int id);
    // Stops the four loops; their clips stay.
    void StopAllSoundLoop();

    // Toggles music, then sound effects; true when the effects are now on.
    bool ControlSoundNormal();
    // Toggles music; true when it is now on.
    bool ControlSoundTrack();
    bool CheckOffSoundNormal() const;

    // Every 23 s: a random track starts when the music channel has gone quiet.
    void CheckMusic();

private:
    void OnSoundNormal();
    void OffSoundNormal();
    void OnSoundTrack();
    void OffSoundTrack();
    void PlayLoop(engine::AudioSource* source, int& owner, const engine::AudioClipHandle& clip, int id);
    void StopLoop(engine::AudioSource* source, int owner, int id);
    std::vector<engine::AudioSource*> LoopChannels() const;
    void SetCaption(const char* caption);
};
