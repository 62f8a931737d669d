#pragma once

#include "platform/screen.h"

// Sets the screen size for one scope and puts the previous one back at its end.
class ScopedScreenSize {
public:
    explicit ScopedScreenSize(int width = 854, int height = 480)
        : width_(engine::Screen::width), height_(engine::Screen::height) {
        engine::Screen::width = width;
        engine::Screen::height = height;
    }
    ~ScopedScreenSize() {
        engine::Screen::width = width_;
        engine::Screen::height = height_;
    }
    ScopedScreenSize(const ScopedScreenSize&) = delete;
    ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;

private:
    int width_;
    int height_;
};
