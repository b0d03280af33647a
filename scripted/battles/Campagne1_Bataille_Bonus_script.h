// The one script of the thirteen bonus battles: a battlefield generated when the scene is created, one
// reinforcement wave for the computer on a set player turn, the fallen of battle 105 returning as spirits
// for the computer, and three best records kept after a victory. No dialogue, banner or hero rule: the
// battle ends when a side has lost its last unit.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "scripted/toolbox/BattlefieldGenerator.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"

namespace norvane {

class Tile;

class Campagne1_Bataille_Bonus_script : public Campagne1_Bataille_vierge_script {
  public:
    // Written to "NumeroDerniereBatailleJouee": 100 + the story battle it follows.
    int NumeroBataille = 0;
    int XminObs = 0;
    int XmaxObs = 0;
    int YminObs = 3;
    int YmaxObs = 0;
    // One entry per lane; the scene sets how many, the generation draws their columns.
    std::vector<int> travees;
    std::vector<engine::TemplateRef> ObstaclesNature1;
    int NbrObsNature1Min = 0;
    int NbrObsNature1Max = 0;
    int NbrMaxObsNature1Alt = 0;
    std::vector<engine::TemplateRef> ObstaclesNature2;
    int NbrObsNature2Min = 0;
    int NbrObsNature2Max = 0;
    int NbrMaxObsNature2Alt = 0;
    std::vector<engine::TemplateRef> ObstaclesUrbains;
    int NbrObsUrbainMin = 0;
    int NbrObsUrbainMax = 0;
    std::vector<engine::Ref<Tile>> TilesRenforts;
    std::vector<engine::TemplateRef> UnitesRenforts;
    // The player turn on which the reinforcements come; 0 never.
    int TourRenforts = 0;
    engine::AudioClipPtr SonResurection;
    engine::TemplateRef EspritCC;
    engine::TemplateRef EspritDeathEffect;

    Campagne1_Bataille_Bonus_script();

    void Awake() override;
    void OnGameStart() override;
    void OnDebutDuTour() override;
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void LancementDeLaBataille() override;

    // The generation's steps, with this battle's settings.
    void AjouteTravees();
    void DefinitionObstaclesNature(const std::vector<engine::TemplateRef>& ObstaclesNature, int minObs,
                                   int maxObs, int NbrMaxAlts);
    void DefinitionObstaclesUrbains(const std::vector<engine::TemplateRef>& ObstaclesUrbain, int minObs,
                                    int maxObs);
    void SupprimeTravees();
    engine::SceneObject* SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile, int resize);

    engine::Routine EvenementRenforts();
    engine::Routine ResurectionEnEsprit(engine::Ref<Tile> Matile);
    engine::Routine EventStatsBatailles();

    // The spirits' battle.
    static constexpr const char* kSceneEsprits = "Campagne1_Bataille_105";

  protected:
    // The first unit of the player's side, not a named hero.
    Unit* HerosDuTour() const override;
    void TouchesDeveloppeur() override;

  private:
    // One error line for each scene field the battle needs and lacks.
    void VerifieChamps() const;
    void EcrireRecords() const;

    BattlefieldGenerator generator_;
    bool victoire_ = false;
};

}  // namespace norvane
