// A battle script whose battlefield is generated when its scene is created (the bonus battles and the
// skirmish modes): the scene's lanes and obstacle families, one reinforcement wave for the computer on a set
// player turn, the player's first unit framed at each turn start, and in the spirits' scene the fallen of
// the player's side rising for the computer.
#pragma once

#include <vector>

#include "battle/board/TileList.h"
#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "scripted/toolbox/BattlefieldGenerator.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class Tile;
class Unit;

class BatailleGeneree : public Campagne1_Bataille_vierge_script {
  public:
    // Written to "NumeroDerniereBatailleJouee".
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
    TileList TilesRenforts;
    std::vector<engine::TemplateRef> UnitesRenforts;
    // The player turn on which the reinforcements come; 0 never.
    int TourRenforts = 0;
    engine::AudioClipPtr SonResurection;
    engine::TemplateRef EspritCC;
    engine::TemplateRef EspritDeathEffect;

    // The spirits' battle.
    static constexpr const char* kSceneEsprits = "Campagne1_Bataille_105";

    void Awake() override;
    void OnGameStart() override;
    void OnDebutDuTour() override;
    void onUnitDestroyed(Unit* unit) override;
    void LancementDeLaBataille() override;

    // The generation's steps, with this battle's settings.
    void AjouteTravees();
    void DefinitionObstaclesNature(const std::vector<engine::TemplateRef>& ObstaclesNature, int minObs, int maxObs,
                                   int NbrMaxAlts);
    void DefinitionObstaclesUrbains(const std::vector<engine::TemplateRef>& ObstaclesUrbain, int minObs, int maxObs);
    void SupprimeTravees();
    engine::SceneObject* SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile, bool resize);

    // One unit of the computer's side per template, on a free reinforcement tile, 0.25 s apart; a template
    // without a free tile is skipped, and nothing comes once the battle is decided.
    engine::Routine EvenementRenforts();
    engine::Routine ResurectionEnEsprit(engine::Ref<Tile> Matile);

    const BattlefieldGenerator& Generateur() const { return generator_; }
    static bool EnSceneEsprits();

    // The scene fields of every generated battle, for a script's registration.
    template <class T>
    static void RegisterFields(engine::ComponentRegistry::Builder<T>& b) {
        auto champ = []<class F>(F BatailleGeneree::*member) { return static_cast<F T::*>(member); };
        b.Field("NumeroBataille", champ(&BatailleGeneree::NumeroBataille))
            .Field("travees", champ(&BatailleGeneree::travees))
            .Field("ObstaclesNature1", champ(&BatailleGeneree::ObstaclesNature1))
            .Field("NbrObsNature1Min", champ(&BatailleGeneree::NbrObsNature1Min))
            .Field("NbrObsNature1Max", champ(&BatailleGeneree::NbrObsNature1Max))
            .Field("NbrMaxObsNature1Alt", champ(&BatailleGeneree::NbrMaxObsNature1Alt))
            .Field("ObstaclesNature2", champ(&BatailleGeneree::ObstaclesNature2))
            .Field("NbrObsNature2Min", champ(&BatailleGeneree::NbrObsNature2Min))
            .Field("NbrObsNature2Max", champ(&BatailleGeneree::NbrObsNature2Max))
            .Field("NbrMaxObsNature2Alt", champ(&BatailleGeneree::NbrMaxObsNature2Alt))
            .Field("ObstaclesUrbains", champ(&BatailleGeneree::ObstaclesUrbains))
            .Field("NbrObsUrbainMin", champ(&BatailleGeneree::NbrObsUrbainMin))
            .Field("NbrObsUrbainMax", champ(&BatailleGeneree::NbrObsUrbainMax))
            .Field("TilesRenforts", champ(&BatailleGeneree::TilesRenforts))
            .Field("UnitesRenforts", champ(&BatailleGeneree::UnitesRenforts))
            .Field("TourRenforts", champ(&BatailleGeneree::TourRenforts))
            .Field("SonResurection", champ(&BatailleGeneree::SonResurection))
            .Field("EspritCC", champ(&BatailleGeneree::EspritCC))
            .Field("EspritDeathEffect", champ(&BatailleGeneree::EspritDeathEffect));
    }

  protected:
    explicit BatailleGeneree(BattlefieldSettings settings);

    // Before the generation: a script's own checks of its scene.
    virtual void AvantGeneration() {}
    // The first unit of the player's side, not a named hero.
    Unit* HerosDuTour() const override;

    BattlefieldGenerator generator_;
};

}  // namespace norvane
