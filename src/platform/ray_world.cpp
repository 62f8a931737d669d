/*
 * Keeps the cameras and ray colliders in creation order and answers ray, overlap and tap queries
 * by walking those lists. DeliverTap takes the live cameras from Cameras, casts with Raycast from
 * the topmost down and passes the first hit to SendMouseDown. The lists hold plain pointers, so
 * whatever registers must unregister before it is destroyed. The free functions at the end forward
 * to the current engine's world.
 */
#include "platform/ray_world.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ray_collider.h"

namespace engine {

namespace {

// Registration happens on first activation, which need not follow creation; keep creation order.
template <class T>
void InsertByOrder(std::vector<T*>& items, T& item) {
    // Finds the first item created later: with orders 1 and 4 in the list, 3 goes between them.
    auto at = std::upper_bound(items.begin(), items.end(), item.creationOrder(),
                               [](std::uint64_t order, const T* other) { return order < other->creationOrder(); });
    items.insert(at, &item);
}

void SendMouseDown(GameObject& object) {
    const auto& components = object.components();
    // Handlers may add components; those added now do not hear this tap.
    const std::size_t n = components.size();
    // Goes by index because a handler that adds a component may reallocate the list and invalidate
    // iterators.
    for (std::size_t i = 0; i < n; ++i) {
        // An earlier handler may have destroyed the object; its remaining components then hear
        // nothing.
        if (object.isDestroyed()) return;
        Component& c = *components[i];
        if (c.isActiveAndEnabled()) c.OnMouseDown();
    }
}

}  // namespace

std::optional<RayHit> RayWorld::Raycast(const Camera& camera, const Vector3& screenPixels, LayerMask mask) const {
    if (!camera.ContainsScreenPoint(screenPixels)) return std::nullopt;
    const Vector3 at = camera.ScreenToWorldPoint(screenPixels);
    const float originZ = camera.gameObject()->position().z;
    // A layer must be in both masks to be seen.
    const LayerMask seen{mask.value & camera.cullingMask.value};
    std::optional<RayHit> best;
    for (RayCollider* c : colliders_) {
        if (!c->isLive() || !seen.Contains(c->gameObject()->layer)) continue;
        const std::optional<float> entry = c->EntryAlongZ(at.x, at.y);
        if (!entry || *entry < originZ) continue;
        // The list runs from oldest to newest, so dropping an equal entry leaves the tie with the
        // older collider.
        if (best && *entry >= best->point.z) continue;
        best = RayHit{c->gameObject(), c, {at.x, at.y, *entry}, *entry - originZ};
    }
    return best;
}

std::vector<RayCollider*> RayWorld::OverlapSphere(const Vector3& centre, float radius, LayerMask mask) const {
    std::vector<RayCollider*> out;
    for (RayCollider* c : colliders_)
        if (c->isLive() && mask.Contains(c->gameObject()->layer) && c->Overlaps(centre, radius)) out.push_back(c);
    return out;
}

std::vector<Camera*> RayWorld::Cameras() const {
    std::vector<Camera*> out;
    std::copy_if(cameras_.begin(), cameras_.end(), std::back_inserter(out), [](Camera* c) { return c->isLive(); });
    // Stability keeps creation order among equal depths, which DeliverTap relies on when it walks
    // the result backwards.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* RayWorld::MainCamera() const {
    auto it = std::find_if(cameras_.begin(), cameras_.end(),
                           [](Camera* c) { return c->isLive() && c->gameObject()->tag == "MainCamera"; });
    return it == cameras_.end() ? nullptr : *it;
}

void RayWorld::DeliverTap(const Vector3& screenPixels) {
    const std::vector<Camera*> cameras = Cameras();
    // Cleared first, so a tap that hits nothing does not leave the previous answer standing.
    lastTapReachedObject_ = false;
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const std::optional<RayHit> hit = Raycast(**it, screenPixels);
        if (!hit) continue;
        // Set before the handlers run, so they already see this tap as having reached an object.
        lastTapReachedObject_ = true;
        SendMouseDown(*hit->object);
        // Only the first hit counts. Leaving here also means that the camera list is not used
        // again after handlers may have changed the scene.
        return;
    }
}

void RayWorld::Register(Camera& camera) { InsertByOrder(cameras_, camera); }

void RayWorld::Unregister(Camera& camera) { std::erase(cameras_, &camera); }

void RayWorld::Register(RayCollider& collider) { InsertByOrder(colliders_, collider); }

void RayWorld::Unregister(RayCollider& collider) { std::erase(colliders_, &collider); }

std::optional<RayHit> Raycast(const Camera& camera, const Vector3& screenPixels, LayerMask mask) {
    return Engine::Get().rays().Raycast(camera, screenPixels, mask);
}

std::vector<RayCollider*> OverlapSphere(const Vector3& centre, float radius, LayerMask mask) {
    return Engine::Get().rays().OverlapSphere(centre, radius, mask);
}

}  // namespace engine
