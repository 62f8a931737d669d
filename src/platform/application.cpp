/*
 * Latches the request before notifying, so a handler that calls Quit again returns at once.
 */
#include "platform/application.h"

#include "platform/engine.h"

namespace engine {

void Application::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    if (Engine* e = Engine::Current()) e->SendApplicationQuit();
}

}  // namespace engine
