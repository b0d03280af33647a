// Story battle 5: the vaults of the spirits. On the first turn a scout gone over to the enemy strikes down
// a priest; the scout's death raises a wave of spirits; once the computer's side is wiped out after that, a
// wall breaks, the Ancient God comes out and two pylons shield him. Every fallen unit of the player rises
// as an enemy spirit. The god's death wins.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"
#include "scripted/toolbox/BatailleHistoire.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace norvane {

class Tile;

class Campagne1_Bataille_5_script : public BatailleHistoire {
  public:
    // The last line of the victory dialogue.
    static constexpr int kDerniereLigne = 3;

    Campagne1_Bataille_5_script() : BatailleHistoire(5, 0, kDerniereLigne) {}

    engine::Ref<Unit> MonPretreSacrifie;
    // Its death starts the spirit wave.
    engine::Ref<Unit> MonAgresseur1;
    engine::Ref<engine::SceneObject> EffetAttack;
    engine::TemplateRef EspritCC, EspritDist;
    int NbrEspritsVague = 6;
    bool Vague = false;
    engine::TemplateRef EspritBoss;
    engine::Ref<Unit> MonEspritBoss;
    // -1 the boss wave has not begun, 0 it has, 1 the boss is dead.
    int BossTue = -1;
    engine::Ref<Tile> MaBossTile;
    engine::AudioClipPtr MaBossMusique, SonFin;
    engine::Ref<engine::SceneObject> MonMur;
    engine::Ref<engine::SceneObject> MonEffetDestructionMur;
    // Off until the wall breaks.
    std::vector<engine::Ref<Tile>> MonMurCasse;
    engine::Ref<engine::SceneObject> AnimationNomBoss;
    engine::TemplateRef TypeBorne;
    engine::Ref<Tile> TileBorneGauche, TileBorneDroite;
    engine::Ref<Unit> BorneGauche, BorneDroite;
    // -1 not placed, 1 standing, 0 destroyed.
    int EtatBorneGauche = -1;
    int EtatBorneDroite = -1;
    engine::Ref<engine::SceneObject> ObjetBorneGauche, ObjetBorneDroite;
    engine::Ref<engine::SceneObject> EffetBonusArmure1, EffetBonusArmure2;
    engine::AudioClipPtr BonusArmure, MalusArmure, AllumagePylone, Eboulement, SonResurection;

    void Awake() override;
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onFinStoryTelling(int Ref) override;

    engine::Routine EvenementTour1(GateHold hold);
    engine::Routine EvenementVague(GateHold hold);
    engine::Routine EvenementVagueBoss(GateHold hold);
    engine::Routine EventBorne(bool droite);
    // The boss's fall, the victory sequence: lines 2 and 3 under the hold it is given.
    engine::Routine MortBoss(GateHold hold);
    engine::Routine ResurectionEnEsprit(engine::Ref<Tile> Matile);

  protected:
    engine::Routine EvenementDeTour(GateHold hold) override;
    engine::Routine SequenceVictoire(GateHold hold) override { return MortBoss(std::move(hold)); }
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    void LancerVagueBoss();
    bool BossDebout() const;
    // "Armor" and the change, in white at the boss, while he stands.
    void TexteArmure(const char* changement);
    Unit* Apparition(const engine::TemplateRef& modele, Tile* tile, const char* quoi);
    // Lights a pylon's tile and places the pylon on it; its state becomes 1 once it stands.
    engine::Routine Pylone(engine::Ref<Tile>& tile, engine::Ref<Unit>& borne, int& etat,
                           engine::Ref<engine::SceneObject>& effet);

    engine::Ref<engine::Animator> MonMurAnim;
    // The boss wave has tried to place the god.
    bool apparitionDuDieu_ = false;
    // Where the boss fell: his object goes soon after his death.
    engine::Vector3 posBoss_;
};

}  // namespace norvane
