#include "audio/match_curtain_sound.h"

#include "audio/sound_manager.h"

void MatchCurtainSound::SoundOpenWellCome() {
    if (SoundManager::instance) SoundManager::instance->PlaySingle(clipOpenWellCome);
}

void MatchCurtainSound::SoundCloseWellCome() {
    if (SoundManager::instance) SoundManager::instance->PlaySingle(clipCloseWellCome);
}
