/*
 * Drives the map view frame by frame. Start works out the map's half-extents and the widest size,
 * then launches a routine that widens the view. Unless the info board is open, Update holds the
 * camera at the centre for a tutorial step, or lets touches pan and pinch and then pulls the
 * result back inside the map, or merely notes where a press began. The gesture fields carry a drag
 * or pinch from one frame to the next, so the order of the steps matters.
 */
#include "gameplay_ui/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "gameplay_ui/camera_shake.h"
#include "gameplay_ui/info_board.h"
#include "gameplay_ui/map_picture.h"
#include "gameplay_ui/match_input.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ray_world.h"
#include "platform/screen.h"
#include "tutorial/tutorial.h"

using engine::Vector3;

engine::Ref<CameraController> CameraController::instance;

namespace {

bool OnTutorialMap() { return GameController::instance && GameController::instance->mapIndex == 1; }

bool Moved(const engine::Touch& t) { return t.phase == engine::TouchPhase::Moved; }

// Moves in x and y only and keeps from.z. From (0,0) to (3,4) with maxStep 1 the distance is 5, so
// the result is (0.6, 0.8); a target within reach is returned exactly, which avoids overshooting
// and a division by zero.
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const float d = Vector3::Distance2D(from, to);
    if (d <= maxStep || d == 0) return {to.x, to.y, from.z};
    const Vector3 step = (to - from) * (maxStep / d);
    return {from.x + step.x, from.y + step.y, from.z};
}

}  // namespace

void CameraController::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(objHand);
    map.Remap(buttonFireNormal);
    map.Remap(cameraButton);
    map.Remap(cameraZoom);
    map.Remap(vibrateCameraScript);
}

void CameraController::Awake() {
    if (!instance) instance = this;
}

void CameraController::Start() {
    if (GameController* game = GameController::instance.get()) {
        // On map 1 this starts out false, and Update neither pans nor pinches while it is false.
        game->isOffHand = !OnTutorialMap();
        if (OnTutorialMap()) Invoke(&CameraController::SetPositionHand, kHandDelay);
    }
    // Must run before the boundaries below are computed from the pixel sizes.
    ReadMapPicture();
    screenWidth = static_cast<float>(engine::Screen::width);
    screenHeight = static_cast<float>(engine::Screen::height);
    // A picture 1280 pixels wide gives 6.4, which CheckCameraMoveInBoundary takes as the map's
    // half-width around the centre.
    boundaryMapX = pixelWidthMap / 200;
    boundaryMapY = pixelHeightMap / 200;
    // Keeps the half-width that a 4:3 screen would show. At 1920x1080, 3.2025 becomes about 2.402,
    // and 2.402 * 16/9 is again 4.27. The field is overwritten, so a second run would apply the
    // correction twice.
    maxZoomSize = maxZoomSize * 4 * screenHeight / (3 * screenWidth);
    Invoke(&CameraController::SetMoveCamera, kInputDelay);
    if (cameraZoom) cameraView = cameraZoom->GetComponent<engine::Camera>();
    if (!cameraView) return;
    SetSize(minZoomSize);
    StartCoroutine(OpeningZoom());
}

// The picture sits on the parent of the wave scheduler's object. If a link in that chain is
// absent, the pixel sizes set in the scene stay in force.
void CameraController::ReadMapPicture() {
    const GameController* game = GameController::instance.get();
    const WaveScheduler* waves = game ? game->waveScheduler.get() : nullptr;
    const engine::GameObject* map = waves ? waves->gameObject()->parent() : nullptr;
    if (const MapPicture* picture = map ? map->GetComponent<MapPicture>() : nullptr) {
        pixelWidthMap = picture->pixelWidth;
        pixelHeightMap = picture->pixelHeight;
    }
}

engine::Routine CameraController::OpeningZoom() {
    opening_ = true;
    co_await engine::WaitForSeconds{kOpeningDelay};
    float size = minZoomSize;
    // Covering a fraction of what remains approaches the widest size without landing on it, hence
    // the stop slightly below. The test reads the camera's real size, so the loop also ends when
    // SetDefaultCamera or a pinch puts the camera at the widest size.
    while (cameraView && Size() <= maxZoomSize - kOpeningStopBelow) {
        size = size + (maxZoomSize - size) * kOpeningFraction;
        SetSize(size);
        co_await engine::WaitForSeconds{0.001f};
    }
    opening_ = false;
}

void CameraController::Update() {
    if (InfoBoard::IsOpen() || !cameraZoom || !cameraView) return;
    if (OnTutorialMap() && Tutorial::Running() && Tutorial::instance->chosenItemIndex != 0) {
        cameraZoom->SetLocalPosition({0, 0, kCameraZ});
        return;
    }
    const bool settingsOpen = MatchInput::instance && MatchInput::instance->isSetting;
    const bool handOff = GameController::instance && GameController::instance->isOffHand;
    if (!settingsOpen && isMoveCamera && handOff) {
        FollowInput();
        // Panning and pinching move the camera without regard to the edges, so this has to come
        // after them in the same frame.
        CheckCameraMoveInBoundary(*cameraZoom);
        return;
    }
    if (!engine::Input::GetMouseButtonDown()) return;
    const engine::Camera* buttons = cameraButton ? cameraButton->GetComponent<engine::Camera>() : nullptr;
    // A press that hits something seen by the button camera leaves the anchor alone; other presses
    // record the map point under them.
    if (!buttons || !engine::Engine::Get().rays().Raycast(*buttons, engine::Input::mousePosition()))
        positionMouseDown = MapPoint(engine::Input::mousePosition());
}

void CameraController::FollowInput() {
    // The tag search walks every object, so it waits until a finger is down.
    if (engine::Input::touchCount() == 0 || !engine::Engine::Get().FindWithTag("ToBuy").empty()) {
        positionMouseDown = MapPoint(engine::Input::mousePosition());
        return;
    }
    // The pinch comes first because it clears isClickDown. A shake holds back panning but not
    // pinching.
    PinchStep();
    if (!Shaking()) PanStep();
}

void CameraController::PanStep() {
    if (engine::Input::touchCount() != 1) return;
    if (engine::Input::GetMouseButtonDown()) {
        positionMouseDown = MapPoint(engine::Input::mousePosition());
        isClickDown = true;
    } else if (!isClickDown) {
        // A finger left over from a pinch does not drag the map until a new press sets the anchor.
        return;
    }
    // The anchor stays fixed during a drag. If it is at x = 2 and the finger is now over 2.5, the
    // camera moves by -0.5 and the finger is over 2 again. When the edge stops the camera, the
    // difference remains until the finger comes back.
    const Vector3 drift = MapPoint(engine::Input::mousePosition()) - positionMouseDown;
    cameraZoom->SetLocalPosition(cameraZoom->localPosition() - Vector3{drift.x, drift.y, 0});
    if (engine::Input::GetMouseButtonUp()) isClickDown = false;
}

void CameraController::PinchStep() {
    if (engine::Input::touchCount() != 2) return;
    const engine::Touch first = engine::Input::GetTouch(0), second = engine::Input::GetTouch(1);
    isClickDown = false;
    if (second.phase == engine::TouchPhase::Began)
        distanceTouchBegan = Vector3::Distance2D(ButtonPoint(first.position), ButtonPoint(second.position));
    if (!Moved(first) && !Moved(second)) return;
    // Taken before SetSize, while the old view still decides which map point lies under the
    // fingers.
    const Vector3 midpoint = (MapPoint(first.position) + MapPoint(second.position)) * 0.5f;
    distanceTouchMove = Vector3::Distance2D(ButtonPoint(first.position), ButtonPoint(second.position));
    // Spreading the fingers narrows the view: at size 1.8, going from 2 to 2.3 apart gives 1.5.
    zoom = Size() + (distanceTouchBegan - distanceTouchMove);
    if (ClampPinch()) return;
    SetSize(zoom);
    ZoomAboutMidpoint(midpoint);
    distanceTouchBegan = distanceTouchMove;
}

bool CameraController::ClampPinch() {
    if (zoom >= maxZoomSize) {
        SetSize(maxZoomSize);
        // Moving the baseline along lets the view respond as soon as the fingers reverse. At the
        // limit 2.4 with baseline 2, closing to 1.5 makes the baseline 1.5; spreading to 1.7 then
        // gives 2.2 instead of 2.7, which would still be clamped.
        if (distanceTouchMove < distanceTouchBegan) distanceTouchBegan = distanceTouchMove;
        return true;
    }
    if (zoom <= minZoomSize) {
        SetSize(minZoomSize);
        if (distanceTouchMove > distanceTouchBegan) distanceTouchBegan = distanceTouchMove;
        return true;
    }
    return false;
}

// The map point that was under the fingers' midpoint goes back under it: toward that point when
// the view narrowed, away from it when it widened, by how far the new size moved it.
void CameraController::ZoomAboutMidpoint(const Vector3& before) {
    const engine::Touch first = engine::Input::GetTouch(0), second = engine::Input::GetTouch(1);
    const Vector3 after = (MapPoint(first.position) + MapPoint(second.position)) * 0.5f;
    const Vector3 at = cameraZoom->position();
    // The old midpoint mirrored through the camera, so that stepping toward it means stepping away
    // from the midpoint.
    const Vector3 away = at * 2 - before;
    // PinchStep resets distanceTouchBegan only after this call; resetting it earlier would make
    // every pinch look like a spread.
    const Vector3 goal = distanceTouchMove >= distanceTouchBegan ? before : away;
    const Vector3 moved = MoveTowards(at, goal, Vector3::Distance2D(before, after));
    cameraZoom->SetPosition({moved.x, moved.y, at.z});
}

void CameraController::CheckCameraMoveInBoundary(engine::GameObject& camera) const {
    const engine::Camera* view = camera.GetComponent<engine::Camera>();
    const float s = view ? view->orthographicSize : Size();
    const float aspect = screenHeight > 0 ? screenWidth / screenHeight : 1;
    Vector3 p = camera.localPosition();
    // With a half-width of 6.4, size 1.8 and a 16:9 screen, the view reaches 3.2 to each side, so
    // x may go as far as 3.1.
    const float limitX = std::fabs(boundaryMapX - s * aspect) - kEdgeMargin;
    if (p.x > std::fabs(limitX)) p.x = std::fabs(limitX);
    if (p.x < -limitX) p.x = -limitX;
    const float limitY = std::fabs(boundaryMapY - s) - kEdgeMargin;
    if (p.y > std::fabs(limitY)) p.y = std::fabs(limitY);
    if (p.y < -limitY) p.y = -limitY;
    // At the widest size the view is centred sideways; the small tolerance absorbs float rounding.
    if (s >= maxZoomSize - 0.0001f) p.x = 0;
    camera.SetLocalPosition(p);
}

void CameraController::SetDefaultCamera() {
    if (cameraZoom) cameraZoom->SetLocalPosition({0, 0, kCameraZ});
    SetSize(maxZoomSize);
}

void CameraController::SetPositionHand() {
    if (!objHand) return;
    if (buttonFireNormal) objHand->SetPosition(buttonFireNormal->position());
    objHand->SetActive(true);
}

bool CameraController::Shaking() const { return vibrateCameraScript && vibrateCameraScript->isVibrate; }

float CameraController::Size() const { return cameraView ? cameraView->orthographicSize : 0; }

void CameraController::SetSize(float size) {
    if (cameraView) cameraView->orthographicSize = size;
}

Vector3 CameraController::MapPoint(const Vector3& screen) const {
    return cameraView ? cameraView->ScreenToWorldPoint(screen) : Vector3{};
}

// Pinch distances use this camera because SetSize never changes it. Measured through the map
// camera, the same finger gap would change with the zoom it causes.
Vector3 CameraController::ButtonPoint(const Vector3& screen) const {
    const engine::Camera* buttons = cameraButton ? cameraButton->GetComponent<engine::Camera>() : nullptr;
    return buttons ? buttons->ScreenToWorldPoint(screen) : screen * 0.01f;
}
