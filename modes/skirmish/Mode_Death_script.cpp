#include "modes/skirmish/Mode_Death_script.h"

#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "scripted/SupportBatailles.h"
#include "services/Norvane_GameServices.h"
#include "units/Unit.h"

namespace norvane {

namespace {

constexpr int kAchievementBadgeDefence = 51;
// The badges ask for a stand into the eighth turn.
constexpr int kToursBadge = 7;

}  // namespace

Mode_Death_script::Mode_Death_script() : Mode_Free_script(BattlefieldSettings::Defence()) {}

void Mode_Death_script::Start() {
    ReglagesCommuns();
    SuccesArmeeOrc();
}

void Mode_Death_script::OnGameStart() {
    // No achievement here: the start step has unlocked it.
    BatailleGeneree::OnGameStart();
}

void Mode_Death_script::onUnitDestroyed(Unit* unit) {
    SupportBatailles* s = support.get();
    if (!unit || !s) return;
    if (!termine_) RameneUnite(unit, TilesDeployRenfortsAI);
    s->MortElementaire(unit);
}

void Mode_Death_script::onFIN(int IDFaction) {
    (void)IDFaction;
    // Whoever is left standing, a Defence battle ends once, as the player's result.
    if (termine_) return;
    termine_ = true;
    StartRoutine(EventStatsBatailles());
}

engine::Routine Mode_Death_script::EventStatsBatailles() {
    co_await engine::WaitSeconds{2.0f};
    if (Parametres()) {
        const int tues = support ? support->unitesTuees : 0;
        Records(NomBase("BatailleModeDeath_"), Script_ParametresModeFree::kDefence, tues, true, true);
        Badges(Script_ParametresModeFree::kDefence, SolidPlayerPrefs::GetInt("dernierTour", 0) > kToursBadge,
               kAchievementBadgeDefence);
        SolidPlayerPrefs::Save();
    }
    // The game-over screen may lead on at once: the results come first.
    GameControl::GameOver(0);
}

}  // namespace norvane
