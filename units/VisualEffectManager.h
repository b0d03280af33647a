// Puts the stun visual above a unit that has just been stunned.
#pragma once

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"

namespace norvane {

class Unit;

class VisualEffectManager : public engine::Component {
  public:
    // The last manager created.
    static inline engine::Ref<VisualEffectManager> instance;
    engine::TemplateRef stunEffect;

    void Awake() override;

    // Nothing without a manager.
    static void UnitStunned(Unit* unit, int duration);
    // A copy of the stun visual 0.9 above the unit, as its child, kept in its sleep-visual slot.
    void _UnitStunned(Unit* unit, int duration);
};

}  // namespace norvane
