#include "platform/sdl/desktop_window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/screen.h"

namespace engine::sdl {

namespace {

double SecondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

DesktopWindow::WindowPlace DesktopWindow::PlaceWindow(bool fullscreen) {
    WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width, Screen::height,
                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
    if (!fullscreen) return place;
    // A window manager that does not honour the fullscreen request would leave a small window in a
    // corner: the window is made as large as the display, without borders, in the first place.
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
        place = {bounds.x, bounds.y, bounds.w, bounds.h, place.flags};
    place.flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP;
    return place;
}

DesktopWindow::DesktopWindow(const WindowOptions& options) : options_(options) {
    created_ = options.startCounter ? options.startCounter : SDL_GetPerformanceCounter();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    // SDL would hand a software renderer's frames to the display through an OpenGL texture, loading
    // the whole GL stack (some 60 MB where GL is itself drawn by the CPU); X11 shared memory does it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a GPU, GL is drawn by the CPU too, at many times the cost of the software renderer,
    // and brings the whole GL stack into memory.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !GpuPresent()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const WindowPlace place = PlaceWindow(options.fullscreen);
    window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, place.flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window_, Screen::width / 2, Screen::height / 2);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    // Textures take the hint when they are made. Filtered stretching and turning cost the software
    // renderer more than all the rest of a frame, so it draws them unfiltered, as the screenshots are.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, software ? "nearest" : "linear");
}

DesktopWindow::~DesktopWindow() {
    // Reverse order of creation: the renderer belongs to the window, and both need the video
    // subsystem.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopWindow::GpuPresent(const std::filesystem::path& dri) {
#ifdef __linux__
    // With an error code, a missing or unreadable directory gives an empty iteration instead of an
    // exception, and so counts as no GPU.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dri, error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    (void)dri;
    return true;
#endif
}

bool DesktopWindow::HasDisplay() {
    // Checks only that a variable is set, not that a display answers; the constructor can still
    // throw.
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

bool DesktopWindow::StepEngine(Engine& engine, const InputState& input) {
    // The input must be in place before the step that reads it.
    engine.input() = input;
    engine.Step(kFrameTime);
    return true;
}

float DesktopWindow::WindowScale() const {
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // On a high-density display the output has more pixels than the window has units: 1708 over
    // 854 gives 2. A window without width gives 1 and avoids dividing by zero.
    return windowW > 0 ? static_cast<float>(outputW) / static_cast<float>(windowW) : 1.0f;
}

void DesktopWindow::SetPaused(Engine& engine, bool paused, const Pause& pause) {
    // Minimising can report both a minimise and a lost focus; only the first changes the state, so
    // the engine and the callback hear of each pause once.
    if (paused == paused_) return;
    paused_ = paused;
    if (options_.sendPauseToEngine) {
        engine.SendApplicationFocus(!paused);
        engine.SendApplicationPause(paused);
    }
    if (pause) pause(paused);
}

bool DesktopWindow::PumpEvents(Engine& engine, const Pause& pause) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Letterbox box = Letterbox::Fit(w, h);
    const float scale = WindowScale();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine.SendApplicationQuit();
            return false;
        }
        if (event.type == SDL_WINDOWEVENT) {
            const auto what = event.window.event;
            if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED) SetPaused(engine, true, pause);
            if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_RESTORED) SetPaused(engine, false, pause);
            continue;
        }
        input_.Handle(event, box, scale, keyboard_.active());
    }
    return true;
}

WindowRunStats DesktopWindow::Run(Engine& engine, const Draw& draw, const Step& step, const Pause& pause) {
    WindowRunStats stats;
    double cpuTotal = 0;
    double owed = kFrameTime;  // the first frame steps at once
    Uint64 last = SDL_GetPerformanceCounter();
    const Uint64 start = last;
    bool open = true;
    while (open) {
        const Uint64 begin = SDL_GetPerformanceCounter();
        owed += SecondsBetween(last, begin);
        last = begin;
        open = PumpEvents(engine, pause);
        int steps = 0;
        while (open && !paused_ && owed >= kFrameTime && steps < kMaxStepsPerFrame) {
            InputState input;
            input_.Fill(input);
            input_.BeginFrame();
            open = step(engine, input);
            owed -= kFrameTime;
            ++steps;
        }
        owed = std::min(owed, kFrameTime);
        keyboard_.Sync();
        draw(renderer_);
        const double cpu = SecondsBetween(begin, SDL_GetPerformanceCounter()) * 1000;
        SDL_RenderPresent(renderer_);
        if (stats.frames == 0) stats.firstFrameMs = SecondsBetween(created_, SDL_GetPerformanceCounter()) * 1000;
        ++stats.frames;
        cpuTotal += cpu;
        stats.worstFrameCpuMs = std::max(stats.worstFrameCpuMs, cpu);
        if (options_.quitAfterSeconds > 0 && SecondsBetween(start, SDL_GetPerformanceCounter()) >= options_.quitAfterSeconds)
            open = false;
        // Without vsync (or while paused) nothing else holds the loop to the display's pace.
        const double spent = SecondsBetween(begin, SDL_GetPerformanceCounter());
        if (spent < kFrameTime * 0.9) SDL_Delay(static_cast<Uint32>((kFrameTime - spent) * 1000 * 0.9));
    }
    stats.meanFrameCpuMs = stats.frames > 0 ? cpuTotal / static_cast<double>(stats.frames) : 0;
    return stats;
}

}  // namespace engine::sdl
