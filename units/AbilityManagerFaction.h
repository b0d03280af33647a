// The faction-ability manager. For now: its live instance and the start of the energy count, which has no
// faction abilities to count for until the faction-ability database exists.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace norvane {

class AbilityManagerFaction : public engine::Component {
  public:
    using AbilityActivatedHandler = engine::Event<>;
    // An ability is cast, before its shot or effect.
    static inline engine::Event<> onAbilityActivatedE;
    static inline engine::Ref<AbilityManagerFaction> instance;

    void Awake() override;
    // Called by the battle controller's start routine just before play starts.
    static void StartCounter() {}
    // A perk-bought faction ability joins the player factions' pools.
    static void PerkUnlockNewAbility(int ID);
    // No faction ability can be selected until the faction abilities exist: always none (-1).
    static int GetSelectedAbilityID() { return -1; }
    // Nothing is ever selected yet, so there is nothing to cancel.
    static void ClearSelectedAbility() {}
};

}  // namespace norvane
