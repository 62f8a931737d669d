#pragma once

#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/object_ref.h"

// The menu scene's own player: one effect channel, one music channel. It does not check the
// sound switches per sound; its channels follow them at start and whenever a switch is turned.
class MenuSound : public engine::Behaviour<MenuSound> {
public:
    engine::AudioClipHandle clipCoin;
    engine::AudioClipHandle clipItem;
    std::vector<engine::AudioClipHandle> clipMusic;
    engine::Ref<engine::AudioSource> sourceSingle;
    engine::Ref<engine::AudioSource> sourceMusic;
    static engine::Ref<MenuSound> instance;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void FollowSwitches();
    void PlaySingle(const engine::AudioClipHandle& clip);
    void PlayCoin();
    void PlayItem();
};
