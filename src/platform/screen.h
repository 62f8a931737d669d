#pragma once

namespace engine {

// The drawable size in pixels; the window backend keeps it current, headless runs use the design size.
class Screen {
public:
    static inline int width = 854;
    static inline int height = 480;
};

}  // namespace engine
