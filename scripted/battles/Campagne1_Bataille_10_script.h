// Story battle 10: a raid from a boat in three steps. A player unit must reach the timber reserves, then the
// catapult, and then a hero must get back to the boat; the heroes leave through time and the battle is won.
// Wiping out the computer's side wins nothing; the battle is lost through a hero's death.
#pragma once

#include "platform/Ref.h"
#include "scripted/toolbox/BatailleHistoire.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class Tile;

class Campagne1_Bataille_10_script : public BatailleHistoire {
  public:
    // Opening lines 0 and 1; the boat's line 4 is the victory dialogue.
    Campagne1_Bataille_10_script() : BatailleHistoire(10, 1, 4) {}

    // The step to reach next: 1 timber reserves, 2 catapult, 3 boat.
    int Step = 1;
    engine::Ref<Tile> TileStep1, TileStep2, TileStep3;
    engine::Ref<engine::SceneObject> FeuReserve, FeuCatapulte;
    engine::Ref<engine::SceneObject> Bateau;
    // An elemental summoned in the first game turn is alive.
    bool AchievementElementaire = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnGameOver(int factionID) override;
    void OnSpawnNewUnit(Unit* unit);
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onUnitFinDeMVT(Unit* unit) override { Etape(unit); }
    void onUnitFinDeTELEPORTATION(Unit* unit) override { Etape(unit); }
    void onFinStoryTelling(int Ref) override;

    // The camera on the shore and the arrival, then lines 0 and 1, which start the battle.
    engine::Routine EvenementBateau1();
    // 0.5 s, then the heroes arrive.
    engine::Routine ArriveeDuTemps() override;
    // The timber reserves set on fire, then line 2; the catapult, then line 3.
    engine::Routine EvenementStep1(GateHold hold);
    engine::Routine EvenementStep2(GateHold hold);
    // 1 s, then the boat's line and the departure.
    engine::Routine EvenementStep3Gagne();

  protected:
    engine::Routine Ouverture() override { return EvenementBateau1(); }
    engine::Routine EvenementDeTour(GateHold hold) override;
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    void Etape(Unit* unit);
    void LancerEtape(int etape);
    void SauterEtapesManquantes();
    // Where the computer playing faction 0 heads: the next step tile, and from step 3 the heroes the boat.
    void Viser();
};

}  // namespace norvane
