/*
 * Builds a SystemShell whose functions return true on success; a browser failure is also logged
 * with SDL's reason, while a clipboard failure shows only as false.
 */
#include "platform/sdl/sdl_system_shell.h"

#include <SDL.h>

#include "platform/log.h"

namespace engine::sdl {

SystemShell SdlSystemShell() {
    SystemShell shell;
    shell.openUrl = [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) == 0) return true;
        Log::Info("the browser did not open " + address + ": " + SDL_GetError());
        return false;
    };
    shell.copyToClipboard = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; };
    return shell;
}

}  // namespace engine::sdl
