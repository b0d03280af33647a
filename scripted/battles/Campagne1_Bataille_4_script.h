// Story battle 4: the heroes arrive through time beside two prisons. The first jailer's death opens the
// first prison's door and brings the second jailer; the second's opens the stables, from which eight
// enemies come. A player unit on a prison's trigger tile frees its two prisoners. From the second player
// turn enemy catapults bombard the yard, one more for each jailer killed. The computer's side wiped out
// once the stables have opened shows the horse, the last lines and the departure.
#pragma once

#include "platform/Animator.h"
#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "scripted/battles/BarrageCatapultes.h"
#include "scripted/toolbox/BatailleHistoire.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class Tile;

class Campagne1_Bataille_4_script : public BatailleHistoire, public BarrageCatapultes {
  public:
    static constexpr ZoneCatapultes kZone{6, 14, 3, 20};
    static constexpr int kAchievementCatapulte = 38;

    Campagne1_Bataille_4_script() : BatailleHistoire(4, 3, 9), BarrageCatapultes(*this, kZone, 1) {}

    engine::AudioClipPtr SonPorte, SonDeclencheur, SonDeclencheurReussite, SonFin;
    engine::Ref<Tile> CibleCatapulteTour1;
    engine::Ref<Unit> Geolier1;
    engine::Ref<Unit> Geolier2;
    engine::TemplateRef MonGeolier;
    engine::Ref<Tile> TilePrison2_1, TilePrison2_2, TilePrison2_3, TilePrison2_4, TilePrison2_5;
    engine::Ref<Tile> Porte1TileA, Porte1TileB, Porte2TileA, Porte2TileB;
    bool PortePrison1 = false;
    bool PortePrison2 = false;
    engine::Ref<Tile> PortePrison1_Trigger, PortePrison2_Trigger;
    engine::Ref<engine::SceneObject> HexClignoPortePrison1, HexClignoPortePrison2;
    engine::Ref<Tile> Porte1PrisonTileA, Porte1PrisonTileB, Porte1PrisonTileC;
    engine::Ref<Tile> Porte2PrisonTileA, Porte2PrisonTileB;
    engine::Ref<engine::SceneObject> MonPrisonnier1, MonPrisonnier2, MonPrisonnier3, MonPrisonnier4;
    engine::Ref<Tile> TileMonPrisonnier1, TileMonPrisonnier2, TileMonPrisonnier3, TileMonPrisonnier4;
    engine::TemplateRef UnitPrisonnier1, UnitPrisonnier2, UnitPrisonnier3, UnitPrisonnier4;
    bool PortesEcurie = false;
    engine::Ref<Tile> TileEcurieDroite1, TileEcurieDroite2, TileEcurieCentre1, TileEcurieCentre2,
        TileEcurieCentre3, TileEcurieGauche1, TileEcurieGauche2, TileEcurieGauche3;
    engine::TemplateRef MonOrcMarteau, MonGoblinChamane;
    engine::Ref<engine::SceneObject> cheval;

    // Animated scenery, each started with the trigger "Action".
    engine::Ref<engine::SceneObject> ToitPrison1, ToitPrison2, TriggerPrison1, TriggerPrison2;
    engine::Ref<engine::SceneObject> PortePrison1BatantG, PortePrison1BatantD, PortePrison2BatantG,
        PortePrison2BatantD;
    engine::Ref<engine::SceneObject> PorteCellule1Prison1, PorteCellule2Prison1, PorteCellule3Prison1,
        PorteCellule1Prison2, PorteCellule2Prison2;
    engine::Ref<engine::SceneObject> PorteEcurie1, PorteEcurie2, PorteEcurie3;
    engine::Ref<engine::Animator> ToitPrison1Anim, ToitPrison2Anim, TriggerPrison1Anim, TriggerPrison2Anim;
    engine::Ref<engine::Animator> BatantGPortePrison1Anim, BatantDPortePrison1Anim, BatantGPortePrison2Anim,
        BatantDPortePrison2Anim;
    engine::Ref<engine::Animator> PorteCellule1Prison1Anim, PorteCellule2Prison1Anim, PorteCellule3Prison1Anim,
        PorteCellule1Prison2Anim, PorteCellule2Prison2Anim;
    engine::Ref<engine::Animator> PorteEcurie1Anim, PorteEcurie2Anim, PorteEcurie3Anim;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onUnitFinDeMVT(Unit* unit) override;
    void onUnitFinDeTELEPORTATION(Unit* unit) override { onUnitFinDeMVT(unit); }
    void onFinStoryTelling(int Ref) override;
    void onUnitReveillee(Unit* unit) { (void)unit; }

    void ValidationAchievementB4();

    engine::Routine EvenementTOUR1(GateHold hold);
    engine::Routine EvenementPassagedeTour(GateHold hold) override;
    // The first jailer's death, under a hold that line 6 gives back.
    engine::Routine EvenementPORTE1(GateHold hold);
    // The second jailer's death; its hold lasts through the stables.
    engine::Routine EvenementPORTE2(GateHold hold);
    engine::Routine EvenementEcurie(GateHold hold);
    // The cells of prison 1 or 2, under a hold of their own.
    engine::Routine EvenementPORTEPrison(int prison, GateHold hold);
    engine::Routine EvenementPORTEPrison1(GateHold hold) { return EvenementPORTEPrison(1, std::move(hold)); }
    engine::Routine EvenementPORTEPrison2(GateHold hold) { return EvenementPORTEPrison(2, std::move(hold)); }
    // The victory: the horse and lines 7 to 9.
    engine::Routine EvenementCheval(GateHold hold);

  protected:
    void ApresArrivee() override;
    engine::Routine EvenementDeTour(GateHold hold) override;
    engine::Routine SequenceVictoire(GateHold hold) override { return EvenementCheval(std::move(hold)); }
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;
    void CoupAuxLimites() override { ValidationAchievementB4(); }

  private:
    // A prison's outer door: the camera on it, its leaves, its tiles opened, and the objective banner hidden
    // when asked.
    engine::Routine OuvrirPorte(const engine::Ref<Tile>& a, const engine::Ref<Tile>& b,
                                const engine::Ref<engine::Animator>& gauche, const engine::Ref<engine::Animator>& droite,
                                bool masquerObjectif);
    void Sortie(const engine::TemplateRef& modele, const engine::Ref<Tile>& tile, const char* chemin);

    bool porte1_ = false;
    bool porte2_ = false;
};

}  // namespace norvane
