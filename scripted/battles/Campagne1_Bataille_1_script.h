// Story battle 1: the heroes' army against a first group of orcs and goblins; once that group is cleared,
// or at the fifth player turn, the boss Azuk and two ballista trolls arrive with a presentation. The boss's
// death wins: an explosion, the victory dialogue and the heroes' departure through time.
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

class Campagne1_Bataille_1_script : public BatailleHistoire {
  public:
    Campagne1_Bataille_1_script() : BatailleHistoire(1, 2, 9) {
        // The boss's fall has framed the hero already.
        cameraAuDepart_ = false;
    }

    engine::TemplateRef Orc_Boss;
    engine::TemplateRef Troll_PorteBaliste;
    engine::Ref<Tile> TileInitiale;
    // Unwalkable until the boss wave.
    engine::Ref<Tile> TileBoss;
    engine::Ref<Tile> TileAltBoss1;
    engine::Ref<Tile> TileAltBoss2;
    engine::Ref<engine::SceneObject> AnimationNomBoss;
    engine::Ref<engine::SceneObject> Encourageurs;
    engine::Ref<engine::SceneObject> MonBossExplo;
    engine::Ref<engine::SceneObject> MonShake;
    engine::AudioClipPtr MaBossMusique;
    engine::AudioClipPtr SonFin;
    // Boss-wave state: 0 not yet, 1 the board was cleared, -1 the wave has come.
    int vague1 = 0;
    int vague2 = 0;
    engine::Ref<Unit> BOBOSS;

    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onFinStoryTelling(int Ref) override;

    // The opening: 3 s, the bars and the camera over the board, lines 0 to 2.
    engine::Routine Evenement1();
    // The boss wave, under the hold that its dialogue (lines 3 to 6) gives back.
    engine::Routine Evenement4(GateHold hold);
    // After the boss's lines: the objective banner, then the toolbox's turn start.
    engine::Routine Evenement4Bis(GateHold hold);
    // The boss's fall at `posBoss`, then lines 7 to 9.
    engine::Routine EvenementFIN(engine::Vector3 posBoss, GateHold hold);

  protected:
    engine::Routine Ouverture() override { return Evenement1(); }
    engine::Routine EvenementDeTour(GateHold hold) override;
    engine::Routine SequenceVictoire(GateHold hold) override { return EvenementFIN(posBoss_, std::move(hold)); }
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    void Ouvrir(Tile* tile);

    // Where the boss fell: its object goes 0.5 s after its death.
    engine::Vector3 posBoss_;
};

}  // namespace norvane
