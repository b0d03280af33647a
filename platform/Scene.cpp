/*
 * Holds the live objects and components in flat lists and takes them through their life. Adopted
 * trees are registered first and then activated, which calls Awake and OnEnable; RunStarts later
 * calls Start, and the update passes visit only started components. Destroying an object or
 * component runs its closing callbacks, empties its slot and moves its memory to a graveyard, so
 * raw pointers in running passes stay valid until Collect frees it. The object list and the
 * ownership list run in parallel and must change together.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/StructureVersion.h"

namespace engine {
namespace {
Scene* g_scene = nullptr;

// Lists each parent before its children and, unlike the list below, includes inactive objects.
void CollectTree(SceneObject* root, std::vector<SceneObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform().children()) CollectTree(&child->object(), out);
}

// Pre-order list of the root and of its descendants whose own flags are on: the objects whose
// activity in the hierarchy follows the root's.
void CollectActive(SceneObject* root, std::vector<SceneObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform().children())
        if (child->object().activeSelf()) CollectActive(&child->object(), out);
}

// Routines and pending delayed calls end together when their object goes inactive or away.
void StopRoutinesOf(Component* c) {
    if (Engine* e = Engine::CurrentOrNull()) {
        e->routines().StopOwnedBy(c);
        e->routines().CancelCallsOf(c);
    }
}
}  // namespace

Scene* Scene::Current() { return g_scene; }
void Scene::SetCurrent(Scene* scene) {
    g_scene = scene;
    StructureVersion::Bump();
}

Scene::~Scene() {
    // The current scene is cleared only after this, so callbacks run by the unload can still reach
    // it through Current.
    UnloadAll(true);
    Collect();
    if (g_scene == this) g_scene = nullptr;
}

std::unique_ptr<SceneObject> Scene::NewDetached(std::string name) {
    return std::make_unique<SceneObject>(std::move(name));
}

SceneObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto obj = NewDetached(std::move(name));
    SceneObject* raw = obj.get();
    // Parented before adoption, so that an inactive parent keeps the new object from being
    // activated.
    if (parent) raw->transform().SetParent(parent, false);
    std::vector<std::unique_ptr<SceneObject>> one;
    one.push_back(std::move(obj));
    Adopt(std::move(one));
    return raw;
}

void Scene::Register(SceneObject* object, std::vector<std::unique_ptr<SceneObject>>* owned) {
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    for (SceneObject* o : tree) {
        // Part of the tree may be in the scene already; a second entry would run its components
        // twice.
        if (o->registered_) continue;
        StructureVersion::Bump();
        o->registered_ = true;
        o->scene_ = this;
        objects_.push_back(o);
        std::unique_ptr<SceneObject> own;
        if (owned)
            for (auto& p : *owned)
                if (p.get() == o) own = std::move(p);
        // Pushed even when null, so that an index means the same object in both lists.
        owned_.push_back(std::move(own));
        for (auto& c : o->components_) RegisterComponent(c.get());
    }
}

void Scene::RegisterComponent(Component* c) {
    components_.push_back(c);
    // A component can come with Start already behind it; it must not be queued again.
    if (!c->started_) unstarted_.push_back(c);
    const std::uint8_t phases = detail::PhasesOf(*c);
    if (phases & detail::kFixedUpdatePhase) fixedUpdaters_.push_back(c);
    if (phases & detail::kUpdatePhase) updaters_.push_back(c);
    if (phases & detail::kLateUpdatePhase) lateUpdaters_.push_back(c);
    // Only lists already built take the new component. The others scan all components on first
    // use, and adding it now would list it twice.
    for (std::size_t id = 0; id < byType_.size(); ++id)
        if (byType_[id].built)
            if (void* as = detail::CastById(c, static_cast<detail::LookupTypeId>(id)))
                byType_[id].items.push_back({c, as});
}

const std::vector<Scene::Typed>& Scene::OfType(detail::LookupTypeId id) const {
    if (id >= byType_.size()) byType_.resize(id + 1);
    TypeList& list = byType_[id];
    if (!list.built) {
        // Set even if nothing matches, so a type without components is not scanned for again.
        // Components added later arrive through RegisterComponent.
        list.built = true;
        for (Component* c : components_)
            if (c)
                if (void* as = detail::CastById(c, id)) list.items.push_back({c, as});
    }
    return list.items;
}

void Scene::Adopt(std::vector<std::unique_ptr<SceneObject>> objects) {
    std::vector<SceneObject*> batch;
    for (auto& o : objects)
        if (o) batch.push_back(o.get());
    std::vector<SceneObject*> roots;
    for (SceneObject* o : batch) {
        Transform* p = o->transform().parent();
        // A root is an object whose parent is not in the batch. With A and its child B handed
        // over, only A is one, and B is registered through A's tree.
        if (!p || std::find(batch.begin(), batch.end(), &p->object()) == batch.end()) roots.push_back(o);
    }
    // Children handed over with their parent are owned through the flat list too.
    for (SceneObject* r : roots) Register(r, &objects);
    // Activation waits until all roots are registered, so an Awake can find objects from the whole
    // batch. The state is tested again because an earlier Awake may have destroyed or switched off
    // a later root.
    for (SceneObject* r : roots)
        if (r->IsAlive() && r->activeInHierarchy()) Activate(r);
}

void Scene::ActivateComponent(Component* c) {
    SceneObject* o = c->object_;
    if (c->destroying_ || !c->IsAlive() || !o->activeInHierarchy()) return;
    if (!c->awoken_) {
        // Set before the call so that a nested activation cannot run Awake twice. A disabled
        // component also gets Awake; only OnEnable waits for it to be enabled.
        c->awoken_ = true;
        c->Awake();
    }
    // Awake may have destroyed or disabled the component or its object, so everything is tested
    // again.
    if (c->enabled_ && !c->enableCalled_ && c->IsAlive() && o->activeInHierarchy()) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
}

void Scene::Activate(SceneObject* object) {
    std::vector<SceneObject*> tree;
    CollectActive(object, tree);
    for (SceneObject* o : tree) {
        if (!o->IsAlive()) continue;
        // Walks by index because Awake and OnEnable may add components to this object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) ActivateComponent(o->components_[i].get());
    }
}

void Scene::Deactivate(SceneObject* object) {
    std::vector<SceneObject*> tree;
    // The root is listed whatever its own flag says, so this works after that flag has been
    // switched off.
    CollectActive(object, tree);
    for (SceneObject* o : tree) {
        if (!o->IsAlive()) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // Pairs each OnDisable with an earlier OnEnable. Routines are stopped either way, as a
            // disabled component may have some too.
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            StopRoutinesOf(c);
        }
    }
}

void Scene::Destroy(SceneObject* object) {
    if (!object || !object->IsAlive() || object->destroyPending_) return;
    // The object stays alive and usable until ProcessDeferredDestroys; the flag keeps it from
    // being queued twice.
    object->destroyPending_ = true;
    StructureVersion::Bump();
    pendingObjects_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->destroying_) return;
    StructureVersion::Bump();
    pendingComponents_.push_back(component);
}

void Scene::DestroyImmediate(SceneObject* object) {
    if (!object || !object->IsAlive() || object->destroyed_) return;
    DestroyTree(object);
}

void Scene::DestroyImmediate(Component* c) {
    if (!c || !c->IsAlive() || c->destroying_) return;
    // Set first, so that a callback below that destroys the same component again returns at once.
    c->destroying_ = true;
    StructureVersion::Bump();
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    StopRoutinesOf(c);
    // A component that never had Awake gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    c->MarkDestroyed();
    auto it = std::find(components_.begin(), components_.end(), c);
    // The slot is emptied rather than erased, so code walking the list by index keeps its place;
    // Collect closes the gap.
    if (it != components_.end()) *it = nullptr;
    SceneObject* o = c->object_;
    for (auto& p : o->components_)
        if (p.get() == c) {
            // The pass and look-up lists still point to the component, so its memory must last
            // until Collect.
            componentGraveyard_.push_back(std::move(p));
            break;
        }
    std::erase_if(o->components_, [](const std::unique_ptr<Component>& p) { return !p; });
    dirty_ = true;
}

void Scene::DestroyTree(SceneObject* root) {
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    StructureVersion::Bump();
    // The whole tree is flagged before any callback runs, so a callback that destroys one of its
    // objects at once does not start a second teardown.
    for (SceneObject* o : tree) o->destroyed_ = true;
    for (SceneObject* o : tree)
        for (auto& c : o->components_) {
            c->destroying_ = true;
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            StopRoutinesOf(c.get());
        }
    // OnDestroy starts only after every OnDisable in the tree, and nothing is marked destroyed
    // until both are through, so callbacks can still use the other objects of the tree.
    for (SceneObject* o : tree)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) c->MarkDestroyed();
        o->MarkDestroyed();
    }
    // A parent outside the tree would otherwise keep a child whose memory Collect frees.
    root->transform().DetachFromParent();
    for (SceneObject* o : tree) Release(o);
    dirty_ = true;
}

void Scene::Release(SceneObject* o) {
    for (auto& c : o->components_)
        for (auto& slot : components_)
            if (slot == c.get()) slot = nullptr;
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i] == o) {
            objects_[i] = nullptr;
            // Takes the object's memory from the same index as its slot; an object registered
            // without ownership only loses the slot.
            if (owned_[i]) graveyard_.push_back(std::move(owned_[i]));
            break;
        }
}

void Scene::KeepAcrossScenes(SceneObject* object) {
    if (!object) return;
    // The mark goes on the root because UnloadAll looks at roots only, so keeping a child keeps
    // its whole tree.
    object->transform().root()->object().keep_ = true;
}

void Scene::UnloadAll(bool includeKept) {
    const bool outer = unloading_;
    unloading_ = true;
    // The size is read anew each time, so objects that callbacks create during the unload are
    // reached too. Children go with their root, which empties their slots.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* o = objects_[i];
        if (o && o->IsAlive() && !o->transform().parent() && (includeKept || !o->keep_)) DestroyTree(o);
    }
    // Requests still queued may name objects that were just destroyed and will be freed by
    // Collect.
    pendingObjects_.clear();
    pendingComponents_.clear();
    // Restores the earlier value, so a nested unload does not end the outer one's state.
    unloading_ = outer;
}

// Components destroyed at once stay in the pass lists until Collect; isActiveAndEnabled skips them.
void Scene::RunFixedUpdates() {
    for (std::size_t i = 0; i < fixedUpdaters_.size(); ++i) {
        Component* c = fixedUpdaters_[i];
        // Requires Start to have run, so a component added during a pass is not updated before it.
        if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
}

void Scene::RunStarts() {
    bool any = false;
    // Components added by a Start are reached in this same pass. Those on inactive objects stay
    // queued until they become active.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            // Set before the call, so a nested pass cannot start the component again.
            c->started_ = true;
            any = true;
            c->Start();
        }
    }
    if (any) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void Scene::RunUpdates() {
    for (std::size_t i = 0; i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void Scene::RunLateUpdates() {
    for (std::size_t i = 0; i < lateUpdaters_.size(); ++i) {
        Component* c = lateUpdaters_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void Scene::ProcessDeferredDestroys() {
    // Destroying may queue more; loop until settled.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // The queue is taken over whole, so requests made by callbacks go into a fresh one and are
        // handled in the next round.
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (Component* c : comps) DestroyImmediate(c);
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        // An object may have gone already with its parent from the same batch: with A and its
        // child B queued, destroying A ends B too.
        for (SceneObject* o : objs)
            if (o->IsAlive() && !o->destroyed_) DestroyTree(o);
    }
}

void Scene::Collect() {
    // The look-up lists hold destroyed components until here; drop them before their memory goes.
    if (dirty_) {
        for (TypeList& list : byType_)
            std::erase_if(list.items, [](const Typed& t) { return !t.component->IsAlive(); });
        const auto gone = [](const Component* c) { return !c->IsAlive(); };
        for (auto* list : {&unstarted_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase_if(*list, gone);
    }
    graveyard_.clear();
    componentGraveyard_.clear();
    // Without a destroy since the last call there are no empty slots to close.
    if (!dirty_) return;
    std::erase(components_, nullptr);
    std::vector<std::unique_ptr<SceneObject>> owned;
    std::vector<SceneObject*> objects;
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]) {
            // Both lists are rebuilt in the same order, which keeps each object beside its owner.
            objects.push_back(objects_[i]);
            owned.push_back(std::move(owned_[i]));
        }
    objects_ = std::move(objects);
    owned_ = std::move(owned);
    dirty_ = false;
}

std::size_t Scene::ObjectCount() const {
    // Skips slots emptied by destroys that Collect has not closed yet.
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](auto* o) { return o; }));
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    // "/Board/Tile" becomes "Board" and "Tile", while "/Board" is left as a plain name and so
    // matches at any depth.
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        // The first match in registration order wins; inactive objects are not found.
        for (SceneObject* o : objects_)
            if (o && o->IsAlive() && o->name() == nameOrPath && o->activeInHierarchy()) return o;
        return nullptr;
    }
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (SceneObject* o : objects_) {
        // A path has to begin at a root. If several roots share the name, the search goes on until
        // one of them has an active object at the rest of the path.
        if (!o || !o->IsAlive() || o->transform().parent() || o->name() != first) continue;
        if (Transform* t = o->transform().Find(rest); t && t->object().activeInHierarchy()) return &t->object();
    }
    return nullptr;
}

SceneObject* CreateObject(std::string name, Transform* parent) {
    Scene* s = Scene::Current();
    if (!s) {
        Log::Error("CreateObject called with no scene");
        return nullptr;
    }
    return s->CreateObject(std::move(name), parent);
}
void Destroy(SceneObject* object) {
    // With no current scene, this and the calls below do nothing and log nothing.
    if (Scene* s = Scene::Current()) s->Destroy(object);
}
void Destroy(Component* component) {
    if (Scene* s = Scene::Current()) s->Destroy(component);
}
void DestroyImmediate(SceneObject* object) {
    if (Scene* s = Scene::Current()) s->DestroyImmediate(object);
}
void DestroyImmediate(Component* component) {
    if (Scene* s = Scene::Current()) s->DestroyImmediate(component);
}
void KeepAcrossScenes(SceneObject* object) {
    if (Scene* s = Scene::Current()) s->KeepAcrossScenes(object);
}

}  // namespace engine
