#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Scenes by name and build index; each is built by code. A load requested during a frame
// takes effect at the end of that frame: every object that does not survive scene changes
// is gone before the first object of the new scene is created.
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Build index = order of registration.
    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const;
    int buildIndexOf(const std::string& name) const;

    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    void ReloadActive();
    bool loadPending() const { return pending_.has_value(); }
    const std::string& activeSceneName() const { return active_; }

    // Replaces the current scene now; for start-up and tests. Not from inside a frame.
    void LoadNow(const std::string& name);
    // Applies a pending load; the engine calls it at the end of the frame.
    void ApplyPending();

private:
    struct Scene {
        std::string name;
        Builder builder;
    };
    const Scene* Find(const std::string& name) const;

    Engine& engine_;
    std::vector<Scene> scenes_;
    std::optional<std::string> pending_;
    std::string active_;
};

}  // namespace engine
