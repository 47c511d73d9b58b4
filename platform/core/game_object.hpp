#pragma once
// Scene objects: a name, a place in the hierarchy, an active flag, a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace plat {

class GameObject;
class Scene;

// Position, rotation (degrees about z) and scale relative to the parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    Vec3 lossyScale() const;
    // Maps a point from this transform's local space to world space and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject& gameObject() const { return *owner_; }

private:
    GameObject* owner_;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag;
    int layer = 0;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    std::uint64_t id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    // Its own flag and every ancestor's are on (kept as they switch, not looked up).
    bool activeInHierarchy() const { return activeInHierarchy_ && !gone_; }
    // Runs OnEnable/OnDisable synchronously on every behaviour whose state changes.
    void SetActive(bool value);
    // Destroy was called (the object stays in the scene until the end of the frame).
    bool destroyed() const { return destroyPending_ || gone_; }
    // Gone from the scene for good.
    bool removed() const { return gone_; }

    // Hierarchy. Sibling order is the order of `children()`.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    size_t childCount() const { return children_.size(); }
    GameObject* Child(size_t index) const; // null (no log) when out of range
    GameObject* ChildByName(std::string_view name) const;
    // A path below this object: "a/b/c", with "name[k]" for the k-th sibling of that name.
    GameObject* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Path from the scene root, e.g. "Canvas/FormMenu/btnPlay" ("name[k]" where siblings share a name).
    std::string Path() const;
    bool IsChildOf(const GameObject& ancestor) const;

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::shared_ptr<Behaviour>>& components() const { return components_; }

    Ref<GameObject> ref() { return Ref<GameObject>(weak_from_this()); }

private:
    friend class Scene;
    friend class Behaviour;
    void Attach(std::shared_ptr<Behaviour> component);
    void CollectSubtree(std::vector<GameObject*>& out);
    // Brings the kept hierarchy state of this object and its subtree up to date after its own
    // flag or its parent changed.
    void RefreshActive();

    Scene* scene_;
    std::string name_;
    std::uint64_t id_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true; // activeSelf_ of this object and of every ancestor
    bool destroyPending_ = false;
    bool gone_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::shared_ptr<Behaviour>> components_;
};

namespace detail {
// Follows a path of names ("a/b[1]/c") down from a list of siblings.
GameObject* FindByPath(const std::vector<GameObject*>& level, std::string_view path);
} // namespace detail

template <class T> T* Behaviour::GetComponent() const { return owner_->GetComponent<T>(); }

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

} // namespace plat
