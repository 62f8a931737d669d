#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

class CameraShake;

// The map camera: opens close in and eases out to the widest view, pans with one finger and zooms
// with two, always inside the map picture. It moves and zooms `cameraZoom`, the map camera's
// object; finger distances are measured in the button camera's world units.
class CameraController : public engine::Behaviour<CameraController> {
public:
    static engine::Ref<CameraController> instance;

    static constexpr float kCameraZ = -10;
    static constexpr float kOpeningDelay = 1;      // game seconds at the closest size
    static constexpr float kOpeningFraction = 0.02f;  // of the way to the widest size, per frame
    static constexpr float kOpeningStopBelow = 0.02f;
    static constexpr float kEdgeMargin = 0.1f;     // the view keeps this far inside the picture
    static constexpr float kInputDelay = 0.1f;
    static constexpr float kHandDelay = 0.5f;

    // Scene values. maxZoomSize is the widest half-height for a 4:3 screen; Start corrects it for
    // the real screen's shape.
    float maxZoomSize = 3.2025f;
    float minZoomSize = 1;
    float pixelWidthMap = 0, pixelHeightMap = 0;
    engine::Ref<engine::GameObject> objHand;
    engine::Ref<engine::GameObject> buttonFireNormal;
    engine::Ref<engine::GameObject> cameraButton;
    engine::Ref<engine::GameObject> cameraZoom;
    engine::Ref<CameraShake> vibrateCameraScript;

    // State.
    float screenWidth = 0, screenHeight = 0;
    float boundaryMapX = 0, boundaryMapY = 0;
    engine::Ref<engine::Camera> cameraView;
    engine::Vector3 positionMouseDown;
    bool isMoveCamera = false;
    bool isClickDown = false;
    float zoom = 0;
    float distanceTouchBegan = 0, distanceTouchMove = 0;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetDefaultCamera();
    void CheckCameraMoveInBoundary(engine::GameObject& camera) const;
    void SetPositionHand();
    // Whether the opening zoom is still easing out.
    bool IsOpening() const { return opening_; }

private:
    void SetMoveCamera() { isMoveCamera = true; }
    engine::Routine OpeningZoom();
    void FollowInput();
    void PanStep();
    void PinchStep();
    // Whether the pinch went past a size limit (the size is then the limit).
    bool ClampPinch();
    void ZoomAboutMidpoint(const engine::Vector3& before);
    bool Shaking() const;
    float Size() const;
    void SetSize(float size);
    engine::Vector3 MapPoint(const engine::Vector3& screen) const;
    engine::Vector3 ButtonPoint(const engine::Vector3& screen) const;
    void ReadMapPicture();

    bool opening_ = false;
};
