/*
 * Hands each curtain clip to the scene's player when one is registered, and otherwise stays
 * silent.
 */
#include "audio/sound_well_come.h"

#include "audio/sound_scene_begin.h"

void SoundWellCome::SoundOpenWellCome() {
    if (SoundSceneBegin::instan) SoundSceneBegin::instan->PlaySingle(clipOpenWellCome);
}

void SoundWellCome::SoundCloseWellCome() {
    if (SoundSceneBegin::instan) SoundSceneBegin::instan->PlaySingle(clipCloseWellCome);
}
