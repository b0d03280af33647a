/*
 * Hands out scene objects from pools kept per template path, waking an idle one when there is one
 * and creating one otherwise. The static calls reach a single live manager, which Init creates on
 * demand, and the underscored methods do the work on its poolList. An object moves between a
 * pool's active and inactive lists, and hangs under the manager's transform while idle.
 */
#include "units/ObjectPoolManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"

namespace norvane {

// --- one pool --------------------------------------------------------------------------------------------

engine::SceneObject* Pool::Spawn(const engine::Vector3& pos, const engine::Quaternion& rot) {
    engine::SceneObject* obj = nullptr;
    // Entries destroyed by someone else are skipped and dropped.
    while (!inactiveList.empty() && !obj) {
        obj = inactiveList.front().get();
        inactiveList.erase(inactiveList.begin());
    }
    if (obj) {
        obj->transform().SetParent(nullptr);
        // Placed before it is activated, so it does not wake at its old position.
        obj->transform().SetPosition(pos);
        obj->transform().SetRotation(rot);
        obj->SetActive(true);
    } else {
        obj = engine::Instantiate(prefab.path, nullptr, pos, rot);
        if (!obj) return nullptr;
    }
    activeList.emplace_back(obj);
    return obj;
}

// Returns false for an object not on this pool's active list, which lets _Unspawn go on to the
// next pool.
bool Pool::Unspawn(engine::SceneObject* obj) {
    auto it = std::find(activeList.begin(), activeList.end(), obj);
    if (it == activeList.end()) return false;
    obj->SetActive(false);
    obj->transform().SetParent(ObjectPoolManager::GetOPMTransform());
    activeList.erase(it);
    inactiveList.emplace_back(obj);
    return true;
}

void Pool::MatchObjectCount(int count) {
    // A count above cap prepares nothing instead of stopping at cap. Objects in use count towards
    // the total: with 3 out and 1 idle, a count of 6 creates 2.
    if (count > cap) return;
    for (int total = GetTotalObjectCount(); total < count; ++total) {
        engine::SceneObject* obj = engine::Instantiate(prefab.path);
        if (!obj) return;
        obj->SetActive(false);
        obj->transform().SetParent(ObjectPoolManager::GetOPMTransform());
        inactiveList.emplace_back(obj);
    }
}

int Pool::GetTotalObjectCount() const {
    return static_cast<int>(inactiveList.size() + activeList.size());
}

// Destroys the objects in use as well as the idle ones; a reference whose object has already gone
// is passed over.
void Pool::Clear() {
    for (auto& o : inactiveList)
        if (o) engine::Destroy(o.get());
    for (auto& o : activeList)
        if (o) engine::Destroy(o.get());
    inactiveList.clear();
    activeList.clear();
}

// --- the manager -----------------------------------------------------------------------------------------

void ObjectPoolManager::Awake() {
    // A later manager in the same scene is never used.
    if (!instance) instance = this;
}

void ObjectPoolManager::Init() {
    if (instance) return;
    // Callers use instance straight after this, so Awake must have set it by the time AddComponent
    // returns.
    engine::CreateObject("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
}

engine::SceneObject* ObjectPoolManager::Spawn(const engine::TemplateRef& obj, const engine::Vector3& pos,
                                              const engine::Quaternion& rot) {
    Init();
    return instance->_Spawn(obj, pos, rot);
}

engine::SceneObject* ObjectPoolManager::Spawn(const engine::TemplateRef& obj) {
    return Spawn(obj, engine::Vector3(0, 0, 0), engine::Quaternion::identity);
}

void ObjectPoolManager::Unspawn(engine::SceneObject* obj) {
    if (!obj) return;
    Init();
    instance->_Unspawn(obj);
}

void ObjectPoolManager::Unspawn(engine::Transform* objT) {
    if (objT) Unspawn(&objT->object());
}

int ObjectPoolManager::New(const engine::TemplateRef& obj, int count) {
    Init();
    return instance->_New(obj, count);
}

void ObjectPoolManager::ClearAll() {
    Init();
    for (Pool& p : instance->poolList) p.Clear();
    // A pool's ID is its index here, so IDs obtained earlier no longer hold.
    instance->poolList = {};
}

engine::Transform* ObjectPoolManager::GetOPMTransform() {
    Init();
    return &instance->transform();
}

int ObjectPoolManager::GetPoolID(const engine::TemplateRef& obj) {
    Init();
    const std::vector<Pool>& pools = instance->poolList;
    for (std::size_t i = 0; i < pools.size(); ++i)
        if (pools[i].prefab.path == obj.path) return static_cast<int>(i);
    return -1;
}

engine::SceneObject* ObjectPoolManager::_Spawn(const engine::TemplateRef& obj, const engine::Vector3& pos,
                                               const engine::Quaternion& rot) {
    if (obj.empty()) {
        engine::Log::Error("NullReferenceException: obj unspecified");
        return nullptr;
    }
    int id = GetPoolID(obj);
    // An unknown template starts with two objects, one handed out now and one left idle.
    if (id == -1) id = _New(obj, 2);
    return poolList[static_cast<std::size_t>(id)].Spawn(pos, rot);
}

void ObjectPoolManager::_Unspawn(engine::SceneObject* obj) {
    for (Pool& p : poolList)
        if (p.Unspawn(obj)) return;
    engine::Destroy(obj);
}

int ObjectPoolManager::_New(const engine::TemplateRef& obj, int count) {
    const int id = GetPoolID(obj);
    if (id != -1) {
        // Tops up the existing pool; a second one for the same path would go unused, as GetPoolID
        // stops at the first match.
        poolList[static_cast<std::size_t>(id)].MatchObjectCount(count);
        return id;
    }
    Pool p;
    p.prefab = obj;
    poolList.push_back(std::move(p));
    poolList.back().MatchObjectCount(count);
    return static_cast<int>(poolList.size()) - 1;
}

}  // namespace norvane
