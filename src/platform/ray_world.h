#pragma once

#include <optional>
#include <vector>

#include "platform/layer_mask.h"
#include "platform/math.h"

namespace engine {

class Camera;
class GameObject;
class RayCollider;

struct RayHit {
    GameObject* object = nullptr;
    RayCollider* collider = nullptr;
    Vector3 point;       // where the ray enters the collider
    float distance = 0;  // from the camera, along the ray
};

// The cameras and ray colliders of the engine, and the queries over them. The engine owns it.
// Queries see the colliders' poses as they are at the moment of the query, and only live ones.
class RayWorld {
public:
    RayWorld() = default;
    RayWorld(const RayWorld&) = delete;
    RayWorld& operator=(const RayWorld&) = delete;

    // The ray of a camera through a screen point: along +z from the camera's z. It finds the
    // collider it enters first (ties go to the older collider) among those on both the mask and
    // the camera's culling mask. A collider the ray starts inside or behind is not hit, nor is
    // anything when the point is outside the camera's screen rectangle.
    std::optional<RayHit> Raycast(const Camera& camera, const Vector3& screenPixels,
                                  LayerMask mask = LayerMask::Everything()) const;
    // Colliders on the mask that the ball touches (in 3D), in creation order.
    std::vector<RayCollider*> OverlapSphere(const Vector3& centre, float radius,
                                            LayerMask mask = LayerMask::Everything()) const;

    // Live cameras by depth, then creation order.
    std::vector<Camera*> Cameras() const;
    // The first live camera tagged "MainCamera", in creation order.
    Camera* MainCamera() const;

    // A pointer went down at this point. Cameras whose screen rectangle holds it cast in turn, the
    // one drawn on top first (highest depth; at equal depth the later one). The first hit's object
    // hears OnMouseDown on each of its active, enabled components, and no other camera casts.
    void DeliverTap(const Vector3& screenPixels);
    // Whether the latest delivered tap reached an object (which may since have switched its collider off).
    bool lastTapReachedObject() const { return lastTapReachedObject_; }

private:
    bool lastTapReachedObject_ = false;
    friend class Camera;
    friend class RayCollider;
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(RayCollider& collider);
    void Unregister(RayCollider& collider);

    std::vector<Camera*> cameras_;         // by creation order
    std::vector<RayCollider*> colliders_;  // by creation order
};

// The same queries on the current engine's ray world.
std::optional<RayHit> Raycast(const Camera& camera, const Vector3& screenPixels,
                              LayerMask mask = LayerMask::Everything());
std::vector<RayCollider*> OverlapSphere(const Vector3& centre, float radius, LayerMask mask = LayerMask::Everything());

}  // namespace engine
