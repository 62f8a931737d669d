#pragma once

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_id.h"
#include "platform/tag.h"

namespace engine {

class Engine;
class GameObject;

// An object's tag field: reads and compares as a Tag; assigning one tells the engine, which keeps
// the objects of each tag for its tag lookups.
class ObjectTag {
public:
    explicit ObjectTag(GameObject& owner) : owner_(owner) {}
    ObjectTag(const ObjectTag&) = delete;
    ObjectTag& operator=(const ObjectTag& other) { return *this = other.tag_; }
    ObjectTag& operator=(const Tag& tag);

    operator const Tag&() const { return tag_; }
    operator const std::string&() const { return tag_.str(); }
    const std::string& str() const { return tag_.str(); }
    std::uint32_t id() const { return tag_.id(); }

    bool operator==(const Tag& other) const { return tag_ == other; }
    bool operator==(const char* text) const { return tag_ == text; }
    bool operator==(const std::string& text) const { return tag_ == text; }

private:
    GameObject& owner_;
    Tag tag_ = "Untagged";
};

// An object's layer field: reads as an int; assigning one tells the physics, whose colliders on
// the object then move to that layer's tree.
class ObjectLayer {
public:
    explicit ObjectLayer(GameObject& owner) : owner_(owner) {}
    ObjectLayer(const ObjectLayer&) = delete;
    ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.layer_; }
    ObjectLayer& operator=(int layer);

    operator int() const { return layer_; }

private:
    GameObject& owner_;
    int layer_ = 0;
};

// A node of the scene tree: name, tag, layer, active flag, transform, components.
// Owned by the engine; destroy is deferred to the end of the frame.
class GameObject {
    // The world pose, worked out from the parent's as the local pose composes onto it, and kept
    // until this transform or an ancestor's changes. A valid pose implies a valid parent pose, and
    // a place in the parent's list of readers.
    struct WorldPose {
        Vector3 position;
        float rotation = 0;
        Vector3 scale;
        TurnZ turn;  // by rotation, worked out when first needed
    };

    // The first 64 bytes hold the flags, the kept pose and what a change of it tells; the next 64
    // the links of its pose's readers and the local transform. A pose read, a move or an activity
    // check looks at these only.
    mutable bool poseValid_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
    std::uint8_t triggerHooks_ = 0;
    mutable bool turnsValid_ = false;
    mutable bool readsParent_ = false;  // listed among the parent's readers
    mutable std::uint64_t poseSerial_ = 0;  // unique to each working out of the pose, process-wide
    mutable WorldPose pose_;
    int firstCollider_ = -1;  // the physics' mark for this object's colliders, while it has some
    Engine& engine_;
    // The children that worked out their pose since this one's last changed, linked through
    // theirs: a move visits those, not every child. Leaving the list is one step.
    mutable const GameObject* firstReader_ = nullptr;
    mutable const GameObject* nextReader_ = nullptr;
    mutable const GameObject* previousReader_ = nullptr;
    GameObject* parent_ = nullptr;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    std::uint32_t hookedComponents_ = 0;  // by component index, those that define trigger callbacks

public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name);
    ObjectTag tag{*this};
    ObjectLayer layer{*this};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isDestroyed() const { return destroyPending_; }

    // Transform. Rotation is about the screen normal, in degrees.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { SetLocal(localPosition_, p); }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { SetLocal(localRotation_, degrees); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { SetLocal(localScale_, s); }
    Vector3 position() const { return pose().position; }
    void SetPosition(const Vector3& world);
    // Worked out without keeping the pose when none is kept: turning reads this between moves.
    float rotation() const {
        if (poseValid_) return pose_.rotation;
        return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
    }
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const { return pose().scale; }
    Vector3 TransformPoint(const Vector3& local) const {
        const WorldPose& p = pose();
        const Vector3 scaled = Vector3::Scale(local, p.scale);
        if (TurnAddsNothing(p, scaled)) return {p.position.x, p.position.y, p.position.z + scaled.z};
        return p.position + turn().Apply(scaled);
    }
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // A number given to the world pose each time it is worked out: while the pose is kept with the
    // same number, nothing that places this object has changed.
    std::uint64_t poseSerial() const {
        pose();
        return poseSerial_;
    }
    bool PoseKeptSince(std::uint64_t serial) const { return poseValid_ && poseSerial_ == serial; }

    GameObject* parent() const { return parent_; }
    // Keeps the world pose unless worldPositionStays is false. The child goes last.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // Direct child by exact name, or a path of names separated by '/'.
    GameObject* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (IsA<T>(*c)) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (IsA<T>(*c)) out.push_back(static_cast<T*>(c.get()));
        return out;
    }
    // This object first, then its children depth first; inactive ones too.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The trigger callbacks some component of this object defines (TriggerHook bits).
    std::uint8_t triggerHooks() const { return triggerHooks_; }
    // Whether the component at this index defines any trigger callback (assumed past the 32nd).
    bool MayHearTriggers(std::size_t index) const { return index >= 32 || ((hookedComponents_ >> index) & 1u) != 0; }
    // The one component that defines trigger callbacks, or none when there are none or several.
    Component* soleTriggerHearer() const;
    const std::vector<GameObject*>& children() const { return children_; }

private:
    friend class Engine;
    friend class ObjectTag;
    friend class ObjectLayer;
    friend class Physics2D;
    GameObject(Engine& engine, std::string name);

    const WorldPose& pose() const {
        if (!poseValid_) RefreshPose();
        return pose_;
    }
    const TurnZ& turn() const {
        pose();
        if (!turnsValid_) WorkOutTurns();
        return pose_.turn;
    }
    void RefreshPose() const;
    void WorkOutTurns() const;
    // A point on the axis (a collider's usual offset) turns into a signed zero, and adding a zero to
    // a finite, non-zero coordinate gives that coordinate to the bit: no turn to work out.
    static bool TurnAddsNothing(const WorldPose& p, const Vector3& scaled) {
        auto plain = [](float v) { return v != 0 && std::isfinite(v); };
        return scaled.x == 0 && scaled.y == 0 && std::isfinite(p.rotation) && plain(p.position.x) &&
               plain(p.position.y);
    }
    // Drops the kept pose of this object and of the descendants that worked theirs out from it.
    void PoseChanged();
    // Tells the physics that what places this object's colliders, or keeps them live, changed.
    void TellColliders() const {
        if (firstCollider_ >= 0) TellPhysics();
    }
    void TellPhysics() const;
    // Joins the parent's readers, once: the parent drops this pose when its own changes.
    void ReadParentPose() const;
    void LeaveParentReaders();
    // Stores a local value; the very same bits leave the kept poses as they are.
    template <class T>
    void SetLocal(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        PoseChanged();
    }

    void Attach(std::unique_ptr<Component> c);
    // Notes the trigger callbacks of the component about to go last in the list.
    void NoteTriggerHooks(const Component& c);
    void RefreshActive(bool parentActive);
    void DetachFromParent();

    ObjectId id_;
    std::string name_;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline ObjectLayer& ObjectLayer::operator=(int layer) {
    if (layer == layer_) return *this;
    layer_ = layer;
    owner_.TellColliders();
    return *this;
}

}  // namespace engine
