#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine.h"

namespace engine {

// Runs the engine with no window: a fixed frame time for both clocks and scripted input,
// so a seed and a script give the same run every time.
class HeadlessRunner {
public:
    explicit HeadlessRunner(EngineConfig config = {}, double frameTime = 1.0 / 60.0);

    Engine& engine() { return *engine_; }
    double frameTime() const { return frameTime_; }
    void SetFrameTime(double seconds) { frameTime_ = seconds; }

    void RunFrame();
    void RunFrames(int count);
    // Runs until the condition holds (checked after each frame); false when maxFrames ran out.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    // Runs whole frames covering this many seconds of real time.
    void AdvanceSeconds(double seconds);

    // Scripted pointer (touch 0), in screen pixels; each call is one frame's event.
    void PointerDown(const Vector3& screen);
    void PointerMove(const Vector3& screen);
    void PointerUp(const Vector3& screen);
    // Presses and releases within one frame pair.
    void Tap(const Vector3& screen);
    // Further fingers (ids from 1; finger 0 is the pointer above), for pinches: each is a touch
    // after the pointer's, in id order, from its press to the frame of its release.
    void FingerDown(int finger, const Vector3& screen);
    void FingerMove(int finger, const Vector3& screen);
    void FingerUp(int finger, const Vector3& screen);
    void PressBack();
    // Typing into the focused text field, one frame's worth per call.
    void TypeText(const std::string& text);
    void EraseCharacters(int count);
    void SetBackHeld(bool held);
    // The event queued next is input of the same frame as the one queued last; a frame's events
    // apply in order (a press and its release in one frame, say).
    void SameFrame();
    // As a window does when it loses or gets back the focus: the engine is told at once, between frames.
    void SendApplicationPause(bool paused);

    // Called with each frame's input once it is in place, just before the frame runs (frame is the
    // engine's frame count at that moment); one observer, none to remove it. For recording replays.
    using InputObserver = std::function<void(std::uint64_t frame, const InputState& input)>;
    void SetInputObserver(InputObserver observer) { inputObserver_ = std::move(observer); }
    // Called with each application pause or resume sent through the runner (frame: the one that runs next).
    using PauseObserver = std::function<void(std::uint64_t frame, bool paused)>;
    void SetPauseObserver(PauseObserver observer) { pauseObserver_ = std::move(observer); }

private:
    enum class Kind { Down, Move, Up, BackDown, BackUp, FingerDown, FingerMove, FingerUp, Text, Erase };
    struct Event {
        Kind kind;
        Vector3 position;
        bool withNext = false;  // the next event belongs to the same frame
        int finger = 0;
        std::string text{};  // typed
        int erase = 0;       // characters erased
    };
    struct Finger {
        Vector3 position, frameStart;
        bool held = false, down = false, up = false;
    };
    void PrepareInput();
    void Apply(const Event& event, InputState& in);
    void ApplyFinger(const Event& event);
    void AddFingerTouches(InputState& in);

    std::unique_ptr<Engine> engine_;
    double frameTime_;
    std::deque<Event> script_;
    bool held_ = false;
    bool backHeld_ = false;
    Vector3 position_;
    std::map<int, Finger> fingers_;
    InputObserver inputObserver_;
    PauseObserver pauseObserver_;
};

}  // namespace engine
