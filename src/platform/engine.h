#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/routine_scheduler.h"
#include "platform/scene_manager.h"
#include "platform/timed_calls.h"

namespace engine {

class Physics2D;
class RayWorld;
class Engine;

namespace detail {
// The current engine, read inline by the static facades on every call.
inline Engine* g_currentEngine = nullptr;
}  // namespace detail

struct EngineConfig {
    std::uint32_t seed = 1;
};

// The object world, the clocks and the frame loop. One engine is current at a time;
// the game reaches it through the static facades (Time, Random, Input, Object).
//
// Order within a frame (Step):
//   1. clocks advance (game time by frame time x time scale, real time unscaled)
//   2. pending Starts
//   3. input is already in place (set by the backend before the frame); when the pointer
//      went down this frame, the tap goes to the front-most ray collider under it: cameras
//      whose screen rectangle holds the point cast in turn, highest depth first (at equal
//      depth the later camera), and the first hit's object gets OnMouseDown on each of its
//      active, enabled components. This runs while the time scale is 0 too.
//   4. colliders take their objects' poses; the physics step and trigger callbacks
//      (only while the time scale is above 0)
//   5. pending Starts of objects created by the tap or the physics callbacks
//   6. Update of every active, enabled, started component, in creation order
//   7. timed calls due by the new game time
//   8. step routines whose wait is over
//   9. deferred destroys, then a pending scene load
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return detail::g_currentEngine; }
    static Engine& Get() {
        if (!detail::g_currentEngine) NoEngine();
        return *detail::g_currentEngine;
    }

    // Objects. A new object is active and a root unless a parent is given.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of a whole tree with its components; names and active flags as in the template.
    GameObject* Instantiate(const GameObject& original, const Vector3& position, float rotation,
                            GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    bool IsAlive(ObjectId id) const;
    // First active object with this name, scene-wide, in creation order.
    GameObject* FindByName(const std::string& name) const;
    // Active objects with this tag.
    std::vector<GameObject*> FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> Roots() const;

    // Clocks.
    void Step(double unscaledDeltaTime);
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::uint64_t frameCount() const { return frame_; }

    InputState& input() { return input_; }
    RandomSource& random() { return random_; }
    TimedCalls& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    Physics2D& physics() { return *physics_; }
    void SetPhysicsStep(std::function<void()> step) { physicsStep_ = std::move(step); }
    // Cameras and ray colliders: screen-point rays, sphere overlaps, taps.
    RayWorld& rays() { return *rays_; }

    // Application lifecycle, forwarded to every active component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Destroys every object not kept across scene changes, at once.
    void DestroySceneObjects();
    std::size_t objectCount() const { return liveObjects_; }

private:
    friend class GameObject;
    friend class ObjectTag;
    friend class Component;

    // Out of line: the facades' inline check stays a load and a branch.
    [[noreturn]] static void NoEngine();

    struct Slot {
        std::unique_ptr<GameObject> object;
    };

    GameObject* NewObject(std::string name);
    GameObject* CopyTree(const GameObject& original, GameObject* parent, ObjectMap& map);
    GameObject* CopyDetached(const GameObject& original, GameObject* parent);
    void AddToUpdateOrder(Component& c);
    // A component joins the update list when it starts, at its place in creation order, so the list
    // holds no template or not-yet-started component for every frame to step over.
    void JoinUpdates(Component& c);
    void CompactUpdateOrder();
    // A listed component's place in updateOrder_, found by its rank.
    std::size_t UpdatePlaceOf(const Component& c) const;
    // Whether the update pass would step this component now, apart from its enabled flag: its
    // object active and staying, its updates not paused.
    static bool StepsInUpdates(const Component& c);
    // Brings the update pass's dense copy of StepsInUpdates in step for one listed component, or for
    // the listed components of an object whose activity or destroy changed.
    void RefreshUpdateStep(const Component& c);
    void RefreshUpdateSteps(const GameObject& object);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void OnAttached(Component& c);
    void RunPendingStarts();
    void RunUpdates();
    void PurgeDestroyed();
    void DestroyNow(GameObject* object);
    // The object and all below it, in a list that reuses the room of the last one given back.
    std::vector<GameObject*> SubtreeOf(GameObject* root);
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
    template <class F>
    void ForEachActiveComponent(F f);
    // Keep the lookups by name and by tag in step with an object's name and tag.
    void Rename(GameObject& object, std::string name);
    void Retagged(GameObject& object, const Tag& from);
    // Makes serials_ the table IsAlive reads, or the previous engine's when this one is not current.
    void PublishSerials() const;

    std::vector<Slot> slots_;
    std::vector<std::uint64_t> serials_;  // by slot; 0 for a free one
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveObjects_ = 0;
    std::vector<Component*> updateOrder_;  // started components with an Update, in creation order
    // By place in updateOrder_, the rank of each (kept for a destroyed one until the list is
    // compacted) and its StepsInUpdates: places are found and hidden components skipped without a look.
    std::vector<std::uint64_t> updateRanks_;
    std::vector<std::uint8_t> updateSteps_;
    std::uint64_t nextUpdateRank_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingDestroy_;
    // Lists worked through and given back, so the next one reuses their room. Taken, never shared,
    // so a callback that starts the same work over simply makes a list of its own.
    std::vector<Component*> startRoom_;
    std::vector<GameObject*> destroyRoom_;
    std::vector<GameObject*> subtreeRoom_;
    bool updateOrderDirty_ = false;
    struct Lookups;
    std::unique_ptr<Lookups> lookups_;

    float timeScale_ = 1;
    double gameTime_ = 0;
    double realTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    std::uint64_t frame_ = 0;

    InputState input_;
    RandomSource random_;
    TimedCalls timers_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::unique_ptr<Physics2D> physics_;
    std::function<void()> physicsStep_;
    std::unique_ptr<RayWorld> rays_;
    Engine* previous_ = nullptr;
};

// Unity-style static entry points over the current engine.
class Time {
public:
    static float deltaTime() { return Engine::Get().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
    static float time() { return static_cast<float>(Engine::Get().gameTime()); }
    static float realtimeSinceStartup() { return static_cast<float>(Engine::Get().realTime()); }
    static float timeScale() { return Engine::Get().timeScale(); }
    static void SetTimeScale(float scale) { Engine::Get().SetTimeScale(scale); }
    static std::uint64_t frameCount() { return Engine::Get().frameCount(); }
};

class Object {
public:
    static GameObject* Instantiate(const GameObject& original, const Vector3& position, float rotation,
                                   GameObject* parent = nullptr) {
        return Engine::Get().Instantiate(original, position, rotation, parent);
    }
    static void Destroy(GameObject* object) { Engine::Get().Destroy(object); }
    static void DontDestroyOnLoad(GameObject* object) { Engine::Get().DontDestroyOnLoad(object); }
};

}  // namespace engine
