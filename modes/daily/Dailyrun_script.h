// The daily challenge's battle on "Vyrn_HexGrid", beside the toolbox and the season board: the record's
// battlefield (the same for every player of a challenge), its turn limit, timer, night, war machine,
// emeralds, flag and objective, reinforcements, respawns and rising spirits, a running score, and the
// result of a victory.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/board/TileList.h"
#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "scripted/toolbox/BattlefieldGenerator.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"

namespace norvane {

class Dailyrun_GameOver;
class Machines_De_Guerre;
class Tile;
class UICompteurTour;
class Unit;

class Dailyrun_script : public Campagne1_Bataille_vierge_script {
  public:
    int NumeroBataille = 0;
    int couronne_recupuree = 0;
    int XminObs = 0;
    int XmaxObs = 0;
    int YminObs = 3;
    int YmaxObs = 0;
    int Dailyrun_Point_Kills = 0;
    int Dailyrun_Point_Emeraudes = 0;
    int Dailyrun_total_emeraudes_dispo = 0;
    int MaxPrestige = 300;
    engine::Ref<engine::Text> Text_Dailyrun_Point;
    engine::Ref<Dailyrun_GameOver> MonDailyrun_GameOver;
    std::vector<int> travees;
    std::vector<engine::TemplateRef> Obstacles;
    int Nbr_GrosObs_Max = 0;
    int Nbr_GrosObs_Min = 0;
    int Nbr_PetitObs = 0;
    TileList TilesRenforts;
    std::vector<engine::TemplateRef> UnitesRenforts;
    int TourRenforts = 0;
    engine::Ref<Machines_De_Guerre> MaMachines_De_Guerre;
    TileList Tiles_Points_1;
    TileList Tiles_Points_3;
    TileList Tiles_Points_10;
    engine::TemplateRef Object_Points_1;
    engine::TemplateRef Object_Points_3;
    engine::TemplateRef Object_Points_10;
    engine::Ref<Tile> Tile_a_prendre;
    engine::TemplateRef Object_Drapeau;
    TileList TilesDeployAI;
    engine::Ref<engine::SceneObject> meteo;
    engine::Ref<UICompteurTour> MonUICompteurTour;
    engine::Ref<Unit> Unite_a_tuer;
    engine::Ref<Unit> Unite_a_defendre;
    engine::AudioClipPtr SonEmmeraude;
    engine::Ref<engine::SceneObject> Fenetre_Annonce;
    engine::Ref<engine::Text> Text_Annonce;
    engine::Ref<engine::SceneObject> Icon_Jour;
    engine::Ref<engine::SceneObject> Icon_Nuit;
    engine::AudioClipPtr SonResurection;
    engine::TemplateRef EspritCC;
    engine::TemplateRef EspritDeathEffect;

    Dailyrun_script();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGameStart() override;
    void OnDebutDuTour() override;
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onUnitFinDeMVT(Unit* unit) override;
    void onUnitFinDeTELEPORTATION(Unit* unit) override;
    void OnSpawnNewUnit(Unit* unit);
    void onUnitTileMVT(Unit* unit, Tile* Matile);
    void LancementDeLaBataille() override;
    engine::Routine EvenementPassagedeTour(GateHold hold) override;

    // The generator's steps, with the daily settings.
    void AjouteTravees();
    void DefinitionObstacles(const std::vector<engine::TemplateRef>& family, int minObs, int maxObs, int NbrMaxAlts);
    void SupprimeTravees();
    engine::SceneObject* SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile, bool resize);

    engine::Routine EvenementRenforts();
    engine::Routine ResurectionEnEsprit(engine::Ref<Tile> Matile, int MaFaction);
    void New_Dailyrun_Points_Object(int points, Tile* MaTile);
    void Add_Dailyrun_Points(int montant, int TypePrestige, Tile* Matile);
    void CloseAnnonceObjectif();
    engine::Routine ResultatsDefi();

    // The battle's end has been decided.
    bool Termine() const { return termine_; }
    // The battlefield's figure, logged at the end of the start step's seeded stretch.
    std::uint64_t Digest() const { return digest_; }

    // Scene lanes stay clear of the lane band: columns 8 to width - 9, rows 2 to length - 4.
    static constexpr int kLargeurMin = 18;

  protected:
    Unit* HerosDuTour() const override;
    void TouchesDeveloppeur() override;
    bool BatailleFinie() const override;

  private:
    // A record key, brought into its range with one warning.
    int Champ(const std::string& key, int lo, int hi = INT32_MAX);
    std::string Joueur() const;
    void ZoneDeploiement();
    void PlaceEmeraudes();
    std::uint64_t CalculeDigest() const;
    void ResultatsTextes();

    BattlefieldGenerator generator_;
    std::vector<Tile*> zone_;
    std::set<std::string> avertis_;
    std::uint64_t digest_ = 0;
    int objectif_ = 0;
    bool termine_ = false;
};

}  // namespace norvane
