// The loaded objects in creation order, their lifecycle calls and their destruction.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active, empty object, registered at once.
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Objects built but not yet in the scene: not findable, no callbacks until Adopt.
    static std::unique_ptr<SceneObject> NewDetached(std::string name);
    // Registers the trees (all findable first), then runs Awake and OnEnable per object in order.
    void Adopt(std::vector<std::unique_ptr<SceneObject>> objects);

    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);
    void KeepAcrossScenes(SceneObject* object);
    // Destroys every object not kept across scenes.
    void UnloadAll(bool includeKept = false);
    // True while UnloadAll runs: an OnDestroy can tell that its object goes with its scene.
    static bool Unloading() { return unloading_; }

    void RunFixedUpdates();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDeferredDestroys();
    void Collect();

    const std::vector<SceneObject*>& objects() const { return objects_; }
    const std::vector<Component*>& components() const { return components_; }
    std::size_t ObjectCount() const;

    SceneObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        const auto& list = OfType(detail::LookupTypeOf<std::remove_cv_t<T>>());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (Counts(list[i].component, includeInactive)) return static_cast<T*>(list[i].as);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        const auto& list = OfType(detail::LookupTypeOf<std::remove_cv_t<T>>());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (Counts(list[i].component, includeInactive)) out.push_back(static_cast<T*>(list[i].as));
        return out;
    }
    // Every component of the scene that is a T, active or not, in creation order, with no copy made;
    // `fn(T*)` returns false to stop. The list is looked up again per item, as `fn` may add components.
    template <class T, class F>
    void ForEachOfType(F&& fn) const {
        const detail::LookupTypeId id = detail::LookupTypeOf<std::remove_cv_t<T>>();
        for (std::size_t i = 0; i < OfType(id).size(); ++i) {
            const Typed item = OfType(id)[i];
            if (Counts(item.component, true) && !fn(static_cast<T*>(item.as))) return;
        }
    }

    static Scene* Current();
    static void SetCurrent(Scene* scene);

private:
    static inline bool unloading_ = false;
    friend class SceneObject;
    // The components that are one looked-up type, in the order of components_, built on the first
    // look-up of the type and kept up as components come; destroyed ones are dropped at Collect.
    struct Typed {
        Component* component;
        void* as;
    };
    struct TypeList {
        bool built = false;
        std::vector<Typed> items;
    };
    const std::vector<Typed>& OfType(detail::LookupTypeId id) const;
    // A destroyed component has left components_ already and waits in a graveyard until Collect.
    static bool Counts(const Component* c, bool includeInactive) {
        return c->IsAlive() && (includeInactive || c->isActiveAndEnabled());
    }
    void Register(SceneObject* object, std::vector<std::unique_ptr<SceneObject>>* owned);
    void RegisterComponent(Component* c);
    void Activate(SceneObject* object);
    void Deactivate(SceneObject* object);
    void ActivateComponent(Component* c);
    void DestroyTree(SceneObject* object);
    void Release(SceneObject* object);

    std::vector<std::unique_ptr<SceneObject>> owned_;
    std::vector<SceneObject*> objects_;
    std::vector<Component*> components_;
    std::vector<SceneObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    mutable std::vector<TypeList> byType_;
    // Components not started yet, in the order of components_, so a frame's Start pass skips the rest.
    std::vector<Component*> unstarted_;
    // Per pass, in the order of components_, the components whose type may have a body for it.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    bool dirty_ = false;
};

// Shorthands on the current scene.
SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
void Destroy(SceneObject* object);
void Destroy(Component* component);
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);
void KeepAcrossScenes(SceneObject* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    Scene* s = Scene::Current();
    return s ? s->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Scene* s = Scene::Current();
    return s ? s->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

// Keep-the-first-instance holder: returns false (and destroys this copy's object) when one already lives.
template <class T>
bool KeepFirstInstance(T* self, Ref<T>& instance) {
    if (instance && instance.get() != self) {
        Destroy(self->object());
        return false;
    }
    instance = self;
    KeepAcrossScenes(self->object());
    return true;
}

}  // namespace engine
