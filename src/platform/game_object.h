#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_id.h"

namespace engine {

class Engine;

// A node of the scene tree: name, tag, layer, active flag, transform, components.
// Owned by the engine; destroy is deferred to the end of the frame.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isDestroyed() const { return destroyPending_; }

    // Transform. Rotation is about the screen normal, in degrees.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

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
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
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
    const std::vector<GameObject*>& children() const { return children_; }

private:
    friend class Engine;
    GameObject(Engine& engine, std::string name);

    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    void DetachFromParent();

    Engine& engine_;
    ObjectId id_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
