#include "audio/sound_manager.h"

engine::Ref<SoundManager> SoundManager::instan;

void SoundManager::PlaySingle(const engine::AudioClipHandle&) {}

void SoundManager::StopAllSoundLoop() {}
