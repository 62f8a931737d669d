#pragma once

#include "platform/system_shell.h"

namespace engine::sdl {

// The browser through SDL_OpenURL and the clipboard through SDL's; needs SDL's video to be up.
SystemShell SdlSystemShell();

}  // namespace engine::sdl
