#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/layer_mask.h"
#include "platform/math.h"

namespace engine {

class Collider2D;

// The engine's 2D collision layer over the live colliders: overlap queries and trigger contacts.
// The engine owns it and drives it once a frame (see Engine).
//
// Poses. A collider takes its object's pose when it starts (activation) and at every sync; the
// engine syncs at each frame's physics point, also while the time scale is 0. Queries see the poses
// of the last sync.
//
// Contacts. A pair touches when at least one of the two is a trigger, both are live, they belong to
// different objects and their shapes overlap (touching edges count); layers meet unless told not to (IgnoreLayerCollision).
// Each step, a pair that began touching sends OnTriggerEnter2D, one that goes on touching
// OnTriggerStay2D, one that stopped OnTriggerExit2D. Callbacks go pair by pair in the creation order of
// (older collider, newer collider), the older collider's object first; each goes to every active,
// enabled component of the object, with the other collider.
//
// Stopping. A collider that stops being live ends its pairs with OnTriggerExit2D to the objects that
// heard the enter, as the original engine does when a collider is disabled: at once when its object is
// deactivated or destroyed, at the next sync when only its `enabled` flag was cleared. Apart from those
// exits, within a step a collider that stopped being live hears and causes no more callbacks.
class Physics2D {
public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Live colliders on the mask whose shapes overlap the circle (2D), in creation order.
    std::vector<Collider2D*> OverlapCircleAll(const Vector3& centre, float radius,
                                              LayerMask mask = LayerMask::Everything()) const;
    // The same into `found` (emptied first), so a caller that searches every frame reuses its room.
    void OverlapCircleAll(const Vector3& centre, float radius, LayerMask mask, std::vector<Collider2D*>& found) const;
    // The first collider OverlapCircleAll would give, or none.
    Collider2D* OverlapCircle(const Vector3& centre, float radius, LayerMask mask = LayerMask::Everything()) const;

    // Colliders on these two layers never pair (no trigger contacts between them); queries still
    // see both. Set before play: pairs that already touch are not ended.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Brings every collider to its object's pose and ends the pairs of colliders no longer live.
    void SyncTransforms();
    // A sync, then one step of trigger contacts.
    void Step();

    // Colliders that queries and contacts can see now.
    std::size_t liveCount() const;

private:
    friend class Collider2D;
    friend class GameObject;
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Start(Collider2D& collider);
    void Stop(Collider2D& collider);
    // The collider's object has a new component with trigger callbacks.
    void OwnerHooksChanged(Collider2D& collider);
    // Something that places the colliders of an object, or keeps them live, changed; `firstBody`
    // is the object's mark (GameObject::firstCollider_).
    void OwnerChanged(int firstBody);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
