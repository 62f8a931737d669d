#include "platform/sdl/text_keyboard.h"

#include <SDL.h>

#include "platform/text_field.h"

namespace engine::sdl {

void TextKeyboard::Sync() {
    const bool wanted = TextField::Focused() != nullptr;
    // SDL may start with text input on; the first frame sets it either way.
    if (synced_ && wanted == active_) return;
    synced_ = true;
    active_ = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine::sdl
