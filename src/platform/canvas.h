#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Camera;
class Engine;

// A screen-space overlay: its objects live in a region of the world far from any scene's content
// and are seen by the canvas's own camera, which covers the whole screen and draws after every
// other camera. One canvas unit is 100 design pixels; (0, 0) is the middle of the screen, so a
// design screen of 854 x 480 spans x in [-4.27, 4.27] and y in [-2.4, 2.4].
class Canvas : public Behaviour<Canvas> {
public:
    static constexpr int kDepth = 100;
    static constexpr Vector3 kOrigin{0, 1000, 0};

    // The camera through which the canvas is drawn and pressed.
    Camera* camera() const;
    // Keeps the selected control current even in frames nobody asks for it.
    void Update() override;
};

// A new overlay canvas at the canvas origin with its camera (child "CanvasCamera"); its other
// children are its controls, placed by local position in canvas units.
GameObject* CreateOverlayCanvas(Engine& engine, const char* name);

}  // namespace engine
