/*
 * Owns the game objects and drives each frame. Objects sit in slots and are named by index plus
 * serial; the serial is zeroed on destroy, so a stale id stops resolving. Step advances the
 * clocks, then runs queued Starts, physics, updates, timed calls and routines, and finally purges
 * what Destroy marked and applies scene changes. Components enter the update list when they start;
 * it is held in three parallel arrays sorted by rank, where a removal leaves a hole until the next
 * compaction.
 */
#include "platform/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/object_groups.h"
#include "platform/object_ref.h"
#include "platform/physics2d.h"
#include "platform/ray_world.h"

namespace engine {

// Spares the finds a scan of all slots. Inactive and dying objects stay in the groups until
// DestroyNow, so readers must filter them out.
struct Engine::Lookups {
    ObjectGroups<std::string> byName;
    ObjectGroups<std::uint32_t> byTag;
};

namespace {
std::uint64_t g_nextSerial = 1;  // process-wide: ids of one engine never resolve in another
// Added to the clocks when asking what is due, so that rounding does not put a call off by a
// frame: ten steps of 0.1 add up to slightly less than 1 in doubles.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// The new engine becomes the current one and remembers its predecessor, so nested engines have to
// end in reverse order of creation.
Engine::Engine(EngineConfig config)
    : lookups_(std::make_unique<Lookups>()),
      random_(config.seed),
      scenes_(*this),
      physics_(std::make_unique<Physics2D>()),
      rays_(std::make_unique<RayWorld>()),
      previous_(detail::g_currentEngine) {
    detail::g_currentEngine = this;
    PublishSerials();
}

// serials_ may move when it grows, so the global view must be published again after each
// push_back. An engine that is not current leaves the view alone.
void Engine::PublishSerials() const {
    if (detail::g_currentEngine == this) detail::g_liveSerials = {serials_.data(), serials_.size()};
}

Engine::~Engine() {
    // Routine frames go before the components they belong to.
    routines_.Clear();
    // Cleared by hand while physics_ still exists, because a collider's destructor unregisters
    // itself there.
    slots_.clear();
    detail::g_currentEngine = previous_;
    if (previous_) {
        previous_->PublishSerials();
    } else {
        detail::g_liveSerials = {};
    }
}

void Engine::NoEngine() { throw std::logic_error("no engine is running"); }

// Reuses the slot freed last, or grows the arrays. The new serial keeps old ids dead: if slot 3
// held serial 7 and now gets 12, the id {3, 7} no longer matches.
GameObject* Engine::NewObject(std::string name) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        serials_.push_back(0);
        PublishSerials();
    }
    Slot& slot = slots_[index];
    const std::uint64_t serial = g_nextSerial++;
    serials_[index] = serial;
    slot.object.reset(new GameObject(*this, std::move(name)));
    slot.object->id_ = {index, serial};
    lookups_->byName.Add(slot.object->name_, slot.object.get());
    lookups_->byTag.Add(slot.object->tag.id(), slot.object.get());
    ++liveObjects_;
    return slot.object.get();
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    GameObject* o = NewObject(std::move(name));
    if (parent) o->SetParent(parent, false);
    return o;
}

// Serial 0 marks a free slot, so it is ruled out first; otherwise an empty id would match one.
bool Engine::IsAlive(ObjectId id) const {
    return id.serial != 0 && id.index < serials_.size() && serials_[id.index] == id.serial;
}

// Copies an object and then its children, recording each original with its copy in map. Copies
// start inactive in the hierarchy whatever activeSelf_ says, so no lifecycle hook runs before
// RefreshActive.
GameObject* Engine::CopyTree(const GameObject& original, GameObject* parent, ObjectMap& map) {
    GameObject* copy = NewObject(original.name_);
    map.Add(&original, copy);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf_ = original.activeSelf_;
    copy->activeInHierarchy_ = false;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    copy->parent_ = parent;
    if (parent) parent->children_.push_back(copy);
    for (const auto& c : original.components_) {
        auto clone = c->Clone();
        clone->owner_ = copy;
        copy->NoteTriggerHooks(*clone);
        map.Add(c.get(), clone.get());
        AddToUpdateOrder(*clone);
        copy->components_.push_back(std::move(clone));
    }
    for (const auto* child : original.children_) CopyTree(*child, copy, map);
    return copy;
}

GameObject* Engine::CopyDetached(const GameObject& original, GameObject* parent) {
    ObjectMap map;
    // Copied without a parent and attached further down: if the parent were the original itself,
    // attaching first would make the child loop copy the copy.
    GameObject* root = CopyTree(original, nullptr, map);
    std::vector<GameObject*> tree = SubtreeOf(root);
    // A second pass, because a reference may point at an object copied later than its holder.
    for (auto* o : tree)
        for (auto& c : o->components_) c->RemapRefs(map);
    subtreeRoom_ = std::move(tree);
    if (parent) {
        root->parent_ = parent;
        parent->children_.push_back(root);
        root->PoseChanged();
    }
    return root;
}

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent) {
    GameObject* root = CopyDetached(original, parent);
    // Awake and OnEnable of the whole tree once every copy exists.
    root->RefreshActive(parent ? parent->activeInHierarchy_ : true);
    return root;
}

GameObject* Engine::Instantiate(const GameObject& original, const Vector3& position, float rotation,
                                GameObject* parent) {
    GameObject* root = CopyDetached(original, parent);
    // The pose is set before activation, so that Awake and OnEnable already see it.
    root->SetPosition(position);
    root->SetRotation(rotation);
    root->RefreshActive(parent ? parent->activeInHierarchy_ : true);
    return root;
}

// Rank 0 means the type has no Update. Ranks only grow, so they keep creation order even for
// components that start late.
void Engine::AddToUpdateOrder(Component& c) {
    if (c.HasUpdate()) c.updateRank_ = ++nextUpdateRank_;
}

// Inserts at the same place in all three arrays: with ranks 2, 5 and 9, a component of rank 7 goes
// to place 2.
void Engine::JoinUpdates(Component& c) {
    if (updateOrderDirty_) CompactUpdateOrder();
    // Usually the newest component, so it goes last and nothing moves.
    const auto at = std::upper_bound(updateRanks_.begin(), updateRanks_.end(), c.updateRank_);
    const auto place = at - updateRanks_.begin();
    c.updatePlace_ = static_cast<std::uint32_t>(place);
    updateRanks_.insert(at, c.updateRank_);
    updateOrder_.insert(updateOrder_.begin() + place, &c);
    updateSteps_.insert(updateSteps_.begin() + place, StepsInUpdates(c));
}

// The component must already be in the list: the search does not check its result and would return
// another one's place.
std::size_t Engine::UpdatePlaceOf(const Component& c) const {
    // Places move only when the list is compacted or a component joins ahead, so the place found
    // last time is mostly still right, and one look at its rank tells.
    if (c.updatePlace_ < updateRanks_.size() && updateRanks_[c.updatePlace_] == c.updateRank_) return c.updatePlace_;
    const auto place = std::lower_bound(updateRanks_.begin(), updateRanks_.end(), c.updateRank_) - updateRanks_.begin();
    c.updatePlace_ = static_cast<std::uint32_t>(place);
    return static_cast<std::size_t>(place);
}

// The enabled flag is left out because setting it does not notify the engine; RunUpdates tests it
// itself.
bool Engine::StepsInUpdates(const Component& c) {
    return c.owner_->activeInHierarchy_ && !c.owner_->destroyPending_ && !c.updatesPaused_;
}

// A component that has not started has no place yet; JoinUpdates works out its step when it gets
// one.
void Engine::RefreshUpdateStep(const Component& c) {
    if (c.started_ && c.updateRank_ != 0) updateSteps_[UpdatePlaceOf(c)] = StepsInUpdates(c);
}

void Engine::RefreshUpdateSteps(const GameObject& object) {
    for (const auto& c : object.components_) RefreshUpdateStep(*c);
}

void Engine::OnAttached(Component& c) {
    AddToUpdateOrder(c);
    if (c.owner_->activeInHierarchy_) ActivateComponent(c);
}

// Each flag is set before its hook runs, so a hook that leads back here does not run twice.
void Engine::ActivateComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have deactivated its own object; OnEnable and Start then wait for the next
        // activation.
        if (!c.owner_->activeInHierarchy_) return;
    }
    if (c.enabled && !c.onEnableCalled_) {
        c.onEnableCalled_ = true;
        c.OnEnable();
    }
    if (c.enabled && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

void Engine::DeactivateComponent(Component& c) {
    routines_.StopOwnedBy(&c);
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
    }
}

// The queue is swapped out before it is walked, so components activated by a Start land in the
// emptied queue and get their turn in the next round of this same call. One found disabled or
// inactive is dropped with startQueued_ cleared, so a later activation can queue it again.
void Engine::RunPendingStarts() {
    std::vector<Component*> batch = std::move(startRoom_);
    while (!pendingStart_.empty()) {
        batch.clear();
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            c->startQueued_ = false;
            if (c->started_ || c->owner_->destroyPending_) continue;
            if (!c->enabled || !c->owner_->activeInHierarchy_) continue;
            c->started_ = true;
            // Joins before Start runs, so that a PauseUpdates or a deactivation inside Start finds
            // its place in the list.
            if (c->HasUpdate()) JoinUpdates(*c);
            c->Start();
        }
    }
    startRoom_ = std::move(batch);
}

// Slides entries over the holes and keeps their order: A, hole, B becomes A, B. Remembered places
// are not corrected here; UpdatePlaceOf notices the wrong rank and searches again.
void Engine::CompactUpdateOrder() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < updateOrder_.size(); ++i) {
        if (!updateOrder_[i]) continue;
        updateOrder_[kept] = updateOrder_[i];
        updateRanks_[kept] = updateRanks_[i];
        updateSteps_[kept] = updateSteps_[i];
        ++kept;
    }
    updateOrder_.resize(kept);
    updateRanks_.resize(kept);
    updateSteps_.resize(kept);
    updateOrderDirty_ = false;
}

void Engine::RunUpdates() {
    if (updateOrderDirty_) CompactUpdateOrder();
    const std::size_t n = updateOrder_.size();
    // Places hold still during the loop: components join in RunPendingStarts, and a destroy only
    // blanks its entry and clears its step.
    for (std::size_t i = 0; i < n; ++i) {
        if (!updateSteps_[i]) continue;
        Component* c = updateOrder_[i];
        if (c->enabled) c->Update();
    }
}

// Real time ignores timeScale_: a step of 0.02 at scale 0.5 adds 0.02 to realTime_ but 0.01 to
// gameTime_.
void Engine::Step(double unscaledDeltaTime) {
    ++frame_;
    unscaledDeltaTime_ = static_cast<float>(unscaledDeltaTime);
    deltaTime_ = static_cast<float>(unscaledDeltaTime * timeScale_);
    realTime_ += unscaledDeltaTime;
    gameTime_ += unscaledDeltaTime * timeScale_;
    RunPendingStarts();
    if (input_.pointerDown) rays_->DeliverTap(input_.pointerPosition);
    if (timeScale_ > 0) {
        physics_->Step();
        if (physicsStep_) physicsStep_();
    } else {
        physics_->SyncTransforms();
    }
    // The tap and the physics may have activated components, whose Start must come before their
    // first Update.
    RunPendingStarts();
    RunUpdates();
    timers_.RunDue(gameTime_ + kTimeEpsilon);
    routines_.ResumeReady(gameTime_ + kTimeEpsilon, realTime_ + kTimeEpsilon, frame_, timeScale_);
    // Comes after updates, timed calls and routines, so an object they destroy stays in memory
    // until they are done.
    PurgeDestroyed();
    scenes_.ApplyPending();
}

// Marks the whole tree but queues only its root, so a child marked with its parent is not queued
// again. A child destroyed earlier than its parent is ahead in the queue and is detached by the
// time the parent goes.
void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    std::vector<GameObject*> tree = SubtreeOf(object);
    for (auto* o : tree) {
        o->destroyPending_ = true;
        o->TellColliders();
        RefreshUpdateSteps(*o);
    }
    subtreeRoom_ = std::move(tree);
    ++g_livenessLosses;
    pendingDestroy_.push_back(object);
}

// Lists parents ahead of their children in a buffer borrowed from subtreeRoom_. Callers move it
// back to reuse its capacity; a nested call meanwhile just starts with an empty one.
std::vector<GameObject*> Engine::SubtreeOf(GameObject* root) {
    std::vector<GameObject*> tree = std::move(subtreeRoom_);
    tree.clear();
    CollectSubtree(root, tree);
    return tree;
}

void Engine::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (auto* child : object->children_) CollectSubtree(child, out);
}

// Works in passes: first the hooks, while the whole tree still exists, then the bookkeeping, then
// the memory. An OnDestroy can therefore still reach the other objects of its tree.
void Engine::DestroyNow(GameObject* root) {
    std::vector<GameObject*> tree = SubtreeOf(root);
    for (auto* o : tree) {
        for (auto& c : o->components_) {
            routines_.StopOwnedBy(c.get());
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            // After the hooks, since they may still have scheduled calls.
            timers_.CancelAll(c.get());
        }
    }
    root->DetachFromParent();
    for (auto* o : tree) {
        for (auto& c : o->components_) {
            if (c->started_ && c->HasUpdate()) {
                const std::size_t place = UpdatePlaceOf(*c);
                // The rank is left in place, so updateRanks_ stays sorted for searches until the
                // compaction.
                updateOrder_[place] = nullptr;
                updateSteps_[place] = 0;
            }
            // The queue holds bare pointers, so an entry left behind would dangle.
            if (c->startQueued_) std::erase(pendingStart_, c.get());
        }
        lookups_->byName.Remove(o->name_, o);
        lookups_->byTag.Remove(o->tag.id(), o);
        serials_[o->id_.index] = 0;
        freeSlots_.push_back(o->id_.index);
        --liveObjects_;
    }
    updateOrderDirty_ = true;
    for (auto* o : tree) slots_[o->id_.index].object.reset();
    subtreeRoom_ = std::move(tree);
}

// Repeats until the queue stays empty, because an OnDestroy may destroy further objects.
void Engine::PurgeDestroyed() {
    std::vector<GameObject*> batch = std::move(destroyRoom_);
    while (!pendingDestroy_.empty()) {
        batch.clear();
        batch.swap(pendingDestroy_);
        for (auto* o : batch) DestroyNow(o);
    }
    destroyRoom_ = std::move(batch);
}

// The mark goes on the root, the only level DestroySceneObjects looks at, so the whole tree is
// kept.
void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    object->dontDestroyOnLoad_ = true;
}

void Engine::DestroySceneObjects() {
    for (auto* root : Roots())
        if (!root->dontDestroyOnLoad_) Destroy(root);
    PurgeDestroyed();
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& s : slots_)
        if (s.object && !s.object->parent_ && !s.object->destroyPending_) out.push_back(s.object.get());
    // Slots are reused, so their order is not creation order; the serials give it.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id_.serial < b->id_.serial; });
    return out;
}

GameObject* Engine::FindByName(const std::string& name) const {
    GameObject* best = nullptr;
    for (GameObject* o : lookups_->byName.Find(name)) {
        if (o->destroyPending_ || !o->activeInHierarchy_) continue;
        // The oldest active match wins: of serials 12 and 5, the object with 5 is returned.
        if (!best || o->id_.serial < best->id_.serial) best = o;
    }
    return best;
}

std::vector<GameObject*> Engine::FindWithTag(const std::string& text) const {
    std::vector<GameObject*> out;
    for (GameObject* o : lookups_->byTag.Find(Tag(text).id()))
        if (!o->destroyPending_ && o->activeInHierarchy_) out.push_back(o);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id_.serial < b->id_.serial; });
    return out;
}

void Engine::Rename(GameObject& object, std::string name) {
    // Removed under the old name before that is overwritten, or the old group would keep the
    // object.
    lookups_->byName.Remove(object.name_, &object);
    object.name_ = std::move(name);
    lookups_->byName.Add(object.name_, &object);
}

// The object already carries its new tag here, so the old one has to be passed in.
void Engine::Retagged(GameObject& object, const Tag& from) {
    lookups_->byTag.Remove(from.id(), &object);
    lookups_->byTag.Add(object.tag.id(), &object);
}

// Walks a snapshot in creation order, so objects created by a callback are not visited. State is
// tested again before each call, since an earlier callback may have destroyed or disabled the
// target.
template <class F>
void Engine::ForEachActiveComponent(F f) {
    std::vector<GameObject*> objects;
    for (const auto& slot : slots_)
        if (slot.object && slot.object->activeInHierarchy_ && !slot.object->destroyPending_)
            objects.push_back(slot.object.get());
    std::sort(objects.begin(), objects.end(), [](auto* a, auto* b) { return a->id_.serial < b->id_.serial; });
    for (GameObject* o : objects) {
        if (o->destroyPending_) continue;
        // Goes by index and reads the size each time, because a callback may attach a component
        // and move the vector's storage.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.isActiveAndEnabled()) f(c);
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    ForEachActiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachActiveComponent([&](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
