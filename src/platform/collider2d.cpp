/*
 * Ties a collider's lifecycle to the physics: Awake registers it, the enable and disable hooks
 * start and stop it, and the destructor unregisters it if it ever woke.
 */
#include "platform/collider2d.h"

#include "platform/engine.h"
#include "platform/physics2d.h"

namespace engine {

namespace {
std::uint64_t g_nextOrder = 1;
}  // namespace

Collider2D::Collider2D() : order_(g_nextOrder++) { enabled.MarkCollider(); }

// physics_ stays null, so the copy is unregistered until its own Awake.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger(other.isTrigger), offset(other.offset), order_(g_nextOrder++) {
    enabled.MarkCollider();
}

Collider2D::~Collider2D() {
    if (physics_) physics_->Unregister(*this);
}

void Collider2D::Awake() {
    physics_ = &Engine::Get().physics();
    physics_->Register(*this);
}

void Collider2D::OnEnable() { physics_->Start(*this); }

void Collider2D::OnDisable() { physics_->Stop(*this); }

void Collider2D::OnDestroy() { physics_->Stop(*this); }

}  // namespace engine
