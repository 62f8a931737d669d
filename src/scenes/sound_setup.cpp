/*
 * Builds the sound object with its channels and clips and switches it on last. A helper makes each
 * channel a child object with its own audio source. The root stays inactive while its lists and
 * references are filled, so it becomes active only once they are set.
 */
#include "scenes/sound_setup.h"

#include <string>

#include "audio/sound_manager.h"
#include "platform/audio_source.h"

namespace {

// PlaySingle takes these channels in turn, so with eight of them a ninth sound goes back to
// Single0 and cuts off what still plays there.
constexpr int kOneShotChannels = 8;

engine::AudioSource* Channel(engine::Engine& e, engine::GameObject* parent, const std::string& name, bool loop) {
    auto* source = e.CreateObject(name, parent)->AddComponent<engine::AudioSource>();
    source->loop = loop;
    return source;
}

}  // namespace

void BuildSoundManager(engine::Engine& e) {
    engine::GameObject* root = e.CreateObject("SoundManager");
    root->SetActive(false);
    auto* sound = root->AddComponent<SoundManager>();
    for (int i = 0; i < kOneShotChannels; ++i) sound->singleSources.push_back(Channel(e, root, "Single" + std::to_string(i), false));
    sound->sourceLoopLaser = Channel(e, root, "LoopLaser", true);
    sound->sourceLoopSlow = Channel(e, root, "LoopSlow", true);
    sound->sourceLoopBurnFire = Channel(e, root, "LoopFlame", true);
    sound->sourceLoopLight = Channel(e, root, "LoopLightning", true);
    // Not looped, so a track comes to an end and another can be picked.
    sound->musicSource = Channel(e, root, "Music", false);
    sound->clipMusic = {engine::ClipNamed("music/match1", 60), engine::ClipNamed("music/match2", 60)};
    sound->clipUpLevel = engine::ClipNamed("sfx/up_level");
    sound->clipUpComplete = engine::ClipNamed("sfx/up_complete");
    sound->clipHellFire = engine::ClipNamed("sfx/hell_fire");
    sound->clipButtonTargetNearest = engine::ClipNamed("sfx/target_nearest");
    sound->clipButtonTargetStrongest = engine::ClipNamed("sfx/target_strongest");
    sound->clipButtonTargetWeakest = engine::ClipNamed("sfx/target_weakest");
    sound->clipButtonSell = engine::ClipNamed("sfx/sell");
    root->SetActive(true);
}
