#include "platform/physics2d.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/collider2d.h"
#include "platform/game_object.h"
#include "platform/shape_grid.h"

namespace engine {

namespace {

// The tree stretches a moved box ahead by a multiple of the step it is given. Walkers move on
// alternate frames, so it is given two steps: a box then lasts twice as many moves before it
// goes back into the tree, and only grows ahead, where the walker is going. A jump (a pooled
// object put on the field, a teleport) is not a walk, so the stretch is bounded.
constexpr float kStepsAhead = 2;
constexpr float kMaxPredictedStep = 0.25f;
constexpr int kLayerCount = 32;
// The pairs are laid out in callback order again once more than one in this many joined it.
constexpr std::size_t kLayOutShare = 2;

b2Vec2 ToB2(const Vector3& v) { return {v.x, v.y}; }

b2Vec2 PredictedStep(const Vector3& from, const Vector3& to) {
    return {std::clamp(kStepsAhead * (to.x - from.x), -kMaxPredictedStep, kMaxPredictedStep),
            std::clamp(kStepsAhead * (to.y - from.y), -kMaxPredictedStep, kMaxPredictedStep)};
}

b2AABB BoundsOf(const WorldShape2D& s) {
    const Vector3 e = HalfExtentsOf(s);
    b2AABB box;
    box.lowerBound = {s.centre.x - e.x, s.centre.y - e.y};
    box.upperBound = {s.centre.x + e.x, s.centre.y + e.y};
    return box;
}

b2PolygonShape PolygonOf(const WorldShape2D& s) {
    b2PolygonShape p;
    p.SetAsBox(s.halfWidth, s.halfHeight, ToB2(s.centre), s.angle * kDegToRad);
    p.m_radius = 0;  // no skin: a box meets others exactly at its edges
    return p;
}

bool CirclesTouch(const WorldShape2D& a, const WorldShape2D& b) {
    const float dx = a.centre.x - b.centre.x;
    const float dy = a.centre.y - b.centre.y;
    const float r = a.radius + b.radius;
    return dx * dx + dy * dy <= r * r;
}

// `unturn` turns by -box.angle.
bool CircleTouchesBox(const WorldShape2D& circle, const WorldShape2D& box, const TurnZ& unturn) {
    const Vector3 local = unturn.Apply(circle.centre - box.centre);
    const float dx = std::max(std::abs(local.x) - box.halfWidth, 0.0f);
    const float dy = std::max(std::abs(local.y) - box.halfHeight, 0.0f);
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

bool BoxesTouch(const WorldShape2D& a, const WorldShape2D& b) {
    const b2PolygonShape pa = PolygonOf(a);
    const b2PolygonShape pb = PolygonOf(b);
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&pa, 0, &pb, 0, identity, identity);
}

// With each shape's turn by -angle (used for boxes only).
bool ShapesTouch(const WorldShape2D& a, const TurnZ& unturnA, const WorldShape2D& b, const TurnZ& unturnB) {
    using Kind = WorldShape2D::Kind;
    if (a.kind == Kind::Circle) return b.kind == Kind::Circle ? CirclesTouch(a, b) : CircleTouchesBox(a, b, unturnB);
    return b.kind == Kind::Circle ? CircleTouchesBox(b, a, unturnA) : BoxesTouch(a, b);
}

TurnZ UnturnOf(const WorldShape2D& s) { return s.kind == WorldShape2D::Kind::Box ? TurnZ(-s.angle) : TurnZ(); }

bool HasSize(const WorldShape2D& s) {
    return s.kind == WorldShape2D::Kind::Circle ? s.radius >= 0 : s.halfWidth >= 0 && s.halfHeight >= 0;
}

// Creation orders are unique, so they alone order the hits of a query.
bool EarlierHit(const std::pair<std::uint64_t, int>& x, const std::pair<std::uint64_t, int>& y) {
    return x.first < y.first;
}

enum class Contact { Enter, Stay, Exit };

TriggerHook HookOf(Contact kind) {
    switch (kind) {
        case Contact::Enter: return kTriggerEnter;
        case Contact::Stay: return kTriggerStay;
        case Contact::Exit: return kTriggerExit;
    }
    return kEveryTriggerHook;
}

void Send(Component& c, Contact kind, Collider2D& other) {
    switch (kind) {
        case Contact::Enter: c.OnTriggerEnter2D(other); break;
        case Contact::Stay: c.OnTriggerStay2D(other); break;
        case Contact::Exit: c.OnTriggerExit2D(other); break;
    }
}

}  // namespace

struct Physics2D::Impl {
    // One registered collider. Only live colliders have a proxy in the tree.
    // The sync, the pair tests and the liveness checks read only the first cache line.
    struct alignas(64) Body {
        Collider2D* collider = nullptr;
        std::uint64_t order = 0;
        // The liveness losses counted when the collider was last seen live: while no loss came
        // since, it still is, and its collider and object need no look.
        mutable std::uint64_t liveAtLosses = kNotSeenLive;
        int proxy = b2_nullNode;
        std::uint8_t layer = 0;  // the tree that holds the proxy
        bool layerIsOwners = false;  // the owner's layer was `layer` when the proxy went there
        std::uint8_t ownerHooks = 0;  // the owner's trigger callbacks, kept here to skip deaf objects
        WorldShape2D shape;
        GameObject* owner = nullptr;
        Component* hearer = nullptr;  // the owner's only component with trigger callbacks, if one
        TurnZ unturn;  // by -shape.angle for a box, worked out once per shape for the pair tests
        bool moved = false;
        std::vector<int> pairs;  // the slots of its pairs, in no order
    };
    // Two colliders whose tree boxes overlap, one of them a trigger; `a` is the older.
    struct Pair {
        int a = 0, b = 0;
        std::uint64_t orderA = 0, orderB = 0;
        std::uint8_t told = 0;  // sides that heard the enter: 1 for a, 2 for b
        bool separated = false;
        bool used = false;  // the slot holds a pair
        // The last overlap test, good while both shape versions are still the ones it saw.
        bool tested = false;
        bool touching = false;
        // Whether the tree boxes were apart, when known: good while neither box changed.
        bool boxesKnown = false;
        bool boxesApart = false;
        std::uint32_t testedVersionA = 0, testedVersionB = 0;
    };
    // A step's callbacks for one pair. Slots freed in a step are reused only once the next step
    // has ordered its pairs, so while the slot is in use it holds that pair.
    struct Event {
        int pair;  // its slot
        Contact kind;
    };

    // One tree per layer: a pair search for a layer visits only the layers it can meet (enemies
    // crowding each other never cost a pair search).
    std::array<b2DynamicTree, kLayerCount> trees;
    // The same proxies per layer in a flat grid, which answers overlap queries faster than a
    // tree but, unlike the tree, starts afresh when proxies move (see ForEachNear).
    mutable std::array<ShapeGrid, kLayerCount> grids;
    mutable std::vector<std::pair<std::uint64_t, int>> hits;  // a query's finds: order, body
    std::array<std::uint32_t, kLayerCount> ignored{};  // per layer, the layers it never pairs with
    std::uint32_t usedLayers = 0;
    std::vector<Body> bodies;
    std::vector<std::uint8_t> hasProxy;  // by body: a dense copy of `proxy != b2_nullNode` for the sync
    // By body, a number that changes with its shape and with its proxy's tree box: kept apart
    // from the bodies, so that the pairs whose shapes stayed are passed over in a small array.
    std::vector<std::uint32_t> shapeVersions;
    // By body, whether its tree box changed since the last step's events were collected, and the
    // bodies so marked. A box change comes with a new shape version, so a pair whose boxes changed
    // is tested again in the next collection, which then sees the mark.
    std::vector<std::uint8_t> boxMoved;
    std::vector<int> boxesMoved;
    std::vector<int> freeBodies;
    // By body, the next body of the same object (-1 after its last): an object's change reaches
    // its colliders through this list.
    std::vector<int> nextOfOwner;
    // By body, one bit: its object told of a change since the body was last synced.
    std::vector<std::uint64_t> changed;
    std::vector<int> moveBuffer;
    std::vector<Pair> pairs;  // slots, the free ones listed in freePairs
    // The used slots in callback order, (older order, newer order); pairs added since the last
    // step wait in newPairs. Slots freed since then wait in freedPairs, out of reuse until the
    // next step drops them from the order.
    std::vector<int> orderedPairs, newPairs, freedPairs, freePairs;
    std::vector<std::size_t> endedAt;  // places in orderedPairs of the slots freed since the last step
    std::vector<Pair> takenRoom;  // the last pairs taken from a body, given back for their room
    // Pairs joined the order since the slots were last laid out in it, and the room to lay them out.
    std::size_t joinedSinceLayOut = 0;
    std::vector<Pair> laidOut;
    std::vector<Event> events;
    int queryBody = -1;
    int queryLayer = 0;
    // The liveness losses counted when the last sync began. While none came since, every collider
    // with a proxy is live: the sync stopped the others and pairs join only colliders with proxies.
    std::uint64_t lossesAtSync = 0;
    // Likewise, while no component was enabled again since, no collider without a proxy is live:
    // the others got theirs when enabled (Start).
    std::uint64_t enabledAgainAtSync = 0;
    // The colliders' own changes counted when the last sync began (see Sync).
    std::uint64_t colliderChangesAtSync = 0;
    // The liveness losses counted when the last sync ended, if none came during it: while none
    // came since, every collider with a proxy is live.
    std::uint64_t allLiveAt = kNotSeenLive;
    bool liveByMarks = false;  // no sync under way, and one was made (see Live)

    static constexpr std::uint8_t SideBit(bool sideA) { return sideA ? 1 : 2; }
    static constexpr std::uint64_t kNotSeenLive = ~std::uint64_t{0};

    // Once a sync is over, while no collider's own setting changed since it began, a collider with
    // a proxy is live unless its object told of a change since: the sync stopped the others, and
    // objects tell of deactivation and destroy.
    bool Live(int index) const {
        if (liveByMarks && g_colliderChanges == colliderChangesAtSync && !Marked(index)) return true;
        const Body& b = bodies[static_cast<std::size_t>(index)];
        if (b.liveAtLosses == g_livenessLosses || allLiveAt == g_livenessLosses) return true;
        if (!b.collider->isLive()) return false;
        b.liveAtLosses = g_livenessLosses;
        return true;
    }

    int BodyOf(int layer, int proxy) const {
        return static_cast<int>(reinterpret_cast<std::uintptr_t>(trees[static_cast<std::size_t>(layer)].GetUserData(proxy)));
    }
    b2DynamicTree& TreeOf(const Body& b) { return trees[static_cast<std::size_t>(b.layer)]; }
    const b2DynamicTree& TreeOf(const Body& b) const { return trees[static_cast<std::size_t>(b.layer)]; }
    ShapeGrid& GridOf(const Body& b) const { return grids[static_cast<std::size_t>(b.layer)]; }
    static int LayerOf(const Collider2D& c) {
        return std::clamp(static_cast<int>(c.gameObject()->layer), 0, kLayerCount - 1);
    }
    bool Ignored(int x, int y) const { return (ignored[static_cast<std::size_t>(x)] >> y) & 1u; }
    bool Holds(int body, std::uint64_t order) const {
        return body >= 0 && static_cast<std::size_t>(body) < bodies.size() && bodies[body].collider &&
               bodies[body].order == order;
    }

    int Register(Collider2D& c) {
        int index;
        if (!freeBodies.empty()) {
            index = freeBodies.back();
            freeBodies.pop_back();
        } else {
            index = static_cast<int>(bodies.size());
            bodies.emplace_back();
            hasProxy.push_back(0);
            shapeVersions.push_back(0);
            boxMoved.push_back(0);
            nextOfOwner.push_back(-1);
            if (bodies.size() > 64 * changed.size()) changed.push_back(0);
        }
        Body& b = bodies[index];
        std::vector<int> keep = std::move(b.pairs);  // empty, but keeps its room
        b = Body{};
        b.pairs = std::move(keep);
        shapeVersions[static_cast<std::size_t>(index)] = 0;
        b.collider = &c;
        b.owner = c.gameObject();
        b.ownerHooks = b.owner->triggerHooks();
        b.hearer = b.owner->soleTriggerHearer();
        b.order = c.creationOrder();
        nextOfOwner[static_cast<std::size_t>(index)] = b.owner->firstCollider_;
        b.owner->firstCollider_ = index;
        return index;
    }

    void Unregister(int index) {
        takenRoom = TakePairsOf(index);
        DestroyProxy(index);
        Body& b = bodies[index];
        int* link = &b.owner->firstCollider_;
        while (*link != index) link = &nextOfOwner[static_cast<std::size_t>(*link)];
        *link = nextOfOwner[static_cast<std::size_t>(index)];
        Unmark(index);
        b.collider = nullptr;
        b.owner = nullptr;
        b.order = 0;
        freeBodies.push_back(index);
    }

    // The slot of the pair of these two bodies, or -1.
    int FindPair(int x, int y) const {
        const bool fromX = bodies[x].pairs.size() <= bodies[y].pairs.size();
        const int other = fromX ? y : x;
        for (const int slot : bodies[fromX ? x : y].pairs) {
            const Pair& p = pairs[static_cast<std::size_t>(slot)];
            if (p.a == other || p.b == other) return slot;
        }
        return -1;
    }

    static void Unlist(std::vector<int>& list, int slot) {
        auto it = std::find(list.begin(), list.end(), slot);
        *it = list.back();
        list.pop_back();
    }

    void ErasePair(int slot) {
        Pair& p = pairs[static_cast<std::size_t>(slot)];
        Unlist(bodies[p.a].pairs, slot);
        Unlist(bodies[p.b].pairs, slot);
        p.used = false;
        freedPairs.push_back(slot);
    }

    void MarkMoved(int index) {
        if (bodies[index].moved) return;
        bodies[index].moved = true;
        moveBuffer.push_back(index);
    }

    void MarkBoxMoved(int index) {
        std::uint8_t& mark = boxMoved[static_cast<std::size_t>(index)];
        if (mark) return;
        mark = 1;
        boxesMoved.push_back(index);
    }

    void CreateProxy(int index, const WorldShape2D& shape) {
        Body& b = bodies[index];
        b.shape = shape;
        b.unturn = UnturnOf(shape);
        ++shapeVersions[static_cast<std::size_t>(index)];
        b.layer = static_cast<std::uint8_t>(LayerOf(*b.collider));
        b.layerIsOwners = b.owner->layer == b.layer;
        usedLayers |= 1u << b.layer;
        b.proxy = TreeOf(b).CreateProxy(BoundsOf(shape), reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)));
        MarkBoxMoved(index);
        hasProxy[static_cast<std::size_t>(index)] = 1;
        GridOf(b).Add({shape, index});
        MarkMoved(index);
    }

    void DestroyProxy(int index) {
        Body& b = bodies[index];
        if (b.proxy == b2_nullNode) return;
        TreeOf(b).DestroyProxy(b.proxy);
        GridOf(b).Remove(index);
        b.proxy = b2_nullNode;
        hasProxy[static_cast<std::size_t>(index)] = 0;
        b.moved = false;
    }

    void Start(int index) {
        Collider2D& c = *bodies[index].collider;
        if (bodies[index].proxy == b2_nullNode && c.isLive()) CreateProxy(index, c.WorldShape());
    }

    void Stop(int index) {
        if (bodies[index].proxy == b2_nullNode) return;
        DestroyProxy(index);
        std::vector<Pair> ended = TakePairsOf(index);
        for (const Pair& p : ended) {
            for (bool sideA : {true, false})
                if (p.told & SideBit(sideA)) Deliver(p, sideA, Contact::Exit, false);
        }
        takenRoom = std::move(ended);
    }

    // Removes and returns the pairs of one body, oldest first.
    std::vector<Pair> TakePairsOf(int index) {
        std::vector<Pair> taken = std::move(takenRoom);
        taken.clear();
        while (!bodies[index].pairs.empty()) {
            const int slot = bodies[index].pairs.back();
            taken.push_back(pairs[static_cast<std::size_t>(slot)]);
            ErasePair(slot);
        }
        std::sort(taken.begin(), taken.end(), [](const Pair& x, const Pair& y) {
            return std::pair(x.orderA, x.orderB) < std::pair(y.orderA, y.orderB);
        });
        return taken;
    }

    void OwnerChanged(int first) {
        for (int i = first; i >= 0; i = nextOfOwner[static_cast<std::size_t>(i)])
            changed[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64);
    }

    bool Marked(int index) const {
        return (changed[static_cast<std::size_t>(index) / 64] >> (index % 64)) & 1u;
    }
    void Unmark(int index) { changed[static_cast<std::size_t>(index) / 64] &= ~(std::uint64_t{1} << (index % 64)); }

    // The first body at or after `from` whose object told of a change, or bodies.size().
    std::size_t NextChanged(std::size_t from) const {
        for (std::size_t word = from / 64; word < changed.size(); ++word) {
            std::uint64_t bits = changed[word];
            if (word == from / 64) bits &= ~std::uint64_t{0} << (from % 64);
            if (bits != 0) return word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        }
        return bodies.size();
    }

    // Brings the bodies, in index order, to their colliders' poses, and stops the colliders no longer
    // live. A collider whose object told of no change, while no collider's own setting changed,
    // has the shape and layer it had and is still live (its object tells of deactivation and
    // destroy), so the bodies of the objects that told are the only ones to look at. A callback
    // that changes a collider's setting mid-way makes the rest of the sync look at every body.
    void Sync() {
        const std::uint64_t losses = lossesAtSync;
        const std::uint64_t enabledAgain = enabledAgainAtSync;
        const std::uint64_t colliderChanges = colliderChangesAtSync;
        lossesAtSync = g_livenessLosses;
        enabledAgainAtSync = g_enabledAgain;
        colliderChangesAtSync = g_colliderChanges;
        allLiveAt = kNotSeenLive;
        liveByMarks = false;
        if (g_colliderChanges != colliderChanges) {
            SyncEvery(0, losses, enabledAgain);
        } else {
            SyncChanged(losses, enabledAgain);
        }
        if (g_livenessLosses == lossesAtSync) allLiveAt = lossesAtSync;
        liveByMarks = true;
    }

    void SyncChanged(std::uint64_t losses, std::uint64_t enabledAgain) {
        for (std::size_t i = NextChanged(0); i < bodies.size(); i = NextChanged(i + 1)) {
            Unmark(static_cast<int>(i));
            if (!hasProxy[i]) continue;
            SyncBody(static_cast<int>(i), losses);
            if (g_colliderChanges != colliderChangesAtSync) {
                SyncEvery(i + 1, losses, enabledAgain);
                return;
            }
        }
    }

    // Colliders are asked whether they are live only when a change since the last sync may have
    // made them so or not; the counters are read again for each, as callbacks may change them.
    void SyncEvery(std::size_t from, std::uint64_t losses, std::uint64_t enabledAgain) {
        for (std::size_t i = from; i < hasProxy.size(); ++i) {
            if (!hasProxy[i] && g_enabledAgain == enabledAgain) {
                // Only bodies with proxies need a look: skip to the next one.
                const void* next = std::memchr(hasProxy.data() + i, 1, hasProxy.size() - i);
                if (!next) break;
                i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(next) - hasProxy.data());
            }
            Unmark(static_cast<int>(i));
            SyncBody(static_cast<int>(i), losses);
        }
    }

    void SyncBody(int index, std::uint64_t lossesBefore) {
        Collider2D* c = bodies[static_cast<std::size_t>(index)].collider;
        if (!hasProxy[static_cast<std::size_t>(index)]) {
            if (c && c->isLive()) CreateProxy(index, c->WorldShape());
        } else if (g_livenessLosses != lossesBefore && !c->isLive()) {
            Stop(index);
        } else {
            bodies[static_cast<std::size_t>(index)].liveAtLosses = g_livenessLosses;
            Follow(index, c->WorldShape());
        }
    }

    void Follow(int index, const WorldShape2D& shape) {
        Body& b = bodies[index];
        if (LayerOf(*b.collider) != b.layer) {
            // A layer change moves the proxy to the other layer's tree; its pairs stay.
            TreeOf(b).DestroyProxy(b.proxy);
            GridOf(b).Remove(index);
            b.moved = false;
            std::erase(moveBuffer, index);
            CreateProxy(index, shape);
            return;
        }
        if (shape == b.shape) return;
        const b2Vec2 displacement = PredictedStep(b.shape.centre, shape.centre);
        b.shape = shape;
        if (shape.kind == WorldShape2D::Kind::Box) b.unturn = UnturnOf(shape);  // a circle's stays as made
        ++shapeVersions[static_cast<std::size_t>(index)];
        GridOf(b).Invalidate();
        if (TreeOf(b).MoveProxy(b.proxy, BoundsOf(shape), displacement)) {
            MarkBoxMoved(index);
            MarkMoved(index);
        }
    }

    // Tree callback while finding new pairs for `queryBody`.
    bool QueryCallback(int proxy) {
        const int other = BodyOf(queryLayer, proxy);
        if (other == queryBody) return true;
        // When both moved, the pair is found from the later body's own query.
        if (bodies[other].moved && other > queryBody) return true;
        AddPair(queryBody, other);
        return true;
    }

    void AddPair(int x, int y) {
        const Collider2D& cx = *bodies[x].collider;
        const Collider2D& cy = *bodies[y].collider;
        if (!cx.isTrigger && !cy.isTrigger) return;
        if (cx.gameObject() == cy.gameObject()) return;
        if (Ignored(bodies[x].layer, bodies[y].layer)) return;
        if (FindPair(x, y) >= 0) return;
        const bool xOlder = bodies[x].order < bodies[y].order;
        Pair p;
        p.a = xOlder ? x : y;
        p.b = xOlder ? y : x;
        p.orderA = bodies[p.a].order;
        p.orderB = bodies[p.b].order;
        p.used = true;
        int slot;
        if (!freePairs.empty()) {
            slot = freePairs.back();
            freePairs.pop_back();
            pairs[static_cast<std::size_t>(slot)] = p;
        } else {
            slot = static_cast<int>(pairs.size());
            pairs.push_back(p);
        }
        bodies[x].pairs.push_back(slot);
        bodies[y].pairs.push_back(slot);
        newPairs.push_back(slot);
    }

    using CallKey = std::pair<std::uint64_t, std::uint64_t>;
    CallKey KeyOf(int slot) const {
        const Pair& p = pairs[static_cast<std::size_t>(slot)];
        return {p.orderA, p.orderB};
    }
    // The place in orderedPairs[0, end) where the pair with this key is or would go.
    std::size_t PlaceOf(const CallKey& key, std::size_t end) const {
        const auto first = orderedPairs.begin();
        return static_cast<std::size_t>(
            std::lower_bound(first, first + static_cast<std::ptrdiff_t>(end), key,
                             [this](int slot, const CallKey& k) { return KeyOf(slot) < k; }) -
            first);
    }

    // Brings the new pairs into the callback order and drops the ended ones from it. The order
    // holds each key once, and a freed slot keeps its key until it is reused after this, so both
    // are placed by binary search: the pairs in between are not looked at.
    void OrderPairs() {
        DropEndedPairs();
        InsertNewPairs();
        freePairs.insert(freePairs.end(), freedPairs.begin(), freedPairs.end());
        freedPairs.clear();
        if (joinedSinceLayOut * kLayOutShare > orderedPairs.size()) LayOutPairs();
    }

    // Moves the pairs into slots in callback order, so that a step reads them front to back. The
    // order changes slowly, so this waits until a share of the pairs joined since the last time.
    void LayOutPairs() {
        laidOut.clear();
        for (const int slot : orderedPairs) laidOut.push_back(pairs[static_cast<std::size_t>(slot)]);
        for (const Pair& p : laidOut) {
            bodies[p.a].pairs.clear();
            bodies[p.b].pairs.clear();
        }
        for (std::size_t i = 0; i < laidOut.size(); ++i) {
            const int slot = static_cast<int>(i);
            bodies[laidOut[i].a].pairs.push_back(slot);
            bodies[laidOut[i].b].pairs.push_back(slot);
            orderedPairs[i] = slot;
        }
        freePairs.clear();
        for (std::size_t slot = pairs.size(); slot-- > laidOut.size();) freePairs.push_back(static_cast<int>(slot));
        laidOut.resize(pairs.size());
        pairs.swap(laidOut);
        joinedSinceLayOut = 0;
    }

    void DropEndedPairs() {
        endedAt.clear();
        for (const int slot : freedPairs) {
            const std::size_t at = PlaceOf(KeyOf(slot), orderedPairs.size());
            if (at < orderedPairs.size() && orderedPairs[at] == slot) endedAt.push_back(at);
        }
        if (endedAt.empty()) return;
        std::sort(endedAt.begin(), endedAt.end());
        // The runs between ended places close up, a block at a time.
        const auto first = orderedPairs.begin();
        std::size_t kept = endedAt.front();
        for (std::size_t k = 0; k < endedAt.size(); ++k) {
            const std::size_t from = endedAt[k] + 1;
            const std::size_t to = k + 1 < endedAt.size() ? endedAt[k + 1] : orderedPairs.size();
            std::copy(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(to),
                      first + static_cast<std::ptrdiff_t>(kept));
            kept += to - from;
        }
        orderedPairs.resize(kept);
    }

    // Fills the order from its end: each new pair, latest first, goes below the ordered ones
    // that call after it.
    void InsertNewPairs() {
        std::erase_if(newPairs, [this](int slot) { return !pairs[static_cast<std::size_t>(slot)].used; });
        if (newPairs.empty()) return;
        std::sort(newPairs.begin(), newPairs.end(), [this](int x, int y) { return KeyOf(x) < KeyOf(y); });
        std::size_t below = orderedPairs.size();
        orderedPairs.resize(below + newPairs.size());
        std::size_t top = orderedPairs.size();
        for (auto slot = newPairs.rbegin(); slot != newPairs.rend(); ++slot) {
            const std::size_t at = PlaceOf(KeyOf(*slot), below);
            const auto first = orderedPairs.begin();
            std::move_backward(first + static_cast<std::ptrdiff_t>(at), first + static_cast<std::ptrdiff_t>(below),
                               first + static_cast<std::ptrdiff_t>(top));
            top -= below - at;
            below = at;
            orderedPairs[--top] = *slot;
        }
        joinedSinceLayOut += newPairs.size();
        newPairs.clear();
    }

    void FindNewPairs() {
        for (const int index : moveBuffer) {
            if (!bodies[index].moved) continue;
            queryBody = index;
            const Body& b = bodies[index];
            const b2AABB box = TreeOf(b).GetFatAABB(b.proxy);
            const std::uint32_t meets = usedLayers & ~ignored[static_cast<std::size_t>(b.layer)];
            for (std::uint32_t layers = meets; layers != 0; layers &= layers - 1) {
                queryLayer = std::countr_zero(layers);
                trees[static_cast<std::size_t>(queryLayer)].Query(this, box);
            }
        }
        for (const int index : moveBuffer) bodies[index].moved = false;
        moveBuffer.clear();
        queryBody = -1;
    }

    void CollectEvents() {
        OrderPairs();
        events.clear();
        for (const int slot : orderedPairs) {
            Pair& p = pairs[static_cast<std::size_t>(slot)];
            const bool touching = Test(p);
            if (touching) {
                events.push_back({slot, p.told ? Contact::Stay : Contact::Enter});
            } else if (p.told) {
                events.push_back({slot, Contact::Exit});
            } else if (p.separated) {
                ErasePair(slot);
            }
        }
        for (const int index : boxesMoved) boxMoved[static_cast<std::size_t>(index)] = 0;
        boxesMoved.clear();
    }

    // Whether the pair's shapes touch; notes whether their tree boxes are apart. Shapes that did not
    // change since the last test give its answer again. Touching shapes of no negative size lie
    // within tree boxes that overlap (each box holds its shape with a margin), so their boxes need
    // no look.
    bool Test(Pair& p) const {
        const std::uint32_t versionA = shapeVersions[static_cast<std::size_t>(p.a)];
        const std::uint32_t versionB = shapeVersions[static_cast<std::size_t>(p.b)];
        if (p.tested && p.testedVersionA == versionA && p.testedVersionB == versionB) return p.touching;
        const Body& a = bodies[p.a];
        const Body& b = bodies[p.b];
        if (p.boxesKnown && (boxMoved[static_cast<std::size_t>(p.a)] || boxMoved[static_cast<std::size_t>(p.b)]))
            p.boxesKnown = false;
        if (HasSize(a.shape) && HasSize(b.shape)) {
            p.touching = ShapesTouch(a.shape, a.unturn, b.shape, b.unturn);
            p.separated = !p.touching && BoxesApart(p, a, b);
        } else {
            p.separated = BoxesApart(p, a, b);
            p.touching = !p.separated && ShapesTouch(a.shape, a.unturn, b.shape, b.unturn);
        }
        p.tested = true;
        p.testedVersionA = versionA;
        p.testedVersionB = versionB;
        return p.touching;
    }

    // Whether the pair's tree boxes are apart, looked at only when not known.
    bool BoxesApart(Pair& p, const Body& a, const Body& b) const {
        if (!p.boxesKnown) {
            p.boxesApart = !b2TestOverlap(TreeOf(a).GetFatAABB(a.proxy), TreeOf(b).GetFatAABB(b.proxy));
            p.boxesKnown = true;
        }
        return p.boxesApart;
    }

    // The pair an event was made for, if it still exists.
    Pair* Find(const Event& e) {
        Pair& p = pairs[static_cast<std::size_t>(e.pair)];
        return p.used ? &p : nullptr;
    }

    bool BothLive(const Pair& p) const { return Holds(p.a, p.orderA) && Holds(p.b, p.orderB) && BothLiveInUse(p); }
    // For a pair in use: its two bodies are registered, as a body's pairs go when it does.
    bool BothLiveInUse(const Pair& p) const {
        return lossesAtSync == g_livenessLosses || (Live(p.a) && Live(p.b));
    }

    void Dispatch() {
        for (const Event& e : events) {
            switch (e.kind) {
                case Contact::Enter: DispatchEnter(e); break;
                case Contact::Stay: DispatchStay(e); break;
                case Contact::Exit: DispatchExit(e); break;
            }
        }
    }

    void DispatchEnter(const Event& e) {
        for (bool sideA : {true, false}) {
            Pair* p = Find(e);
            if (!p || !BothLiveInUse(*p)) return;
            p->told |= SideBit(sideA);
            const Pair pair = *p;  // the callbacks may end the pair
            DeliverToLive(pair, sideA, Contact::Enter);
        }
    }

    // A side that would hear nothing is not checked: no callback runs between its check and the
    // other side's, so the other side's check alone gives the same outcome.
    void DispatchStay(const Event& e) {
        for (bool sideA : {true, false}) {
            Pair* p = Find(e);
            if (!p) return;
            const bool hears = (p->told & SideBit(sideA)) && (bodies[sideA ? p->a : p->b].ownerHooks & kTriggerStay);
            if (!hears) continue;
            if (!BothLiveInUse(*p)) return;
            const Pair pair = *p;
            DeliverToLive(pair, sideA, Contact::Stay);
        }
    }

    void DispatchExit(const Event& e) {
        Pair* p = Find(e);
        // A collider that stopped mid-step keeps its pairs until its own stop ends them.
        if (!p || !BothLiveInUse(*p)) return;
        const Pair ended = *p;
        if (p->separated) {
            ErasePair(e.pair);
        } else {
            p->told = 0;
        }
        for (bool sideA : {true, false})
            if (ended.told & SideBit(sideA)) Deliver(ended, sideA, Contact::Exit, true);
    }

    // One callback to every active component of one side's object, about the other side's collider.
    // Stops as soon as a collider of the pair is gone or, when `whileLive`, no longer live.
    void Deliver(const Pair& p, bool toA, Contact kind, bool whileLive) {
        if (!Still(p, whileLive)) return;
        DeliverHeld(p, toA, kind, whileLive);
    }

    // Deliver for a pair just found both live, with no callback since.
    void DeliverToLive(const Pair& p, bool toA, Contact kind) { DeliverHeld(p, toA, kind, true); }

    bool Still(const Pair& p, bool whileLive) const {
        return whileLive ? BothLive(p) : Holds(p.a, p.orderA) && Holds(p.b, p.orderB);
    }

    // Deliver once the pair was seen to hold.
    void DeliverHeld(const Pair& p, bool toA, Contact kind, bool whileLive) {
        const Body& self = bodies[toA ? p.a : p.b];
        if (!(self.ownerHooks & HookOf(kind))) return;  // no component would hear it
        const GameObject* o = self.owner;
        Collider2D* other = bodies[toA ? p.b : p.a].collider;
        if (Component* hearer = self.hearer) {
            // The others' callbacks are the empty ones: only this one needs a look.
            if (!o->isDestroyed() && hearer->isActiveAndEnabled()) Send(*hearer, kind, *other);
            return;
        }
        const auto& components = o->components();
        const std::size_t n = components.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!o->MayHearTriggers(i)) continue;
            if (!Still(p, whileLive) || o->isDestroyed()) return;
            Component& c = *components[i];
            if (c.isActiveAndEnabled()) Send(c, kind, *other);
        }
    }

    // Tree callback of an overlap query: offers each proxy whose box meets the circle's.
    template <class Consider>
    struct TreeVisit {
        const Impl& impl;
        int layer;
        Consider& consider;
        std::size_t visited = 0;

        bool QueryCallback(int proxy) {
            const int index = impl.BodyOf(layer, proxy);
            ++visited;
            consider(impl.bodies[static_cast<std::size_t>(index)].shape, index);
            return true;
        }
    };

    // Offers consider(shape, body) every proxy of the layer that may touch the circle, with its
    // shape of the last sync. A layer's grid answers once it is fresh; while it is stale the tree
    // answers, until the tree's queries have looked at as many proxies as the grid holds and a
    // rebuild would have paid for itself. So layers that move every frame and see few queries
    // keep the tree, and busy ones move to the grid. The tree also keeps circles of negative
    // radius, which the grid cannot bound.
    template <class Consider>
    void ForEachNear(int layer, const WorldShape2D& circle, Consider&& consider) const {
        ShapeGrid& grid = grids[static_cast<std::size_t>(layer)];
        if (!(circle.radius >= 0) || (grid.stale() && !grid.RebuildPays())) {
            TreeVisit<Consider> visit{*this, layer, consider};
            trees[static_cast<std::size_t>(layer)].Query(&visit, BoundsOf(circle));
            grid.NoteVisits(visit.visited);
            return;
        }
        if (grid.stale()) grid.Rebuild([this](int body) { return bodies[static_cast<std::size_t>(body)].shape; });
        grid.ForEachNear(circle.centre.x, circle.centre.y, circle.radius,
                         [&](const ShapeGrid::Item& item) { consider(item.shape, item.id); });
    }

    // Fills `hits` with the live colliders on the mask overlapping the circle, in no set order.
    // A collider that left the mask since the last sync is skipped at once (one that joined it is
    // found from the next sync, when its proxy moves to the new layer).
    void Overlaps(const Vector3& centre, float radius, LayerMask mask) const {
        hits.clear();
        WorldShape2D circle;
        circle.centre = centre;
        circle.radius = radius;
        // The shapes offered are the bodies' own, so a box's turn is the one its body keeps.
        auto consider = [&](const WorldShape2D& shape, int index) {
            const Body& b = bodies[static_cast<std::size_t>(index)];
            const bool touches = shape.kind == WorldShape2D::Kind::Circle ? CirclesTouch(circle, shape)
                                                                          : CircleTouchesBox(circle, shape, b.unturn);
            if (!touches) return;
            if (Live(index) && mask.Contains(LayerNow(index)))
                hits.emplace_back(b.order, index);
        };
        for (std::uint32_t layers = usedLayers & mask.value; layers != 0; layers &= layers - 1)
            ForEachNear(std::countr_zero(layers), circle, consider);
    }

    // The owner's layer. Once a sync is over, a layer change marks the body (see Live), so an unmarked
    // body's tree is its owner's layer, unless that was out of the trees' range.
    int LayerNow(int index) const {
        const Body& b = bodies[static_cast<std::size_t>(index)];
        if (liveByMarks && b.layerIsOwners && !Marked(index)) return b.layer;
        return b.owner->layer;
    }

    Collider2D* ColliderOf(const std::pair<std::uint64_t, int>& hit) const {
        return bodies[static_cast<std::size_t>(hit.second)].collider;
    }
};

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}

Physics2D::~Physics2D() = default;

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector3& centre, float radius, LayerMask mask) const {
    std::vector<Collider2D*> out;
    OverlapCircleAll(centre, radius, mask, out);
    return out;
}

void Physics2D::OverlapCircleAll(const Vector3& centre, float radius, LayerMask mask,
                                 std::vector<Collider2D*>& found) const {
    impl_->Overlaps(centre, radius, mask);
    auto& hits = impl_->hits;
    std::sort(hits.begin(), hits.end(), EarlierHit);
    found.clear();
    found.reserve(hits.size());
    for (const auto& hit : hits) found.push_back(impl_->ColliderOf(hit));
}

Collider2D* Physics2D::OverlapCircle(const Vector3& centre, float radius, LayerMask mask) const {
    impl_->Overlaps(centre, radius, mask);
    const auto& hits = impl_->hits;
    const auto first = std::min_element(hits.begin(), hits.end(), EarlierHit);
    return first == hits.end() ? nullptr : impl_->ColliderOf(*first);
}

void Physics2D::SyncTransforms() { impl_->Sync(); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerB < 0 || layerA >= kLayerCount || layerB >= kLayerCount) return;
    auto set = [&](int x, int y) {
        auto& bits = impl_->ignored[static_cast<std::size_t>(x)];
        bits = ignore ? bits | (1u << y) : bits & ~(1u << y);
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerB < 0 || layerA >= kLayerCount || layerB >= kLayerCount) return false;
    return impl_->Ignored(layerA, layerB);
}

void Physics2D::Step() {
    impl_->Sync();
    impl_->FindNewPairs();
    impl_->CollectEvents();
    impl_->Dispatch();
}

std::size_t Physics2D::liveCount() const {
    return static_cast<std::size_t>(std::count_if(impl_->bodies.begin(), impl_->bodies.end(),
                                                  [](const Impl::Body& b) { return b.proxy != b2_nullNode; }));
}

void Physics2D::Register(Collider2D& collider) { collider.body_ = impl_->Register(collider); }

void Physics2D::Unregister(Collider2D& collider) {
    if (collider.body_ < 0) return;
    impl_->Unregister(collider.body_);
    collider.body_ = -1;
}

void Physics2D::Start(Collider2D& collider) {
    if (collider.body_ >= 0) impl_->Start(collider.body_);
}

void Physics2D::OwnerHooksChanged(Collider2D& collider) {
    if (collider.body_ < 0) return;
    Impl::Body& b = impl_->bodies[static_cast<std::size_t>(collider.body_)];
    b.ownerHooks = b.owner->triggerHooks();
    b.hearer = b.owner->soleTriggerHearer();
}

void Physics2D::OwnerChanged(int firstBody) { impl_->OwnerChanged(firstBody); }

void Physics2D::Stop(Collider2D& collider) {
    if (collider.body_ >= 0) impl_->Stop(collider.body_);
}

}  // namespace engine
