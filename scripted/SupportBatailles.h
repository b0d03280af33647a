// The battle toolbox of every battle scene, on the grid object "Vyrn_HexGrid". For now: the rule hooks and
// achievement tallies that units and war machines call, and the toolbox's three events. Dialogues,
// spawning, tile choice and the battle statistics come with the scripted battles.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Event.h"
#include "units/Effect.h"

namespace norvane {

class Tile;
class Unit;

class SupportBatailles : public engine::Component {
  public:
    using FinStoryTellingHandler = engine::Event<int>;
    using UnitReveilleeHandler = engine::Event<Unit*>;
    using onDestructionHandler = engine::Event<Tile*>;
    static inline engine::Event<int> onFinStoryTellingE;
    static inline engine::Event<Unit*> onUnitReveilleeE;
    static inline engine::Event<Tile*> onDestructionE;

    // Cleared when a sleep ability is cast with its effect object; read at a victory in story battle 2.
    bool NoSommeil = true;
    // The rules' effects by position: entry 5 two adjacent allies, entry 6 three or more. Filled from the
    // faction-ability database once it exists.
    std::vector<Effect> MesComp;
    // Visual made where a unit wakes up.
    engine::TemplateRef ParticulesReveil;

    // Removes every unit's close-formation mark, then marks each unit with two or more adjacent allies.
    void OnFinMVT_DGCritique();
    void Rafraichissement() {}
    void destructionTile(Tile* MaTile);
    void ReveilSommeil(Unit* MaUnit);
    void NbrHPsoins(float Nbr);
    void NbrCumulSoins(float Nbr);
    void NbrTUESmachines(int Nbr);
    // Feeds the incremental machine-kill achievements, which the game services do not offer yet.
    void CumulTUESmachines(int Nbr) { (void)Nbr; }
    void NbrVictimesFoudre(int Nbr);

    float HPsoignes() const { return healed_; }

  private:
    float healed_ = 0;
    int machineKills_ = 0;
    int lightningVictims_ = 0;
};

}  // namespace norvane
