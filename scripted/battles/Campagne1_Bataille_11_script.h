// Story battle 11: the heroes arrive through time at a bridge; enemy catapults break its gate and the
// enemy force shows. The engineer must work the four systems of the bridge; the fourth brings it down
// with everyone on it. Both heroes beyond the bridge by then leave through time and win; a hero left on
// the near side loses after a line. A wave enters at every player turn, the catapults bombard the near
// side, and the engineer's death loses at once.
#pragma once

#include <vector>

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

class Campagne1_Bataille_11_script : public BatailleHistoire, public BarrageCatapultes {
  public:
    static constexpr ZoneCatapultes kZone{4, 18, 3, 10};
    // The bridge, and the near side where no hero may be left when it falls.
    static constexpr ZoneCatapultes kPont{21, 24, 2, 11};
    static constexpr ZoneCatapultes kRiveProche{1, 20, 1, 13};
    static constexpr int kSystemes = 4;
    static constexpr int kAchievementEffondrement = 47;
    static constexpr int kAchievementMorts = 48;
    static constexpr int kMortsAchievement = 40;

    Campagne1_Bataille_11_script() : BatailleHistoire(11, 0, 2), BarrageCatapultes(*this, kZone, 3) {}

    engine::Ref<Tile> TileSysteme1, TileSysteme2, TileSysteme3, TileSysteme4;
    bool systeme1 = false, systeme2 = false, systeme3 = false, systeme4 = false;
    engine::Ref<engine::SceneObject> Declencheur1, Declencheur2, Declencheur3, Declencheur4;
    engine::Ref<engine::SceneObject> FumeeTrigger1, FumeeTrigger2, FumeeTrigger3, FumeeTrigger4;
    engine::AudioClipPtr SonDeclencheur;
    engine::AudioClipPtr SonChoc;
    engine::Ref<engine::SceneObject> PortePont, PortePontCassee;
    engine::Ref<engine::SceneObject> Catapulte1, Catapulte2, Catapulte3;
    engine::Ref<engine::SceneObject> Ennemis;
    engine::Ref<Tile> MatileTop, MatileBottom;
    // Wave tile n goes with the scene path "Path" + (n + 1).
    std::vector<engine::Ref<Tile>> TilesEnnemis;
    engine::TemplateRef EnnemiTroll, EnnemiSoigneur, EnnemiLanceur, EnnemiGobMonte;
    engine::Ref<engine::SceneObject> Aha, AhaAnime, FumeeAha;
    // Units destroyed in this battle, of either side.
    int NbrEnnemisTuesAchievement = 0;

    void OnGameStart() override { CataOn = true; }
    void onUnitDestroyed(Unit* unit) override;
    void onUnitFinDeMVT(Unit* unit) override;
    void onUnitFinDeTELEPORTATION(Unit* unit) override { onUnitFinDeMVT(unit); }
    void onFinStoryTelling(int Ref) override;

    // The gate broken, the catapults and the enemy shown, line 1 and the start of play.
    engine::Routine EvenementIntro2(GateHold hold);
    // Turn 1: the camera over the bridge with the objective.
    engine::Routine EvenementIntro3();
    engine::Routine EvenementPassagedeTour(GateHold hold) override;
    // The wave of the current player turn.
    engine::Routine EvenementSpawnEnnemis();
    engine::Routine EvenementActivationSysteme(int n);
    engine::Routine EvenementActivationSysteme1() { return EvenementActivationSysteme(1); }
    engine::Routine EvenementActivationSysteme2() { return EvenementActivationSysteme(2); }
    engine::Routine EvenementActivationSysteme3() { return EvenementActivationSysteme(3); }
    engine::Routine EvenementActivationSysteme4() { return EvenementActivationSysteme(4); }
    // The collapse of the bridge, once per battle.
    engine::Routine EvenementActivationAha();

    // The templates of a turn's wave, in order.
    std::vector<const engine::TemplateRef*> Vague(int tour) const;
    bool Effondre() const { return effondre_; }

  protected:
    void ApresArrivee() override;
    // The departure after the collapse or once the computer's side is wiped out.
    engine::Routine SequenceVictoire(GateHold hold) override;
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    // The battle has ended or is ending: the collapse goes no further.
    bool Terminee() const;
    // The hero stands alive in the near side.
    bool SurLaRiveProche(const engine::Ref<Unit>& heros) const;
    engine::Routine HerosLaisse(engine::Ref<Unit> heros, GateHold hold);

    bool effondre_ = false;
};

}  // namespace norvane
