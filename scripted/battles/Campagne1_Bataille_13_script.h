// Story battle 13, the campaign's last: after the heroes' arrival a small monster walks in and turns into a
// big one for the computer; on turn 3 Azuk's son, a necromancer, enters with an orc group, raises a skeleton
// from every fallen orc of the raising kinds and brings up to two orcs a turn while he keeps half his hit
// points. Only his death wins: an explosion, the heroes' departure, the board cleared for a banquet, the
// heroes' return, the last lines and a black mask.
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

class Campagne1_Bataille_13_script : public BatailleHistoire {
  public:
    // Lines 0 to 2 open it; lines 8 to 10 follow the boss's death.
    Campagne1_Bataille_13_script() : BatailleHistoire(13, 2, 10) {}

    // Hidden; its animator has "Move" and "Transforme".
    engine::Ref<engine::SceneObject> MonPetitMonstre;
    engine::TemplateRef MonGrosMonstre;
    engine::Ref<Tile> MaTileMonstre;
    engine::TemplateRef FXTransforme;
    // Unwalkable until the boss's entrance.
    engine::Ref<Tile> MaTileOrcs;
    engine::TemplateRef OrcNecro;
    engine::Ref<Unit> FilsAzuk;
    bool FilsAzukSorti = false;
    bool PremiereResurection = false;
    engine::TemplateRef OrcSquelette;
    engine::TemplateRef OrcSoigneur;
    engine::TemplateRef OrcEclaireur;
    engine::TemplateRef OrcLanceur;
    engine::TemplateRef TasNeige;
    engine::TemplateRef TasNeigeGros;
    engine::AudioClipPtr MaBossMusique;
    engine::Ref<engine::SceneObject> AnimationNomBoss;
    engine::AudioClipPtr SonFin;
    engine::Ref<engine::SceneObject> MonShake;
    engine::Ref<engine::SceneObject> MonBossExplo;
    engine::AudioClipPtr MusiqueDeFete;
    engine::Ref<engine::SceneObject> MonTexte;
    engine::Ref<engine::SceneObject> DecorsDebut;
    engine::Ref<engine::SceneObject> DecorsFin;
    engine::Ref<Tile> TileCendorFin;
    engine::Ref<Tile> TilePretresseFin;
    engine::Ref<engine::SceneObject> MonMaskNoir;

    void OnEnable() override;
    void OnDisable() override;
    void OnGameOver(int factionID) override;
    void onUnitDestroyed(Unit* unit) override;
    // Wiping out either side ends nothing: only the boss's death wins.
    void onFIN(int IDFaction) override { (void)IDFaction; }
    void onFinStoryTelling(int Ref) override;
    void OnSpawnNewUnit(Unit* unit);

    // The arrival through time, then lines 0 to 2.
    engine::Routine ArriveeDuTemps() override;
    // The opening music, the orcs' tile, the small monster's walk, then line 3.
    engine::Routine EvenementIntro();
    // The transformation into the big monster, then line 4, which starts the battle.
    engine::Routine EvenementIntro2();
    // The reinforcements while the boss holds half his hit points, 2 s, the toolbox's turn start.
    engine::Routine EvenementPassagedeTour(GateHold hold) override;
    // Turn 3: the boss and his group, his music and name, then lines 5 to 7.
    engine::Routine EvenementSortieFilsAzuk(GateHold hold);
    engine::Routine EvenementSpawnGroupeOrc(int XX, int YY, int ZZ, int TT, float Orientation);
    engine::Routine EvenementSpawnEnnemis();
    // The boss raises a skeleton on the tile where an orc fell.
    engine::Routine EvenementSortieSquelette(engine::Ref<Tile> Matile);
    engine::Routine EvenementDezoom();
    // The boss's death, under the hold that lines 8 to 10 give back.
    engine::Routine EvenementFIN(GateHold hold);
    // The finale: the departure, the banquet behind the black screen, the return, lines 11 to 15.
    engine::Routine DepartDuTemps() override;
    engine::Routine EvenementFinFinale();

  protected:
    engine::Routine EvenementDeTour(GateHold hold) override;
    engine::Routine SequenceVictoire(GateHold hold) override { return EvenementFIN(std::move(hold)); }
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    bool BossPresent() const;
    // The boss turns to the tile and starts his raising.
    void Resurection(Tile* Matile);
    void DebarrasserPlateau();
    // After the boss's entrance dialogue: the toolbox's turn start under the hold it is handed.
    engine::Routine DebutDeTourApresBoss(GateHold hold);
    engine::Routine RendreMaintien(GateHold hold);

    // Where the boss fell: his object goes soon after his death.
    engine::Vector3 posBoss_;
};

}  // namespace norvane
