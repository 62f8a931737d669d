/*
 * Keeps a tree of objects whose world poses are worked out on demand and cached. Reading a pose
 * first brings the parent's up to date and enters the object in the parent's reader list; a change
 * of local transform or parent drops the pose and follows those lists down. Activity runs down the
 * same tree, and the engine is told as components switch on or off. The physics hears of changes
 * that affect an object's colliders.
 */
#include "platform/game_object.h"

#include <algorithm>
#include <bit>

#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

namespace engine {

namespace {
// Starts at 1, because an object's serial stays 0 until its first pose is worked out.
std::uint64_t g_nextPoseSerial = 1;
}  // namespace

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) { engine_.Rename(*this, std::move(name)); }

ObjectTag& ObjectTag::operator=(const Tag& tag) {
    if (tag == tag_) return *this;
    // Copied before the overwrite: the engine gets the object already carrying its new tag, plus
    // the one it left.
    const Tag from = tag_;
    tag_ = tag;
    owner_.engine_.Retagged(owner_, from);
    return *this;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyPending_) return;
    activeSelf_ = active;
    // Under an inactive parent only the object's own flag changes; it takes effect when the parent
    // becomes active.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    // Set before any hook runs, so a hook that flips the object again starts from the current
    // state.
    activeInHierarchy_ = now;
    engine_.RefreshUpdateSteps(*this);
    if (!now) {
        ++g_livenessLosses;
        TellColliders();
    }
    for (auto& c : components_) {
        if (now) {
            engine_.ActivateComponent(*c);
        } else {
            engine_.DeactivateComponent(*c);
        }
        // A hook may have flipped this object again; the inner call finished the job.
        if (activeInHierarchy_ != now) return;
    }
    // Indexed, with the size read again each pass, so a hook that adds a child cannot invalidate
    // the walk.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

void GameObject::RefreshPose() const {
    if (parent_) {
        const WorldPose& p = parent_->pose();
        // Being listed is what lets a later change of the parent reach this pose; otherwise the
        // kept values would go stale.
        ReadParentPose();
        pose_.position = parent_->TransformPoint(localPosition_);
        pose_.rotation = p.rotation + localRotation_;
        pose_.scale = Vector3::Scale(p.scale, localScale_);
    } else {
        pose_.position = localPosition_;
        pose_.rotation = localRotation_;
        pose_.scale = localScale_;
    }
    turnsValid_ = false;
    poseSerial_ = g_nextPoseSerial++;
    poseValid_ = true;
}

void GameObject::ReadParentPose() const {
    // Linking a listed object again would corrupt the list; as its head, it would point to itself.
    if (readsParent_) return;
    readsParent_ = true;
    nextReader_ = parent_->firstReader_;
    if (nextReader_) nextReader_->previousReader_ = this;
    parent_->firstReader_ = this;
}

// Must run while parent_ still names the old parent, whose list head moves on when this object was
// first.
void GameObject::LeaveParentReaders() {
    if (!readsParent_) return;
    readsParent_ = false;
    (previousReader_ ? previousReader_->nextReader_ : parent_->firstReader_) = nextReader_;
    if (nextReader_) nextReader_->previousReader_ = previousReader_;
    nextReader_ = previousReader_ = nullptr;
}

void GameObject::PoseChanged() {
    if (!poseValid_) return;  // its readers were dropped with it
    poseValid_ = false;
    // Two moves with no pose read between them tell the physics once, as the second stops at the
    // check above.
    TellColliders();
    const GameObject* reader = firstReader_;
    firstReader_ = nullptr;
    while (reader) {
        auto* child = const_cast<GameObject*>(reader);
        // The next link is saved before being cleared. Each reader leaves the list here and joins
        // again when its pose is next worked out.
        reader = child->nextReader_;
        child->nextReader_ = child->previousReader_ = nullptr;
        child->readsParent_ = false;
        child->PoseChanged();
    }
}

void GameObject::TellPhysics() const { engine_.physics().OwnerChanged(firstCollider_); }

void GameObject::WorkOutTurns() const {
    pose_.turn = TurnZ(pose_.rotation);
    turnsValid_ = true;
}

// Undoes TransformPoint in reverse order: position, turn, scale. With the object at x 10,
// unrotated and scaled by 2, world x 14 gives local x 2.
Vector3 GameObject::InverseTransformPoint(const Vector3& world) const {
    const WorldPose& p = pose();
    // The turn back by -rotation: the turn's inverse for a finite angle, to the bit.
    const TurnZ back = std::isfinite(p.rotation) ? turn().Inverse() : TurnZ(-p.rotation);
    const Vector3 r = back.Apply(world - p.position);
    const Vector3 s = p.scale;
    // An axis scaled to zero has no inverse, so it gives 0 instead of an infinity or NaN.
    auto div = [](float v, float k) { return k == 0 ? 0.0f : v / k; };
    return {div(r.x, s.x), div(r.y, s.y), div(r.z, s.z)};
}

void GameObject::SetPosition(const Vector3& world) {
    SetLocal(localPosition_, parent_ ? parent_->InverseTransformPoint(world) : world);
}

void GameObject::SetRotation(float worldDegrees) {
    SetLocal(localRotation_, parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

void GameObject::DetachFromParent() {
    if (!parent_) return;
    LeaveParentReaders();
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
    PoseChanged();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (auto* p = parent; p; p = p->parent_)
        if (p == this) return;  // cannot become its own descendant
    // The world values are copied first, since detaching drops the pose they come from.
    const Vector3 worldPos = position();
    const float worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    PoseChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        auto div = [](float v, float k) { return k == 0 ? 0.0f : v / k; };
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. This write bypasses
        // SetLocal, hence the explicit PoseChanged after it.
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        PoseChanged();
    }
    // Comes last, so hooks run by a change of activity see the finished transform.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

GameObject* GameObject::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (auto* child : children_) {
        if (child->name_ != head) continue;
        if (slash == std::string::npos) return child;
        // When the rest of the path is not under this child, the search goes on to later siblings
        // of the same name.
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so size() is the last valid place: among three children, index 5
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Must run before the component is added, because the list's size then equals its index: a third
// component sets bit 2.
void GameObject::NoteTriggerHooks(const Component& c) {
    const std::uint8_t hooks = c.TriggerHooks();
    triggerHooks_ |= hooks;
    if (hooks != 0 && components_.size() < 32) hookedComponents_ |= 1u << components_.size();
}

Component* GameObject::soleTriggerHearer() const {
    // The mask covers 32 components; beyond that a further hearer could go unseen, so no sole one
    // is reported.
    if (components_.size() > 32 || std::popcount(hookedComponents_) != 1) return nullptr;
    return components_[static_cast<std::size_t>(std::countr_zero(hookedComponents_))].get();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    NoteTriggerHooks(*c);
    // Taken before the move below, which leaves c null.
    Component& ref = *c;
    components_.push_back(std::move(c));
    // The colliders already here keep the object's listeners for the physics.
    if (ref.TriggerHooks() != 0)
        for (auto& existing : components_)
            if (IsA<Collider2D>(*existing)) engine_.physics().OwnerHooksChanged(static_cast<Collider2D&>(*existing));
    engine_.OnAttached(ref);
}

}  // namespace engine
