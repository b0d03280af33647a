/*
 * Passes a static stun call on to the registered manager, which attaches its stun template to the
 * unit and stores the copy in sommeilEffet. The duration is not used, and a null unit or empty
 * template does nothing.
 */
#include "units/VisualEffectManager.h"

#include "platform/Quaternion.h"
#include "platform/SceneLoader.h"
#include "units/Unit.h"

namespace norvane {

void VisualEffectManager::Awake() {
    instance = this;
}

void VisualEffectManager::UnitStunned(Unit* unit, int duration) {
    if (VisualEffectManager* m = instance.get()) m->_UnitStunned(unit, duration);
}

void VisualEffectManager::_UnitStunned(Unit* unit, int) {
    if (!unit || stunEffect.empty()) return;
    engine::Transform& ut = unit->transform();
    engine::SceneObject* fx = engine::Instantiate(stunEffect.path, &ut, ut.position() + engine::Vector3(0, 0.9f, 0),
                                                  engine::Quaternion::identity);
    if (fx) unit->sommeilEffet = fx;
}

}  // namespace norvane
