#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/text_keyboard.h"
#include "platform/sdl/window_input.h"

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Roadguard";
    bool fullscreen = false;
    // 0: until the window is closed; otherwise the loop ends after this many seconds of real time.
    double quitAfterSeconds = 0;
    // The moment (SDL performance counter) the first frame's delay is counted from; 0: the window's creation.
    Uint64 startCounter = 0;
    // Whether losing and getting back the focus is sent to the engine as the application's pause; the
    // steps stop while the window has no focus either way.
    bool sendPauseToEngine = true;
};

// Figures of a window run, for tuning.
struct WindowRunStats {
    long frames = 0;            // frames drawn
    double firstFrameMs = 0;    // from the start counter to the first frame shown
    double meanFrameCpuMs = 0;  // steps and drawing of a drawn frame, without waiting for the display
    double worstFrameCpuMs = 0;
};

// The desktop window: resizable, the logical 854 x 480 screen scaled to fit inside it with bars,
// vsync, and a fixed step of 1/60 s into the engine however fast the display runs. Losing the
// focus or being minimised pauses the application (Engine::SendApplicationPause(true)) until it
// comes back.
class DesktopWindow {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    // A display that stalls does not make the game rush to catch up by more than this many steps.
    static constexpr int kMaxStepsPerFrame = 4;

    // One fixed step with the window's input for it; the default copies the input into the engine
    // and steps it. Return false to close the window.
    using Step = std::function<bool(Engine& engine, const InputState& input)>;
    using Draw = std::function<void(SDL_Renderer* renderer)>;
    using Pause = std::function<void(bool paused)>;

    // Throws std::runtime_error when there is no display or no window can be made.
    explicit DesktopWindow(const WindowOptions& options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Renderer* renderer() { return renderer_; }
    WindowRunStats Run(Engine& engine, const Draw& draw, const Step& step = StepEngine, const Pause& pause = {});

    static bool StepEngine(Engine& engine, const InputState& input);
    // A display to open a window on: X11 or Wayland named in the environment, or another SDL video
    // driver asked for by name. Without one SDL may still open a window nobody sees.
    static bool HasDisplay();
    // Whether a GPU can draw here: on Linux, a DRM render node (renderD*) under `dri`; elsewhere
    // always. Without one the window draws with SDL's software renderer unless SDL_RENDER_DRIVER
    // names another.
    static bool GpuPresent(const std::filesystem::path& dri = "/dev/dri");

    // The size of the window's drawing area in output pixels: the whole display when fullscreen,
    // where the logical screen is letterboxed.
    void OutputSize(int& width, int& height) const { SDL_GetRendererOutputSize(renderer_, &width, &height); }

private:
    struct WindowPlace {
        int x, y, width, height;
        Uint32 flags;
    };
    static WindowPlace PlaceWindow(bool fullscreen);
    // False when the window was closed.
    bool PumpEvents(Engine& engine, const Pause& pause);
    void SetPaused(Engine& engine, bool paused, const Pause& pause);
    float WindowScale() const;

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    WindowInput input_;
    TextKeyboard keyboard_;
    bool paused_ = false;
    Uint64 created_ = 0;
};

}  // namespace engine::sdl
