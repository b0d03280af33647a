// The scene's pools of reusable effect objects, one pool per template: objects handed out and given back
// instead of being created and destroyed each time.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace norvane {

class Pool {
  public:
    engine::TemplateRef prefab;
    std::vector<engine::Ref<engine::SceneObject>> inactiveList;
    std::vector<engine::Ref<engine::SceneObject>> activeList;
    // The most objects MatchObjectCount prepares; handing out is not limited.
    int cap = 1000;

    engine::SceneObject* Spawn(const engine::Vector3& pos, const engine::Quaternion& rot);
    bool Unspawn(engine::SceneObject* obj);
    void MatchObjectCount(int count);
    int GetTotalObjectCount() const;
    void Clear();
};

// Tags an object with a pool ID; nothing in the game reads it.
class OPMID : public engine::Component {
  public:
    int ID = -1;
    void SetID(int id) { ID = id; }
    int GetID() const { return ID; }
};

class ObjectPoolManager : public engine::Component {
  public:
    static inline engine::Ref<ObjectPoolManager> instance;
    std::vector<Pool> poolList;

    void Awake() override;

    static void Init();
    static engine::SceneObject* Spawn(const engine::TemplateRef& obj, const engine::Vector3& pos,
                                      const engine::Quaternion& rot);
    static engine::SceneObject* Spawn(const engine::TemplateRef& obj);
    // Back to the pool that handed it out; destroyed when none did.
    static void Unspawn(engine::SceneObject* obj);
    static void Unspawn(engine::Transform* objT);
    // Makes sure a pool for the template holds at least `count` objects; returns its ID.
    static int New(const engine::TemplateRef& obj, int count);
    static void ClearAll();
    static engine::Transform* GetOPMTransform();
    static int GetPoolID(const engine::TemplateRef& obj);

  private:
    engine::SceneObject* _Spawn(const engine::TemplateRef& obj, const engine::Vector3& pos,
                                const engine::Quaternion& rot);
    void _Unspawn(engine::SceneObject* obj);
    int _New(const engine::TemplateRef& obj, int count);
};

}  // namespace norvane
