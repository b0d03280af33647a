/*
 * Adds a generated battlefield and a few turn and death rules to the base battle script. Awake
 * rebuilds the generator, hands it the scene's lanes and obstacle families, then copies back the
 * bounds it used. Later the base script's hooks drive the rest: a turn start may launch the
 * reinforcement routine, and a death in the spirits' scene may launch a rising.
 */
#include "scripted/toolbox/BatailleGeneree.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/SceneManager.h"
#include "scripted/SupportBatailles.h"
#include "units/Unit.h"

namespace norvane {

// The generator has no toolbox yet and only carries the settings until Awake builds the working
// one from them.
BatailleGeneree::BatailleGeneree(BattlefieldSettings settings) : generator_(nullptr, std::move(settings)) {}

// The scene's name alone switches the spirit rules on, so renaming the scene turns them off.
bool BatailleGeneree::EnSceneEsprits() {
    return engine::SceneManager::ActiveSceneName() == kSceneEsprits;
}

void BatailleGeneree::Awake() {
    Campagne1_Bataille_vierge_script::Awake();
    SolidPlayerPrefs::SetInt("NumeroDerniereBatailleJouee", NumeroBataille);
    AvantGeneration();
    // The controllers before this object have set up the board and placed the scene's units, so no obstacle
    // lands under a unit.
    generator_ = BattlefieldGenerator(support.get(), generator_.settings());
    const std::vector<NatureFamily> natures = {
        {ObstaclesNature1, NbrObsNature1Min, NbrObsNature1Max, NbrMaxObsNature1Alt},
        {ObstaclesNature2, NbrObsNature2Min, NbrObsNature2Max, NbrMaxObsNature2Alt}};
    const UrbanFamily urbains{ObstaclesUrbains, NbrObsUrbainMin, NbrObsUrbainMax};
    generator_.Generate(travees, natures, &urbains);
    // Copied after Generate, so these fields show the generator's bounds rather than their initial
    // values.
    XminObs = generator_.XminObs;
    XmaxObs = generator_.XmaxObs;
    YminObs = generator_.YminObs;
    YmaxObs = generator_.YmaxObs;
}

void BatailleGeneree::AjouteTravees() {
    generator_.AjouteTravees(travees);
}

void BatailleGeneree::DefinitionObstaclesNature(const std::vector<engine::TemplateRef>& ObstaclesNature, int minObs,
                                                int maxObs, int NbrMaxAlts) {
    generator_.DefinitionObstacles(ObstaclesNature, minObs, maxObs, NbrMaxAlts);
}

void BatailleGeneree::DefinitionObstaclesUrbains(const std::vector<engine::TemplateRef>& ObstaclesUrbain, int minObs,
                                                 int maxObs) {
    generator_.DefinitionObstaclesUrbains(ObstaclesUrbain, minObs, maxObs);
}

void BatailleGeneree::SupprimeTravees() {
    generator_.SupprimeTravees(travees);
}

engine::SceneObject* BatailleGeneree::SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile, bool resize) {
    return generator_.SpawnObstacle(Obstacle, Matile, resize);
}

void BatailleGeneree::LancementDeLaBataille() {
    // Set before the base launch, so whatever that starts already finds it true.
    CameraControl::CameraOccupe = true;
    Campagne1_Bataille_vierge_script::LancementDeLaBataille();
}

void BatailleGeneree::OnGameStart() {
    if (!EnSceneEsprits() || EspritDeathEffect.empty()) return;
    // Reaches only the units present now; one that joins the side later keeps its own effect.
    for (const auto& u : FactionManager::GetAllUnitsOfFaction(0))
        if (u) u->destroyEffectObj = EspritDeathEffect;
}

void BatailleGeneree::OnDebutDuTour() {
    // The base call may leave the turn number as it was. With TourRenforts at 3, going from 2 to 3
    // starts the wave; another call that stays at 3 does not.
    const int avant = TourCourant;
    Campagne1_Bataille_vierge_script::OnDebutDuTour();
    // Beside the turn-start pause of a player's turn.
    if (TourCourant != avant && TourCourant == TourRenforts && !BatailleFinie()) StartRoutine(EvenementRenforts());
}

// Skips destroyed units still in the list; null when none is left.
Unit* BatailleGeneree::HerosDuTour() const {
    for (const auto& u : FactionManager::GetAllUnitsOfFaction(0))
        if (u && !u->IsDestroyed()) return u.get();
    return nullptr;
}

// The loop keeps its place in UnitesRenforts across the waits, so that list must not change while
// a wave runs.
engine::Routine BatailleGeneree::EvenementRenforts() {
    // Holds nothing.
    for (const engine::TemplateRef& unite : UnitesRenforts) {
        // Fetched and tested again each round, since the battle can end during a wait.
        SupportBatailles* s = support.get();
        if (!s || BatailleFinie()) co_return;
        const int index = s->ChoisirUneTile(TilesRenforts);
        // Skips the pause too, so the next template is tried at once.
        if (index < 0) continue;
        s->SpawnUnite(unite, TilesRenforts[static_cast<std::size_t>(index)].get(), 1, 180.0f);
        co_await engine::WaitSeconds{0.25f};
    }
}

void BatailleGeneree::onUnitDestroyed(Unit* unit) {
    SupportBatailles* s = support.get();
    if (!unit || !s) return;
    // The tile is handed over now, so the routine does not need the dying unit.
    if (unit->factionID == 0 && EnSceneEsprits() && !BatailleFinie()) StartRoutine(ResurectionEnEsprit(unit->tile));
    // No hero rule in a generated battle: only the elemental's.
    s->MortElementaire(unit);
}

// Not a coroutine itself: it returns the routine that LeveEsprit makes, with side 1 for the risen
// spirit.
engine::Routine BatailleGeneree::ResurectionEnEsprit(engine::Ref<Tile> Matile) {
    return LeveEsprit(std::move(Matile), 1, EspritCC, SonResurection);
}

}  // namespace norvane
