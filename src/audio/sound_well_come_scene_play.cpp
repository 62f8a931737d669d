/*
 * Hands the open and close clips to the sound manager's one-shot player, if a manager is there.
 */
#include "audio/sound_well_come_scene_play.h"

#include "audio/sound_manager.h"

void SoundWellComeScenePlay::SoundOpenWellCome() {
    if (SoundManager::instan) SoundManager::instan->PlaySingle(clipOpenWellCome);
}

void SoundWellComeScenePlay::SoundCloseWellCome() {
    if (SoundManager::instan) SoundManager::instan->PlaySingle(clipCloseWellCome);
}
