// An object of the scene: name, tag, layer, active flag, transform and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/TypeCast.h"

namespace engine {

class Component;
class Scene;

// Owns its transform and components, but not its children, which are linked through the
// transforms. It can exist detached, with no scene; registered_ decides whether changes are passed
// on to one.
class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // The cached answer holds while no flag or parent link has changed anywhere. One edit makes it
    // stale for every object, and each recomputes when next asked.
    bool activeInHierarchy() const { return activeGen_ == s_hierarchyGen_ ? activeCached_ : RecomputeActive(); }
    void SetActive(bool active);
    // Moves with every change of an active flag or a parent link anywhere.
    static std::uint64_t HierarchyGeneration() { return s_hierarchyGen_; }

    // Awake and OnEnable of the new component run before this returns (when the object is active).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        detail::LearnPhases<T>();
        return static_cast<T*>(Add(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* Add(std::unique_ptr<Component> component);

    // First live match in the order the components were added, or null. The object's active flag
    // plays no part.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (IsLive(c.get()))
                if (T* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // Depth-first, starting with this object, so a match in the first child's subtree beats one
    // directly on the second child.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Starts at this object, then climbs to the root, ignoring active flags.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->object().GetComponent<T>()) return c;
        return nullptr;
    }
    // The raw list, without the liveness test that the getters apply.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Path from the root ("Vyrn_HexGrid/GridManager").
    std::string Path() const;
    bool keptAcrossScenes() const { return keep_; }
    bool destroyPending() const { return destroyPending_; }

    // First active object by name, or by path from a root when the text holds '/'.
    static SceneObject* Find(std::string_view nameOrPath);

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    static inline bool IsLive(const Component* c);
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (IsLive(c.get()))
                if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    // Fills one shared vector through the recursion, in the same depth-first order as
    // GetComponentInChildren.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (includeInactive || activeInHierarchy()) AppendComponents(out);
        for (Transform* child : transform_.children())
            child->object().CollectInChildren(out, includeInactive);
    }
    void HierarchyActivityChanged(bool wasActive);
    bool RecomputeActive() const;
    // Any change of an active flag or of a parent link makes every remembered activity stale.
    static void HierarchyEdited() { ++s_hierarchyGen_; }
    // Starts at 1 while activeGen_ starts at 0, so an object's first query computes its state.
    static inline std::uint64_t s_hierarchyGen_ = 1;
    // Mutable so that the const query activeInHierarchy can refresh the cache.
    mutable std::uint64_t activeGen_ = 0;
    mutable bool activeCached_ = false;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // While false, SetActive and Add change just this object and don't call the scene.
    bool registered_ = false;
    bool keep_ = false;
    bool destroyPending_ = false;
    // Once set, Add and activity changes no longer reach the scene.
    bool destroyed_ = false;
    // Declared before components_, so the components are destroyed first and the transform still
    // exists while their destructors run.
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    // Not owned; null while the object is detached.
    Scene* scene_ = nullptr;
};

}  // namespace engine
