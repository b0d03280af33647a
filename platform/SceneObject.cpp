/*
 * Implements the object's link to its scene and the cached activity state. A change of flag first
 * makes the cached states stale, then compares activity before and after, and tells the scene if
 * it differs.
 */
#include "platform/SceneObject.h"

#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/StructureVersion.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    StructureVersion::Bump();
    // Children are owned by the scene's flat list; only the links go here.
    for (Transform* child : transform_.children_) child->parent_ = nullptr;
    transform_.children_.clear();
    if (transform_.parent_) transform_.DetachFromParent();
    HierarchyEdited();
}

// Asks the parent, which may in turn ask its own, then stamps the answer with the current
// generation. Until the next edit the object answers from the cache.
bool SceneObject::RecomputeActive() const {
    const Transform* parent = transform_.parent();
    activeCached_ = activeSelf_ && (!parent || parent->object().activeInHierarchy());
    activeGen_ = s_hierarchyGen_;
    return activeCached_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes. Under an inactive parent both readings are false, so switching
    // the child on runs no callbacks.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    HierarchyEdited();
    StructureVersion::Bump();
    HierarchyActivityChanged(was);
}

void SceneObject::HierarchyActivityChanged(bool wasActive) {
    if (!registered_ || !scene_ || destroyed_) return;
    const bool now = activeInHierarchy();
    if (wasActive == now) return;
    if (now)
        scene_->Activate(this);
    else
        scene_->Deactivate(this);
}

// Takes ownership; the component must not be null. On a registered object it is registered, then
// activated; on a detached one both wait for Adopt.
Component* SceneObject::Add(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    StructureVersion::Bump();
    if (registered_ && scene_ && !destroyed_) {
        scene_->RegisterComponent(c);
        scene_->ActivateComponent(c);
    }
    return c;
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->object().name_ + "/" + path;
    return path;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    Scene* s = Scene::Current();
    return s ? s->Find(nameOrPath) : nullptr;
}

}  // namespace engine
