#include "audio/menu_curtain_sound.h"

#include "audio/menu_sound.h"

void MenuCurtainSound::SoundOpenWellCome() {
    if (MenuSound::instance) MenuSound::instance->PlaySingle(clipOpenWellCome);
}

void MenuCurtainSound::SoundCloseWellCome() {
    if (MenuSound::instance) MenuSound::instance->PlaySingle(clipCloseWellCome);
}
