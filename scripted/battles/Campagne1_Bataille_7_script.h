// Story battle 7: a defence of 20 game turns. Enemy waves jump in at spawn spots and march on the stair
// tiles of the walls; an enemy that reaches a stair escapes over the wall, and the fifth escape loses the
// battle. When the last game turn is over the catapults fire and the heroes leave through time.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Event.h"
#include "platform/Vector3.h"
#include "scripted/toolbox/BatailleHistoire.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace norvane {

class Tile;

// One wave: the enemy templates in spawning order.
struct Class_Vague {
    std::vector<engine::TemplateRef> UnitesEnnemies;
};

// Where a wave comes in: the rectangle of tiles "Tile_<x>x<y>" it is placed on, bounds included, and the
// point it jumps in from.
struct Class_SpawnSpot {
    int xmin = 0;
    int xmax = 0;
    int ymin = 0;
    int ymax = 0;
    engine::Vector3 Origine;
    // Kept with the scene's data; nothing reads it.
    std::vector<int> Escaliers;
};

class Campagne1_Bataille_7_script : public BatailleHistoire {
  public:
    using UnitSuppHandler = engine::Event<Unit*>;
    // An escaping enemy reached the end of its exit path and leaves the board without dying; raised while
    // it still stands on its stair in its faction.
    static inline engine::Event<Unit*> onUnitSuppE;

    Campagne1_Bataille_7_script() : BatailleHistoire(7, 2, 4) {}

    std::vector<Class_Vague> Vagues;
    std::vector<Class_SpawnSpot> SpawnSpots;
    // Stair k belongs to spawn spot k.
    std::vector<engine::Ref<Tile>> ListeEscaliers;
    // The next wave to send; wave 0 comes on turn 1.
    int CompteurVagues = 1;
    // The game turn on whose end the battle is won.
    int TourMax = 20;
    int NbrOrcsPasses = 0;
    int NbrOrcsDefaite = 5;
    engine::Ref<engine::SceneObject> UIDecompteOrcs;
    engine::Ref<engine::Text> TextNbrOrcsPasses;
    engine::Ref<engine::Text> TextNbrOrcsDefaite;
    engine::AudioClipPtr SonOrcPlus;
    engine::TemplateRef MaCatapulte;
    std::vector<engine::Ref<engine::SceneObject>> LocCatapultes;
    engine::AudioClipPtr Son_Catapulte_Impact;
    int NbrEnnemisTuesSteam = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnGameOver(int factionID) override;
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onUnitFinDeMVT(Unit* unit) override;
    void onUnitFinDeTELEPORTATION(Unit* unit) override;
    void onFinStoryTelling(int Ref) override;

    engine::Routine EvenementDeTour(GateHold hold) override;
    // The next wave, at spot 1 or 3 for the first of them and at GetPlace() after; counted as sent
    // whether or not its spot exists.
    engine::Routine SpawnMaNextVague(bool DebutTour, GateHold hold);
    int GetPlace() const;
    // The turn start of a turn that brings a wave; `hold`, the turn start's, goes to the toolbox's
    // turn-start routine.
    engine::Routine SpawnMesUnitsSP(int SpotNum, int VagueNum, GateHold hold);
    engine::Routine SpawnMesUnits(int SpotNum, int VagueNum);
    engine::Routine EvenementAffichageCompteurOrc();
    void DecompteOrcs(Unit* unit);
    void OrcEnPlus(Unit* unit, int Escalier);
    void rafraichissementNbrOrcs();
    engine::Routine EvenementEffetOrcEnPlus(engine::Ref<Unit> unit, int Escalier);
    engine::Routine EvenementMaxOrcs();
    // The ending, once per battle.
    void EvenementFin();
    engine::Routine EvenementCatapultesFin(GateHold hold);
    engine::Routine DepartDuTemps() override;

    bool DefaiteParEvasions() const { return maxOrcs_; }

    // The scene's lists of waves and spawn spots, read as lists of records.
    static std::string LireVagues(Campagne1_Bataille_7_script& s, const nlohmann::json& v, engine::LoadContext& ctx);
    static std::string LireSpawnSpots(Campagne1_Bataille_7_script& s, const nlohmann::json& v,
                                      engine::LoadContext& ctx);

  protected:
    engine::Routine SequenceVictoire(GateHold hold) override;
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    bool maxOrcs_ = false;
    // Units whose escape has been counted.
    std::vector<engine::Ref<Unit>> evades_;
};

}  // namespace norvane
