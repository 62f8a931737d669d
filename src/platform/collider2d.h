#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"

namespace engine {

class Physics2D;

// A collider's area in world space, as the physics tests it. Boxes turn by `angle` degrees.
struct WorldShape2D {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vector3 centre;
    float radius = 0;
    float halfWidth = 0;
    float halfHeight = 0;
    float angle = 0;
    bool operator==(const WorldShape2D&) const = default;
};

// A collider setting that shapes its area, read as its value. Setting one is counted, so that the
// physics looks at every collider at its next sync (see g_colliderChanges).
template <class T>
class ShapeSetting {
public:
    ShapeSetting(const T& value = T{}) : value_(value) {}
    ShapeSetting(const ShapeSetting&) = default;
    ShapeSetting& operator=(const T& value) {
        value_ = value;
        ++g_colliderChanges;
        return *this;
    }
    ShapeSetting& operator=(const ShapeSetting& other) { return *this = other.value_; }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    T value_;
};

// A 2D collision area on its object's layer that follows the object's world pose
// (position, scale, rotation about z). It takes part in overlap queries and trigger
// contacts while it is live: enabled, on an active object, not being destroyed.
// Colliders are ordered by creation (copies are created when instantiated); overlap
// results and trigger callbacks follow that order.
class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger = false;
    ShapeSetting<Vector3> offset;

    std::uint64_t creationOrder() const { return order_; }
    bool isLive() const {
        const GameObject* o = gameObject();
        return enabled && o && o->activeInHierarchy() && !o->isDestroyed();
    }
    virtual WorldShape2D WorldShape() const = 0;

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class Physics2D;
    Physics2D* physics_ = nullptr;
    std::uint64_t order_;
    int body_ = -1;
};

}  // namespace engine
