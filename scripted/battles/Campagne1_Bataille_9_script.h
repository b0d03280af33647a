// Story battle 9: after a camera tour the heroes arrive through time and the orcs' gate opens. On the third
// player turn the boss Orak, a healer, comes with five orcs, then a scout joins the player. Orak's death wins:
// an explosion and the heroes' departure. Wiping out the computer's side alone ends nothing.
#pragma once

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"
#include "scripted/toolbox/BatailleHistoire.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class Tile;

class Campagne1_Bataille_9_script : public BatailleHistoire {
  public:
    // The opening's lines end at 5; the boss wave's and the scout's run to 9. The victory has no dialogue.
    Campagne1_Bataille_9_script() : BatailleHistoire(9, 5, 9) {}

    engine::Ref<engine::SceneObject> MaPorteAnimee;
    engine::Ref<engine::SceneObject> Vague1;
    engine::TemplateRef MonSoigneurOrc, MonLancierOrc, MonJavelinierOrc, MonSoigneurBoss;
    engine::Ref<Tile> DestinationGauche;
    engine::Ref<Tile> DestinationCentre;
    engine::Ref<engine::SceneObject> AnimationNomBoss;
    engine::AudioClipPtr MaBossMusique;
    engine::AudioClipPtr SonFin;
    engine::TemplateRef MonPatrouilleur;
    // Switched off at load.
    engine::Ref<Tile> TilePatrouilleur;
    engine::Ref<engine::SceneObject> MonShake;
    engine::Ref<engine::SceneObject> MonBossExplo;
    bool SortBackTimeUtiliseOrak = false;
    // Orak once he has come.
    engine::Ref<Unit> Orak;

    void OnEnable() override;
    void OnDisable() override;
    void OnDebutDuTour() override;
    void OnCibleBackTime(Unit* unit);
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onFinStoryTelling(int Ref) override;

    // The camera tour and the arrival, then line 0, under a hold of its own.
    engine::Routine EvenementIntro1();
    // 0.5 s, then the heroes arrive.
    engine::Routine ArriveeDuTemps() override;
    // The gate opens, then lines 1 to 5, which start the battle.
    engine::Routine EvenementIntro2(GateHold hold);
    // Turn 3: Orak and five orcs, then the turn start beside line 6.
    engine::Routine EvenementSpawnBOSS(GateHold hold);
    // The scout for the player, then lines 7 to 9.
    engine::Routine EvenementSpawnPatrouilleur(GateHold hold);
    // Orak's fall at `posBoss`, then the departure.
    engine::Routine EvenementFIN(engine::Vector3 posBoss, GateHold hold);

  protected:
    engine::Routine Ouverture() override { return EvenementIntro1(); }
    engine::Routine EvenementDeTour(GateHold hold) override;
    engine::Routine SequenceVictoire(GateHold hold) override { return EvenementFIN(posBoss_, std::move(hold)); }
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    engine::Routine LigneApresVague(GateHold hold);
    // One unit of the wave on the single tile (x, y), when it is free, running in along `chemin`.
    Unit* Vague(const engine::TemplateRef& modele, int x, int y, const engine::Ref<Tile>& cible,
                const char* chemin);

    engine::Vector3 posBoss_;
    bool vagueSansOrak_ = false;
};

}  // namespace norvane
