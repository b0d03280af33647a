// A behaviour attached to a scene object, called by the engine through its lifecycle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/TypeCast.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject* object() const { return object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine's body at once up to its first wait; stopped when the object is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    // Calls `method` on this component once, `seconds` of scaled time from now (at the earliest next frame).
    // Like a routine, a pending call is dropped when the object is deactivated or destroyed first; disabling
    // only the component keeps it.
    template <class T>
    void Invoke(void (T::*method)(), double seconds);
    void CancelInvoke();
    bool IsInvoking() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    void ScheduleInvoke(double seconds, std::function<void()> call);
    void RefuseInvoke(const char* why) const;

    friend class SceneObject;
    friend class Scene;
    template <class T, class C>
    friend T* detail::CastComponent(C* c);
    friend void* detail::CastById(Component* c, detail::LookupTypeId id);
    friend std::uint8_t detail::PhasesOf(Component& c);
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool enableCalled_ = false;
    // On its scene's list of components waiting for Start.
    bool startQueued_ = false;
    // The object's activity as of a hierarchy generation: the frame's passes test it without visiting
    // the object, and find it beside the flags above.
    mutable bool objectActive_ = false;
    mutable std::uint64_t activeGen_ = 0;
    // The concrete type's casts, bound on the first look-up by type.
    detail::CastTable* castTable_ = nullptr;
    // Place in the scene's registration order, which is the order of Start calls.
    std::uint64_t order_ = 0;
};

}  // namespace engine

#include "platform/SceneObject.h"

namespace engine {
inline bool SceneObject::IsLive(const Component* c) { return c->IsAlive() && !c->destroying_; }

inline bool Component::isActiveAndEnabled() const {
    if (!enabled_ || destroying_ || !object_ || !IsAlive()) return false;
    if (activeGen_ != SceneObject::HierarchyGeneration()) {
        objectActive_ = object_->activeInHierarchy();
        activeGen_ = SceneObject::HierarchyGeneration();
    }
    return objectActive_;
}

template <class T>
T* Component::GetComponent() const {
    return object_ ? object_->GetComponent<T>() : nullptr;
}

template <class T>
void Component::Invoke(void (T::*method)(), double seconds) {
    static_assert(std::is_base_of_v<Component, T>, "Invoke calls an operation of a component");
    T* self = dynamic_cast<T*>(this);
    if (!method) return RefuseInvoke("no operation given");
    if (!self) return RefuseInvoke("the operation belongs to another component type");
    ScheduleInvoke(seconds, [self, method] { (self->*method)(); });
}
}  // namespace engine
