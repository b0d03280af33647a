/*
 * Checks the scene's fields before the battlefield is generated, then decides how the battle ends.
 * A result for a faction other than 0 goes straight to GameOver. A victory of faction 0 is latched
 * in victoire_, waits two seconds, writes the records and only then calls GameOver(0). The record
 * keys begin with the active scene's name, so battles in different scenes keep separate bests
 * while using the same script.
 */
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

void ManqueChamp(const std::string& field) {
    engine::Log::Error("Scene '" + engine::SceneManager::ActiveSceneName() + "': Campagne1_Bataille_Bonus_script." +
                       field + " is not set; the steps that need it are skipped");
}

// Logs one line per empty entry, naming its index. With decorationOptional, index 1 may stay empty
// without a line; index 0 and those from 2 on are still reported.
void VerifieListe(const std::vector<engine::TemplateRef>& list, const std::string& field, bool decorationOptional) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].empty() && !(decorationOptional && i == 1)) ManqueChamp(field + "[" + std::to_string(i) + "]");
}

}  // namespace

Campagne1_Bataille_Bonus_script::Campagne1_Bataille_Bonus_script() : BatailleGeneree(BattlefieldSettings::Bonus()) {}

void Campagne1_Bataille_Bonus_script::VerifieChamps() const {
    VerifieListe(ObstaclesNature1, "ObstaclesNature1", true);
    VerifieListe(ObstaclesNature2, "ObstaclesNature2", true);
    VerifieListe(ObstaclesUrbains, "ObstaclesUrbains", false);
    VerifieListe(UnitesRenforts, "UnitesRenforts", false);
    for (std::size_t i = 0; i < TilesRenforts.size(); ++i)
        if (!TilesRenforts[i]) ManqueChamp("TilesRenforts[" + std::to_string(i) + "]");
    // The three fields below are needed only where spirits return, so other scenes stop here and
    // get no error for them.
    if (!EnSceneEsprits()) return;
    if (EspritCC.empty()) ManqueChamp("EspritCC");
    if (!SonResurection) ManqueChamp("SonResurection");
    if (EspritDeathEffect.empty()) ManqueChamp("EspritDeathEffect");
}

engine::SceneObject* Campagne1_Bataille_Bonus_script::SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile,
                                                                    int resize) {
    // Only a resize of exactly 1 becomes true; 0, 2 or a negative number all mean no resizing.
    return BatailleGeneree::SpawnObstacle(Obstacle, Matile, resize == 1);
}

void Campagne1_Bataille_Bonus_script::onFIN(int IDFaction) {
    engine::Log::Info("IDFaction " + std::to_string(IDFaction));
    if (IDFaction != 0) {
        GameControl::GameOver(IDFaction);
        return;
    }
    // A further call for faction 0 during the two-second wait must not start a second
    // EventStatsBatailles, and a battle already over keeps its result.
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
    // More is better here: an unset record reads as 0, so a victory without a kill writes nothing.
    if (SolidPlayerPrefs::GetInt(scene + "_unitesTuees", 0) < s->unitesTuees)
        SolidPlayerPrefs::SetInt(scene + "_unitesTuees", s->unitesTuees);
    // Fewer is better for losses and turns, so an unset record reads as a starting constant to be
    // beaten; an equal result writes nothing.
    if (s->unitesPerdues < SolidPlayerPrefs::GetInt(scene + "_unitesPerdues", kRecordPerduesInitial))
        SolidPlayerPrefs::SetInt(scene + "_unitesPerdues", s->unitesPerdues);
    // The turn count comes from a key without the scene's name, unlike the records, so it must
    // already hold this battle's value.
    const int tour = SolidPlayerPrefs::GetInt("dernierTour", 0);
    if (tour < SolidPlayerPrefs::GetInt(scene + "_tours", kRecordToursInitial)) SolidPlayerPrefs::SetInt(scene + "_tours", tour);
}

void Campagne1_Bataille_Bonus_script::TouchesDeveloppeur() {
    if (GameControl::GetGamePhase() == _GamePhase::Over) return;
    // Ends the battle directly, without onFIN's wait and records.
    if (engine::Input::GetKeyDown(engine::KeyCode::F12)) GameControl::GameOver(0);
}

}  // namespace norvane
