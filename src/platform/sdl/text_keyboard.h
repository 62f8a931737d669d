#pragma once

namespace engine::sdl {

// Turns SDL's text input on while a text field has the keyboard and off otherwise, so that typing
// reaches the field (and a phone shows its keyboard) only then.
class TextKeyboard {
public:
    // Once a frame, after the engine stepped.
    void Sync();
    bool active() const { return active_; }

private:
    bool active_ = false;
    bool synced_ = false;
};

}  // namespace engine::sdl
