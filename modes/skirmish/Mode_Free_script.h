// The Classic skirmish battle on "Vyrn_HexGrid", beside the toolbox: an unseeded battlefield, the skirmish
// settings (weather, fog, war machine), the series kept aside while the battle runs, the computer's
// deployment area, reinforcements, and on a victory the records, the badges and the series' next battle.
#pragma once

#include <string>
#include <vector>

#include "battle/board/TileList.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "scripted/toolbox/BatailleGeneree.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class Machines_De_Guerre;
class Script_ParametresModeFree;
class Tile;
class Unit;

class Mode_Free_script : public BatailleGeneree {
  public:
    engine::Ref<Script_ParametresModeFree> MonScript_ParametresModeFree;
    engine::Ref<Machines_De_Guerre> MaMachines_De_Guerre;
    // The series length, kept out of the store while the battle runs.
    int Securite = 0;
    TileList TilesDeployAI;
    engine::Ref<engine::SceneObject> meteo;

    Mode_Free_script();

    void Start() override;

    void OnGameStart() override;
    void onFIN(int IDFaction) override;
    engine::Routine EvenementPassagedeTour(GateHold hold) override;

    virtual engine::Routine EventStatsBatailles();
    engine::Routine TempoFin();

    // The battle's end has been decided.
    bool Termine() const { return termine_; }
    // The tiles the start step marked for the computer's army.
    const std::vector<Tile*>& ZoneAI() const { return zone_; }

  protected:
    explicit Mode_Free_script(BattlefieldSettings settings);

    bool TourDuJoueur() const override;
    bool BatailleFinie() const override;

    // Start steps shared with the Defence battle: the settings, the weather, the fog and the war machine.
    void ReglagesCommuns();
    Script_ParametresModeFree* Parametres() const;
    // Achievement 50 for an orc army.
    void SuccesArmeeOrc() const;
    // "BatailleModeFree_" / "BatailleModeDeath_" + difficulty index + level + budget.
    std::string NomBase(const char* prefixe) const;
    // The three per-setting records and the mode's two records; turns better higher in Defence.
    void Records(const std::string& base, int mode, int stat1, bool stat1Higher, bool toursHigher);
    // The badges of `mode` when the battle earned them: each rank tested on its own, a harder one granting
    // the easier ones; the hardest also unlocks `succes`.
    void Badges(int mode, bool merite, int succes);

    bool termine_ = false;

  private:
    void SerieSuivante();

    std::vector<Tile*> zone_;
};

}  // namespace norvane
