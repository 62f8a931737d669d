/*
 * Sends each curtain clip to the menu's own player; with no player up, the calls are silent.
 */
#include "audio/menu_curtain_sound.h"

#include "audio/menu_sound.h"

void MenuCurtainSound::SoundOpenWelcome() {
    if (MenuSound::instance) MenuSound::instance->PlaySingle(clipOpenWelcome);
}

void MenuCurtainSound::SoundCloseWelcome() {
    if (MenuSound::instance) MenuSound::instance->PlaySingle(clipCloseWelcome);
}
