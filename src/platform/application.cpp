#include "platform/application.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace engine {

void Application::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    if (Engine* e = Engine::Current()) e->SendApplicationQuit();
}

void Application::OpenURL(const std::string& address) {
    lastOpenedURL_ = address;
    Log::Info("open " + address);
}

}  // namespace engine
