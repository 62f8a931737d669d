/*
 * Builds an overlay as a root with its own camera beneath it, and finds that camera again by the
 * child name given at creation.
 */
#include "platform/canvas.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/screen.h"
#include "platform/ui_selection.h"

namespace engine {

Camera* Canvas::camera() const {
    const GameObject* eye = gameObject()->Find("CanvasCamera");
    return eye ? eye->GetComponent<Camera>() : nullptr;
}

void Canvas::Update() { UiSelection::current(); }

GameObject* CreateOverlayCanvas(Engine& engine, const char* name) {
    GameObject* root = engine.CreateObject(name);
    root->SetPosition(Canvas::kOrigin);
    root->AddComponent<Canvas>();
    GameObject* eye = engine.CreateObject("CanvasCamera", root);
    // Set back along z because the camera looks along +z and the controls lie around 0.
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    // Half of 480 pixels at 100 per unit gives 2.4.
    camera->orthographicSize = static_cast<float>(Screen::height) / 200.0f;
    camera->depth = Canvas::kDepth;
    return root;
}

}  // namespace engine
