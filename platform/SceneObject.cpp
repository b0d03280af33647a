#include "platform/SceneObject.h"

#include "platform/Component.h"
#include "platform/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children are owned by the scene's flat list; only the links go here.
    for (Transform* child : transform_.children_) child->parent_ = nullptr;
    transform_.children_.clear();
    if (transform_.parent_) transform_.DetachFromParent();
}

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->object().activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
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

Component* SceneObject::Add(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    if (registered_ && scene_ && !destroyed_) {
        scene_->RegisterComponent(c);
        scene_->ActivateComponent(c);
    }
    return c;
}

bool SceneObject::IsLive(const Component* c) { return c->IsAlive() && !c->destroying_; }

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
