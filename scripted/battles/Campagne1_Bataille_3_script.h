// Story battle 3: the assault on a walled city. A scout opens door 1 from its trigger tile; areas of the
// board set off a hidden team behind door 2, two ballistas breaking out of crates and orc reinforcements at
// every player turn; closing two valves floods the lower town, which, like the loss of the computer's last
// unit, leads to the closing dialogue, the heroes' departure and the victory.
#pragma once

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "scripted/toolbox/BatailleHistoire.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace norvane {

class Tile;

class Campagne1_Bataille_3_script : public BatailleHistoire {
  public:
    // The last line of the victory dialogue.
    static constexpr int kDerniereLigne = 10;

    Campagne1_Bataille_3_script() : BatailleHistoire(3, 5, kDerniereLigne) {}

    engine::AudioClipPtr SonDeclencheur, SonPorteBois, SonPorteMetal, SonCaisse, SonDeclencheurReussite,
        SonInnondation, SonPshit;
    engine::AudioClipPtr MaMusiqueDeFin;
    // The levers of door 1 and of the two valves.
    engine::Ref<engine::SceneObject> TriggerPorte1, TriggerClapetGauche, TriggerClapetDroit;
    // Door 1 has begun to open.
    bool Porte1 = false;
    engine::Ref<Tile> Porte1_Trigger;
    // Unwalkable while the door is shut.
    engine::Ref<Tile> Porte1TileA, Porte1TileB;
    engine::Ref<engine::SceneObject> HexClignoPorte1, HexClignoClapetG, HexClignoClapetD;
    engine::Ref<engine::SceneObject> Batant1Porte1, Batant2Porte1, Batant1Porte2, Batant2Porte2;
    // Door 1 is open and the first ballista's dialogue is due.
    bool AttaquerMaBaliste = false;
    engine::Ref<Unit> MaPremiereBalliste;
    engine::Ref<engine::SceneObject> SelectronMaPremiereBalliste;
    // The crate ballistas: -1 not due, 0 due at the next player turn, 1 spawned.
    int Activebalistes = -1;
    engine::TemplateRef UniteBaliste;
    engine::Ref<Tile> TileBaliste1, TileBaliste2;
    engine::Ref<Unit> UniteBaliste1, UniteBaliste2;
    int NbrBalistesTuees = 0;
    engine::Ref<engine::SceneObject> Caisse1, Caisse2, EffetCaisse1, EffetCaisse2;
    engine::Ref<Tile> TileClapets;
    bool ClapetG = false;
    bool ClapetD = false;
    engine::Ref<Tile> TileClapetG, TileClapetD;
    engine::Ref<engine::SceneObject> PlaqueGauche, PlaqueDroit;
    bool EquipeCachee = false;
    engine::TemplateRef TrollPorteBaliste;
    // Unwalkable until the hidden team comes out.
    engine::Ref<Tile> TileEquipeCachee1, TileEquipeCachee2;
    engine::Ref<Tile> TileObservationEquipeCachee;
    engine::Ref<engine::SceneObject> Eau, Feux, Fumees;
    bool renforts = false;
    // 0: the reinforcements are announced at the next player turn start.
    int annoncerenforts = -1;
    engine::TemplateRef MonOrcMarteau;
    int NbrRenforts = 2;

    void Awake() override;
    void OnGameOver(int factionID) override;
    void onUnitDestroyed(Unit* unit) override;
    void onUnitFinDeMVT(Unit* unit) override { Declencheurs(unit); }
    void onUnitFinDeTELEPORTATION(Unit* unit) override { Declencheurs(unit); }
    void onFinStoryTelling(int Ref) override;

    engine::Routine EvenementPassagedeTour(GateHold hold) override;
    engine::Routine Evenement1(GateHold hold);
    engine::Routine RegardespawnRenforts(Tile* Matile, GateHold hold);
    engine::Routine EvenementPORTE1();
    engine::Routine EvenementSpawnBalistes(GateHold hold);
    engine::Routine EvenementEquipeCachee(engine::Ref<Unit> MaUnit);
    engine::Routine EvenementClapet(bool droit);
    // The flood, the victory sequence: the victims, then line 10 under the hold it is given.
    engine::Routine EvenementInnondation(GateHold hold);

  protected:
    engine::Routine EvenementDeTour(GateHold hold) override;
    engine::Routine SequenceVictoire(GateHold hold) override { return EvenementInnondation(std::move(hold)); }
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    // The end of a move or a teleport on `unit`'s tile.
    void Declencheurs(Unit* unit);
    // Orcs of the turn; the tile of the last one placed, else the door trigger.
    Tile* Renforts();
    // The toolbox's turn-start routine, under the hold it is given.
    engine::Routine DebutDeTour(GateHold hold);
    void Declencher(engine::Ref<engine::Animator>& animator, const char* trigger);
    void Ouvrir(Tile* tile);
    Unit* Apparition(const engine::TemplateRef& modele, Tile* tile, float angle, const char* quoi);

    engine::Ref<engine::Animator> EauAnim, TriggerPorte1Animator, TriggerClapetGaucheAnimator,
        TriggerClapetDroitAnimator, Batant1Porte1Animator, Batant2Porte1Animator, PlaqueGaucheAnimator,
        PlaqueDroitAnimator, Batant1Porte2Animator, Batant2Porte2Animator;
};

}  // namespace norvane
