/*
 * Keeps a list of scene builders and switches between them. LoadScene only checks and records a
 * name, so the last request of a frame wins; ApplyPending hands it to LoadNow, which destroys the
 * old objects and runs the builder.
 */
#include "platform/scene_manager.h"

#include <stdexcept>

#include "platform/engine.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    scenes_.push_back({name, std::move(builder)});
}

bool SceneManager::Has(const std::string& name) const { return Find(name) != nullptr; }

int SceneManager::buildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// With duplicate names the first registration is found.
const SceneManager::Scene* SceneManager::Find(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Find(name)) throw std::invalid_argument("no scene named \"" + name + "\"");
    pending_ = name;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size()))
        throw std::invalid_argument("no scene with build index " + std::to_string(buildIndex));
    pending_ = scenes_[static_cast<std::size_t>(buildIndex)].name;
}

void SceneManager::ReloadActive() { LoadScene(active_); }

void SceneManager::LoadNow(const std::string& name) {
    const Scene* scene = Find(name);
    // Checked before anything is destroyed, so an unknown name leaves the current scene as it was.
    if (!scene) throw std::invalid_argument("no scene named \"" + name + "\"");
    // Cleared before the builder runs, so a load that the builder itself requests stays pending.
    pending_.reset();
    engine_.DestroySceneObjects();
    active_ = name;
    scene->builder(engine_);
}

void SceneManager::ApplyPending() {
    if (!pending_) return;
    // A copy, because LoadNow clears pending_ while still using the name it was given.
    const std::string name = *pending_;
    LoadNow(name);
}

}  // namespace engine
