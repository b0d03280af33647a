// The faction-ability manager of a battle: one energy pool per faction filled once per round, the
// selection of an ability from the interface, its aim through the board's command target mode, and the
// effect routine by kind.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "units/DurationCounter.h"
#include "units/FactionAbility.h"
#include "units/FactionAbilityFaction.h"

namespace norvane {

class Tile;

class AbilityManagerFaction : public engine::Component {
  public:
    using ClearSelectionHandler = engine::Event<>;
    // A selected faction ability was cleared (after a cast or a cancel).
    static inline engine::Event<> onClearSelectedAbilityE;
    using AbilityActivatedHandler = engine::Event<>;
    // An ability is cast, before its effect.
    static inline engine::Event<> onAbilityActivatedE;

    std::vector<FactionAbilityFaction> abilityFactionList;
    bool startWithFullEnergy = false;
    std::vector<FactionAbility> facAbilityDBList;
    int selectedAbilityID = -1;
    bool requireTargetSelection = false;
    DurationCounter counter;
    static inline engine::Ref<AbilityManagerFaction> instance;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The cancel input: two touches, or the secondary mouse button going down.
    void Update() override;

    // One pool per faction of the faction manager, in its order.
    void BuildPools();
    // The selected ability, in the pool that selected it; null when none.
    FactionAbility* currentAbility() const;

    static const std::vector<FactionAbility>& GetAbilityDBList();
    static int GetSelectedAbilityID() { return instance ? instance->selectedAbilityID : -1; }
    static std::string SelectAbility(int ID);
    static void ClearSelectedAbility();
    // Called by the battle controller's start routine just before play starts.
    static void StartCounter();
    // A perk-bought faction ability joins the pools of the player factions.
    static void PerkUnlockNewAbility(int ID);
    static float GetFactionEnergyFull(int factionID);
    static float GetFactionEnergy(int factionID);
    static float GetFactionEnergyGainPerTurn(int factionID);
    static std::vector<FactionAbility>& GetFactionAbilityList(int factionID);
    static float GetEnergy(int index);

    void ActivateAbility(FactionAbility& ability, Tile* tile);
    void AbilityTargetSelected(Tile* tile);
    void CastAbility(const FactionAbility& ability, Tile* tile, int factionID);
    // The effect lands for `factionID`, the side whose pool paid.
    engine::Routine ApplyAbilityEffect(FactionAbility ability, engine::Ref<Tile> targetTile, int factionID);
    static void SpawnEffectObjectOnTarget(const engine::TemplateRef& obj, Tile* targetTile);
    void IterateTurn();
    void IterateCounter();
    void IterateAbilityCooldown();

  private:
    FactionAbilityFaction* PoolOf(int factionID);
    std::string _SelectAbility(int ID);
    void _ClearSelectedAbility();
    // The pool position of the selection.
    int selectedPool_ = -1;
};

}  // namespace norvane
