/*
 * Sends each curtain clip to the shared sound manager, and does nothing while no manager exists.
 */
#include "audio/match_curtain_sound.h"

#include "audio/sound_manager.h"

void MatchCurtainSound::SoundOpenWelcome() {
    if (SoundManager::instance) SoundManager::instance->PlaySingle(clipOpenWelcome);
}

void MatchCurtainSound::SoundCloseWelcome() {
    if (SoundManager::instance) SoundManager::instance->PlaySingle(clipCloseWelcome);
}
