#include "scripted/battles/Campagne1_Bataille_Bonus_script.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/Initialisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "scripted/SupportBatailles.h"
#include "units/Unit.h"

namespace norvane {

namespace {

bool EnEsprits() {
    return engine::SceneManager::ActiveSceneName() == Campagne1_Bataille_Bonus_script::kSceneEsprits;
}

void ManqueChamp(const std::string& field) {
    engine::Log::Error("Scene '" + engine::SceneManager::ActiveSceneName() + "': Campagne1_Bataille_Bonus_script." +
                       field + " is not set; the steps that need it are skipped");
}

void VerifieListe(const std::vector<engine::TemplateRef>& list, const std::string& field, bool decorationOptional) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].empty() && !(decorationOptional && i == 1)) ManqueChamp(field + "[" + std::to_string(i) + "]");
}

}  // namespace

Campagne1_Bataille_Bonus_script::Campagne1_Bataille_Bonus_script()
    : generator_(nullptr, BattlefieldSettings::Bonus()) {}

void Campagne1_Bataille_Bonus_script::Awake() {
    Campagne1_Bataille_vierge_script::Awake();
    SolidPlayerPrefs::SetInt("NumeroDerniereBatailleJouee", NumeroBataille);
    VerifieChamps();
    // The controllers before this object have set up the board and placed both armies, so no obstacle
    // lands under a unit.
    generator_ = BattlefieldGenerator(support.get(), BattlefieldSettings::Bonus());
    const std::vector<NatureFamily> natures = {
        {ObstaclesNature1, NbrObsNature1Min, NbrObsNature1Max, NbrMaxObsNature1Alt},
        {ObstaclesNature2, NbrObsNature2Min, NbrObsNature2Max, NbrMaxObsNature2Alt}};
    const UrbanFamily urbains{ObstaclesUrbains, NbrObsUrbainMin, NbrObsUrbainMax};
    generator_.Generate(travees, natures, &urbains);
    XminObs = generator_.XminObs;
    XmaxObs = generator_.XmaxObs;
    YminObs = generator_.YminObs;
    YmaxObs = generator_.YmaxObs;
}

void Campagne1_Bataille_Bonus_script::VerifieChamps() const {
    VerifieListe(ObstaclesNature1, "ObstaclesNature1", true);
    VerifieListe(ObstaclesNature2, "ObstaclesNature2", true);
    VerifieListe(ObstaclesUrbains, "ObstaclesUrbains", false);
    VerifieListe(UnitesRenforts, "UnitesRenforts", false);
    for (std::size_t i = 0; i < TilesRenforts.size(); ++i)
        if (!TilesRenforts[i]) ManqueChamp("TilesRenforts[" + std::to_string(i) + "]");
    if (!EnEsprits()) return;
    if (EspritCC.empty()) ManqueChamp("EspritCC");
    if (!SonResurection) ManqueChamp("SonResurection");
    if (EspritDeathEffect.empty()) ManqueChamp("EspritDeathEffect");
}

void Campagne1_Bataille_Bonus_script::AjouteTravees() {
    generator_.AjouteTravees(travees);
}

void Campagne1_Bataille_Bonus_script::DefinitionObstaclesNature(const std::vector<engine::TemplateRef>& ObstaclesNature,
                                                                int minObs, int maxObs, int NbrMaxAlts) {
    generator_.DefinitionObstacles(ObstaclesNature, minObs, maxObs, NbrMaxAlts);
}

void Campagne1_Bataille_Bonus_script::DefinitionObstaclesUrbains(const std::vector<engine::TemplateRef>& ObstaclesUrbain,
                                                                 int minObs, int maxObs) {
    generator_.DefinitionObstaclesUrbains(ObstaclesUrbain, minObs, maxObs);
}

void Campagne1_Bataille_Bonus_script::SupprimeTravees() {
    generator_.SupprimeTravees(travees);
}

engine::SceneObject* Campagne1_Bataille_Bonus_script::SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile,
                                                                    int resize) {
    return generator_.SpawnObstacle(Obstacle, Matile, resize == 1);
}

void Campagne1_Bataille_Bonus_script::LancementDeLaBataille() {
    CameraControl::CameraOccupe = true;
    Campagne1_Bataille_vierge_script::LancementDeLaBataille();
}

void Campagne1_Bataille_Bonus_script::OnGameStart() {
    if (!EnEsprits() || EspritDeathEffect.empty()) return;
    for (const auto& u : FactionManager::GetAllUnitsOfFaction(0))
        if (u) u->destroyEffectObj = EspritDeathEffect;
}

void Campagne1_Bataille_Bonus_script::OnDebutDuTour() {
    const int avant = TourCourant;
    Campagne1_Bataille_vierge_script::OnDebutDuTour();
    // Beside the turn-start pause of a player's turn.
    if (TourCourant != avant && TourCourant == TourRenforts) StartRoutine(EvenementRenforts());
}

Unit* Campagne1_Bataille_Bonus_script::HerosDuTour() const {
    const auto& units = FactionManager::GetAllUnitsOfFaction(0);
    return units.empty() ? nullptr : units.front().get();
}

engine::Routine Campagne1_Bataille_Bonus_script::EvenementRenforts() {
    // Holds nothing.
    for (const engine::TemplateRef& unite : UnitesRenforts) {
        SupportBatailles* s = support.get();
        if (!s) co_return;
        const int index = s->ChoisirUneTile(TilesRenforts);
        if (index < 0) continue;
        s->SpawnUnite(unite, TilesRenforts[static_cast<std::size_t>(index)].get(), 1, 180.0f);
        co_await engine::WaitSeconds{0.25f};
    }
}

void Campagne1_Bataille_Bonus_script::onUnitDestroyed(Unit* unit) {
    SupportBatailles* s = support.get();
    if (!unit || !s) return;
    if (!unit->isAIUnit && EnEsprits()) StartRoutine(ResurectionEnEsprit(unit->tile));
    // No hero rule in a bonus battle: only the elemental's.
    s->MortElementaire(unit);
}

engine::Routine Campagne1_Bataille_Bonus_script::ResurectionEnEsprit(engine::Ref<Tile> Matile) {
    return LeveEsprit(std::move(Matile), 1, EspritCC, SonResurection);
}

void Campagne1_Bataille_Bonus_script::onFIN(int IDFaction) {
    engine::Log::Info("IDFaction " + std::to_string(IDFaction));
    if (IDFaction != 0) {
        GameControl::GameOver(IDFaction);
        return;
    }
    if (victoire_ || GameControl::GetGamePhase() == _GamePhase::Over) return;
    victoire_ = true;
    StartRoutine(EventStatsBatailles());
}

engine::Routine Campagne1_Bataille_Bonus_script::EventStatsBatailles() {
    co_await engine::WaitSeconds{2.0f};
    EcrireRecords();
    GameControl::GameOver(0);
}

void Campagne1_Bataille_Bonus_script::EcrireRecords() const {
    const SupportBatailles* s = support.get();
    if (!s) return;
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (SolidPlayerPrefs::GetInt(scene + "_unitesTuees", 0) < s->unitesTuees)
        SolidPlayerPrefs::SetInt(scene + "_unitesTuees", s->unitesTuees);
    if (s->unitesPerdues < SolidPlayerPrefs::GetInt(scene + "_unitesPerdues", kRecordPerduesInitial))
        SolidPlayerPrefs::SetInt(scene + "_unitesPerdues", s->unitesPerdues);
    const int tour = SolidPlayerPrefs::GetInt("dernierTour", 0);
    if (tour < SolidPlayerPrefs::GetInt(scene + "_tours", kRecordToursInitial)) SolidPlayerPrefs::SetInt(scene + "_tours", tour);
}

void Campagne1_Bataille_Bonus_script::TouchesDeveloppeur() {
    if (GameControl::GetGamePhase() == _GamePhase::Over) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::F12)) GameControl::GameOver(0);
}

}  // namespace norvane
