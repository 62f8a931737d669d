/*
 * Compares the engine's lookups by name and by tag with a plain scan of the objects while these
 * change at random. The test keeps a Ref to each object it knows of, does one random operation per
 * step, drops the refs that have gone empty, builds an Expected from the rest and asks both sides
 * for each name and tag. Few names and tags are used, so most lookups have several candidates and
 * the order of the results matters too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/headless/headless_runner.h"
#include "platform/object_ref.h"

using engine::GameObject;
using engine::Ref;

namespace {

constexpr std::array<const char*, 4> kNames = {"a", "b", "c", "d"};
constexpr std::array<const char*, 3> kTags = {"Untagged", "Enemy", "ToBuy"};

// What the lookups must give, worked out by looking at every object.
class Expected {
public:
    // Three things rule an object out: its ref is empty, it is marked destroyed though still
    // reachable, or it is inactive itself or through a parent.
    explicit Expected(const std::vector<Ref<GameObject>>& objects) {
        for (const auto& ref : objects)
            if (GameObject* o = ref.get(); o && !o->isDestroyed() && o->activeInHierarchy()) found_.push_back(o);
        // Sorted by serial because ByName takes the first match and WithTag is compared as an
        // ordered list.
        std::sort(found_.begin(), found_.end(), [](auto* a, auto* b) { return a->id().serial < b->id().serial; });
    }

    GameObject* ByName(const std::string& name) const {
        const auto it = std::find_if(found_.begin(), found_.end(), [&](auto* o) { return o->name() == name; });
        return it == found_.end() ? nullptr : *it;
    }

    std::vector<GameObject*> WithTag(const std::string& tag) const {
        std::vector<GameObject*> out;
        std::copy_if(found_.begin(), found_.end(), std::back_inserter(out), [&](auto* o) { return o->tag == tag; });
        return out;
    }

private:
    std::vector<GameObject*> found_;
};

// Random renames, retags, copies, (de)activations and destroys, with frames between so slots are
// freed and used again; after each change every name and tag is looked up both ways.
TEST(ObjectLookup, NamesAndTagsFollowEveryChangeOfTheObjects) {
    engine::HeadlessRunner run;
    auto& e = run.engine();
    std::mt19937 rng(7);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    std::vector<Ref<GameObject>> objects;
    // May give null, when the list is empty or the ref picked has lost its object; the cases below
    // check for that or pass the null on.
    auto any = [&]() -> GameObject* { return objects.empty() ? nullptr : objects[pick(objects.size())].get(); };
    // Walks the whole subtree, since a copied object brings copies of its children, and these have
    // names and tags to be found as well.
    auto track = [&](GameObject* root) {
        std::vector<GameObject*> todo{root};
        while (!todo.empty()) {
            GameObject* o = todo.back();
            todo.pop_back();
            objects.emplace_back(o);
            for (auto* child : o->children()) todo.push_back(child);
        }
    };
    // Objects already there before the first step would be found by the engine, so the expected
    // side has to know them too.
    for (GameObject* root : e.Roots()) track(root);
    for (int step = 0; step < 1500; ++step) {
        GameObject* o = any();
        switch (pick(8)) {
            case 0:
            case 1: track(e.CreateObject(kNames[pick(kNames.size())], pick(2) ? o : nullptr)); break;
            case 2: if (o) o->SetName(kNames[pick(kNames.size())]); break;
            case 3: if (o) o->tag = kTags[pick(kTags.size())]; break;
            case 4: if (o) track(e.Instantiate(*o, pick(2) ? any() : nullptr)); break;
            case 5: if (o) o->SetActive(!o->activeSelf()); break;
            case 6: e.Destroy(o); break;
            default: run.RunFrame();
        }
        // Keeps picks from landing ever more often on empty refs. Objects destroyed but not yet
        // freed may stay in the list; Expected leaves them out by itself.
        std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
        const Expected expected(objects);
        for (const char* name : kNames) ASSERT_EQ(e.FindByName(name), expected.ByName(name)) << "step " << step;
        for (const char* tag : kTags) ASSERT_EQ(e.FindWithTag(tag), expected.WithTag(tag)) << "step " << step;
    }
}

}  // namespace
