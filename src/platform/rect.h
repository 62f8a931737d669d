#pragma once

namespace engine {

// An axis-aligned rectangle from its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Half-open on the right and top, so rectangles that share an edge never both hold a point.
    constexpr bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
