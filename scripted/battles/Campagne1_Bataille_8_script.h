// Story battle 8: the heroes arrive in a town held behind three barricades. On turn 1 the first barricade is
// blown up and the player gets a catapult; on set turns the first explosive goblin comes, then the second
// barricade falls (the citadel sends three defenders) and the third (the citadel's exit opens). Enemies pour
// through every open breach at each player turn; the battle is won once both heroes have left by the exit.
#pragma once

#include <array>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "scripted/toolbox/BatailleHistoire.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class Machines_De_Guerre;
class Tile;

class Campagne1_Bataille_8_script : public BatailleHistoire {
  public:
    // No opening dialogue (line -1: the toolbox starts the battle at once); lines 0 to 8 are the turn events'.
    Campagne1_Bataille_8_script() : BatailleHistoire(8, -1, 8) {}

    int TourPremierGobExplosif = 2;
    int TourExplosionSecondeBarricade = 4;
    int TourExplosionTroisiemeBarricade = 6;
    int DensiteEnnemisBarricade1 = 4;
    int DensiteEnnemisBarricade2 = 3;
    int DensiteEnnemisBarricade3 = 3;
    engine::Ref<engine::SceneObject> barricade1, barricade2, barricade3;
    engine::Ref<engine::SceneObject> Explobarricade1, Explobarricade2, Explobarricade3;
    engine::Ref<engine::SceneObject> barricade1Detruite, barricade2Detruite, barricade3Detruite;
    engine::AudioClipPtr SonExploGob;
    engine::Ref<Tile> TileIntro;
    engine::Ref<Tile> TileSecondeBarricade;
    engine::Ref<Tile> TileTroisiemeBarricade;
    std::vector<engine::Ref<Tile>> SpawnTilesBarricade1;
    std::vector<engine::Ref<Tile>> SpawnTilesBarricade2;
    std::vector<engine::Ref<Tile>> SpawnTilesBarricade3;
    std::vector<engine::Ref<Tile>> SpawnTilesCitadelle;
    engine::TemplateRef OrcCC, OrcDist, Gob, GobExplo, Patrouilleur, Guarde;
    engine::Ref<Machines_De_Guerre> MaMachine;
    engine::Ref<engine::SceneObject> HexSortie;
    std::vector<engine::Ref<Tile>> TilesSortie;
    engine::AudioClipPtr SonSortie;

    bool sortieActivee = false;
    bool CendorSorti = false;
    bool PretresseSortie = false;
    bool MortGobExplo = false;
    int NbrEnnemisTuesSteam = 0;

    void Awake() override;
    void onUnitDestroyed(Unit* unit) override;
    void onUnitFinDeMVT(Unit* unit) override { Sortie(unit); }
    void onUnitFinDeTELEPORTATION(Unit* unit) override { Sortie(unit); }
    void onFinStoryTelling(int Ref) override;

    // Turn 1: the camera on the first barricade and line 0, under the turn-start hold.
    engine::Routine EvenementIntro1(GateHold hold);
    // The first barricade blown up, five attackers, lines 1 to 3.
    engine::Routine EvenementIntro2(GateHold hold);
    // The toolbox's turn start and the citadel objective.
    engine::Routine EvenementIntro3(GateHold hold);
    engine::Routine EvenementPremierGob(GateHold hold);
    engine::Routine EvenementSecondeBarricade(GateHold hold);
    engine::Routine EvenementTroisiemeBarricade(GateHold hold);
    // The attackers of an ordinary turn through breach 1, 2 or 3; they run on beside the turn start.
    engine::Routine SpawBarricade1() { return SpawBarricade(0); }
    engine::Routine SpawBarricade2() { return SpawBarricade(1); }
    engine::Routine SpawBarricade3() { return SpawBarricade(2); }

    // One attacker of `modele` through breach `breche` (0 to 2), running in along its path; null when
    // no tile behind the breach is free. A `duree` of 0 keeps the walk's default.
    Unit* Assaillant(int breche, const engine::TemplateRef& modele, float duree = 0.0f);
    // The three turns in use, rising and each at least 2.
    const std::array<int, 3>& Tours() const { return tours_; }

  protected:
    engine::Routine EvenementDeTour(GateHold hold) override;
    // Both heroes out, or the computer's side wiped out: the battle is won at once.
    engine::Routine SequenceVictoire(GateHold hold) override;
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    engine::Routine SpawBarricade(int breche);
    // After a dialogue: the toolbox's turn start under a hold of its own, and the banner `slot` (0: none).
    engine::Routine DebutDeTourApres(GateHold hold, int slot);
    // Sound, explosion, then the ruin in place of the barricade of breach `breche`.
    engine::Routine Explosion(int breche);
    // The citadel's three defenders for the player's side.
    void Defenseurs();
    void Sortie(Unit* unit);
    std::vector<engine::Ref<Tile>>& Tuiles(int breche);

    std::array<int, 3> tours_{2, 4, 6};
};

}  // namespace norvane
