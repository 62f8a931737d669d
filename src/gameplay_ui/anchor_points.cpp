/*
 * Scales or shifts an object once at start by k, the ratio of the screen's aspect to the design's.
 */
#include "gameplay_ui/anchor_points.h"

#include "platform/game_object.h"
#include "platform/screen.h"

namespace {

void ScaleBy(engine::GameObject& o, float kx, float ky) {
    engine::Vector3 s = o.localScale();
    o.SetLocalScale({s.x * kx, s.y * ky, s.z});
}

}  // namespace

void AnchorPoints::Start() {
    engine::GameObject& o = *gameObject();
    // A 427 x 480 screen gives k = (427 * 480) / (480 * 854) = 0.5.
    const float k = (static_cast<float>(engine::Screen::width) * heightDefault) /
                    (static_cast<float>(engine::Screen::height) * widthDefault);
    engine::Vector3 p = o.localPosition();
    switch (typeAnchor) {
        case 0:
            ScaleBy(o, k, 1);
            break;
        case 1:
            ScaleBy(o, k, k);
            break;
        case 2:
        case 4:
        case 5:
            p.x = k * (p.x - distanceCameraView) + distanceCameraView;
            // At k = 0.5 and the default height this adds (4.48 - 2.24) * 0.5 = 1.12 to y, which
            // keeps the top edge of a centred sprite in place while it shrinks.
            if (typeAnchor == 5) p.y += (heightSprite - k * heightSprite) * 0.5f;
            o.SetLocalPosition(p);
            if (typeAnchor != 2) ScaleBy(o, k, k);
            break;
        case 3:
            p.x = (p.x - distanceCameraView) / k + distanceCameraView + 0.2f;
            o.SetLocalPosition(p);
            break;
        default:
            break;
    }
}
