/*
 * Feeds scripted SDL events to WindowInput frame by frame and compares the resulting InputState,
 * written as short text, with an expected sequence. Events that arrive together may come out over
 * several frames, so the cases go on with empty frames until the waiting input has shown up. What
 * is still waiting lives in the WindowInput, which is why each case makes a new WindowFrames.
 */
#include "platform/sdl/window_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::InputState;
using engine::sdl::Letterbox;
using engine::sdl::WindowInput;

SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// Each frame's window events in, each frame's input out, as the window's loop does it.
class WindowFrames {
public:
    // Fill reads the state before BeginFrame starts the next frame, so a flag that lasts one
    // frame, such as backPressed, is still set when it is copied out.
    InputState Frame(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) input_.Handle(e, box_, 1);
        InputState state;
        input_.Fill(state);
        input_.BeginFrame();
        return state;
    }

private:
    WindowInput input_;
    Letterbox box_ = Letterbox::Fit(854, 480);
};

// "d" pressed this frame, "u" released, "h" held; "-" for none.
std::string Pointer(const InputState& s) {
    std::string text = std::string(s.pointerDown ? "d" : "") + (s.pointerUp ? "u" : "") + (s.pointerHeld ? "h" : "");
    return text.empty() ? "-" : text;
}

TEST(WindowInput, EveryFrameHasAtMostOnePressOrReleaseAndKeepsTheirOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<SDL_Event>> frames;
        std::vector<std::string> expected;
    };
    const SDL_Event down = Button(SDL_MOUSEBUTTONDOWN, 100, 100), up = Button(SDL_MOUSEBUTTONUP, 100, 100);
    // In the second case the frame with {up, down} gives only "u". The press waits for the
    // following empty frame, where it shows as "dh", and then the pointer is simply held, "h".
    const std::vector<Case> cases = {
        {"a click within one frame", {{down, up}, {}, {}}, {"dh", "u", "-"}},
        {"a release and a new press within one frame", {{down}, {up, down}, {}, {}}, {"dh", "u", "dh", "h"}},
        {"a double click within one frame", {{down, up, down, up}, {}, {}, {}, {}}, {"dh", "u", "dh", "u", "-"}},
        {"a press while held changes nothing", {{down}, {down}, {up}}, {"dh", "h", "u"}},
    };
    for (const Case& c : cases) {
        WindowFrames window;
        std::vector<std::string> got;
        for (const auto& frame : c.frames) got.push_back(Pointer(window.Frame(frame)));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(WindowInput, ABackKeyTappedWithinOneFrameIsSeenPressed) {
    WindowFrames window;
    const InputState tapped = window.Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_TRUE(tapped.backPressed);
    EXPECT_FALSE(tapped.backHeld);
    EXPECT_FALSE(window.Frame({}).backPressed);
}


SDL_Event WheelTurn(float notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number wheel.y stays 0, so the pinch cases hold only if the precise value is the
    // one read.
    e.wheel.preciseY = notches;
    return e;
}

// Each touch as "finger:x:phase" (0 began, 1 moved, 3 ended).
std::string Touches(const InputState& s) {
    std::string text;
    for (const engine::Touch& t : s.touches)
        text += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.position.x)) + ":" +
                std::to_string(static_cast<int>(t.phase)) + " ";
    return text;
}

TEST(WindowInput, AWheelTurnIsAPinchAboutThePointerThatLandsSpreadsAndLifts) {
    struct Case {
        const char* name;
        std::vector<std::vector<SDL_Event>> frames;
        std::vector<std::string> expected;
    };
    SDL_Event at{};
    at.type = SDL_MOUSEMOTION;
    at.motion.x = 400;
    // One notch moves each finger 12 pixels: 360 and 440 around x = 400 become 348 and 452, or 372
    // and 428 the other way. Two notches move them 24, to 336 and 464. A pinch lasts three frames
    // (land, spread, lift), so the turn of 2 that arrives in the second frame waits and starts its
    // own pinch in the fourth.
    const std::vector<Case> cases = {
        {"a notch up opens the fingers",
         {{at, WheelTurn(1)}, {}, {}, {}},
         {"1:360:0 2:440:0 ", "1:348:1 2:452:1 ", "1:348:3 2:452:3 ", ""}},
        {"a notch down closes them",
         {{at, WheelTurn(-1)}, {}, {}},
         {"1:360:0 2:440:0 ", "1:372:1 2:428:1 ", "1:372:3 2:428:3 "}},
        {"turns during a pinch make the next one",
         {{at, WheelTurn(1)}, {WheelTurn(2)}, {}, {}, {}, {}, {}},
         {"1:360:0 2:440:0 ", "1:348:1 2:452:1 ", "1:348:3 2:452:3 ", "1:360:0 2:440:0 ", "1:336:1 2:464:1 ",
          "1:336:3 2:464:3 ", ""}},
    };
    for (const Case& c : cases) {
        WindowFrames window;
        std::vector<std::string> got;
        for (const auto& frame : c.frames) got.push_back(Touches(window.Frame(frame)));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

}  // namespace
