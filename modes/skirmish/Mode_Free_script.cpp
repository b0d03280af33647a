/*
 * Runs a skirmish battle from its settings to its results. The start step applies the settings,
 * takes a Classic series' length out of the store and marks the computer's deployment tiles. The
 * first accepted onFIN raises termine_ and puts that length back; a defeat then clears it and ends
 * the game at once. A victory starts two routines with the same delay, one for records, badges and
 * the series, the other for the game over.
 */
#include "modes/skirmish/Mode_Free_script.h"

#include <string>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "modes/StatsModes.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"
#include "services/Norvane_GameServices.h"
#include "units/Machines_De_Guerre.h"
#include "units/Unit.h"

namespace norvane {

namespace {

constexpr int kAchievementOrcs = 50;
constexpr int kAchievementBadgeClassic = 52;
constexpr int kAchievementHumains = 53;
constexpr int kRaceOrc = 2;
constexpr int kEnnemiHumain = 1;
constexpr int kBudgetMax = 3;
constexpr int kDerniereBatailleSerie = 3;
constexpr int kEcartZone = 1;
constexpr float kDelaiFin = 2.0f;

bool Vivante(const engine::Ref<Unit>& u) {
    return u && !u->IsDestroyed();
}

}  // namespace

Mode_Free_script::Mode_Free_script() : Mode_Free_script(BattlefieldSettings::Classic()) {}

Mode_Free_script::Mode_Free_script(BattlefieldSettings settings) : BatailleGeneree(std::move(settings)) {}

Script_ParametresModeFree* Mode_Free_script::Parametres() const {
    return MonScript_ParametresModeFree.get();
}

// Fills the reference that Parametres() returns, so it comes first in the start step. The weather
// is drawn before the settings check and so applies without settings; fog and war machine need
// them.
void Mode_Free_script::ReglagesCommuns() {
    MonScript_ParametresModeFree = Script_ParametresModeFree::Find();
    const bool pluie = engine::Random::Range(0, 2) == 0;
    if (engine::SceneObject* o = meteo.get()) o->SetActive(pluie);
    Script_ParametresModeFree* p = Parametres();
    if (!p) return;
    if (p->visibilite == 2) GameControl::Brouillard(true);
    if (Machines_De_Guerre* m = MaMachines_De_Guerre.get()) {
        m->TypeMachine = p->TypeMachineDeGuerre;
        m->OnRefreshToolTip();
        m->OnRefreshButtons();
    }
}

void Mode_Free_script::Start() {
    ReglagesCommuns();
    if (Script_ParametresModeFree* p = Parametres(); p && p->mode == Script_ParametresModeFree::kClassic) {
        // A battle left before its end so leaves no open series.
        Securite = SolidPlayerPrefs::GetInt(Script_ParametresModeFree::kCleNbr, 0);
        // Securite has to be read before this write, which wipes the stored length until onFIN
        // restores it.
        SolidPlayerPrefs::SetInt(Script_ParametresModeFree::kCleNbr, 0);
        p->nbr = 0;
    }
    zone_ = generator_.ZoneDeploiementAI(TilesDeployAI, kEcartZone);
}

void Mode_Free_script::SuccesArmeeOrc() const {
    if (const Script_ParametresModeFree* p = Parametres(); p && p->race == kRaceOrc)
        Norvane_GameServices::Unlock_Simple_Achievement(kAchievementOrcs);
}

void Mode_Free_script::OnGameStart() {
    BatailleGeneree::OnGameStart();
    SuccesArmeeOrc();
}

bool Mode_Free_script::TourDuJoueur() const {
    // Faction 0 is the player's whoever plays it.
    return FactionManager::GetSelectedFactionID() == 0;
}

// The hold leaves by exactly one path: completed here when the turn has no hero, otherwise moved
// into LancerDebutDeTour and no longer usable here.
engine::Routine Mode_Free_script::EvenementPassagedeTour(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    if (!HerosDuTour()) {
        // The wipe has ended the battle already; only the hold is given back.
        CameraControl::CameraOccupe = false;
        hold.Complete(0);
        co_return;
    }
    LancerDebutDeTour(std::move(hold));
}

bool Mode_Free_script::BatailleFinie() const {
    return termine_ || BatailleGeneree::BatailleFinie();
}

// 0 is the player's victory and 1 the defeat. Another value returns with termine_ still down, so a
// later valid call can end the battle.
void Mode_Free_script::onFIN(int IDFaction) {
    // The battle ends once: a later wipe or limit changes nothing.
    if (termine_ || (IDFaction != 0 && IDFaction != 1)) return;
    termine_ = true;
    Script_ParametresModeFree* p = Parametres();
    const bool serie = p && p->mode == Script_ParametresModeFree::kClassic;
    if (serie) {
        // Restored before the victory routines start, because EventStatsBatailles reads p->nbr to
        // decide whether the series goes on.
        SolidPlayerPrefs::SetInt(Script_ParametresModeFree::kCleNbr, Securite);
        p->nbr = Securite;
    }
    if (IDFaction == 1) {
        if (serie) {
            SolidPlayerPrefs::SetInt(Script_ParametresModeFree::kCleNbr, 0);
            p->nbr = 0;
        }
        GameControl::GameOver(1);
        return;
    }
    if (p && p->ennemi == kEnnemiHumain) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementHumains);
    // Started first, so the results are written before the game over that follows them.
    StartRoutine(EventStatsBatailles());
    StartRoutine(TempoFin());
}

// Waits exactly as long as EventStatsBatailles; a shorter wait here would bring the game over
// before the results are written.
engine::Routine Mode_Free_script::TempoFin() {
    co_await engine::WaitSeconds{kDelaiFin};
    GameControl::GameOver(0);
}

// Callers check Parametres() first, since p is used directly. Difficulty 1, level 4 and budget 3
// give the ending "343", the difficulty being shifted from -1..1 to 1..3.
std::string Mode_Free_script::NomBase(const char* prefixe) const {
    const Script_ParametresModeFree* p = Parametres();
    return std::string(prefixe) + std::to_string(p->difficulte + 2) + std::to_string(p->niveau) +
           std::to_string(p->budget);
}

// The Higher flags say which way a record improves: Classic passes its losses with both false, so
// fewer losses and fewer turns are better.
void Mode_Free_script::Records(const std::string& base, int mode, int stat1, bool stat1Higher, bool toursHigher) {
    const Script_ParametresModeFree* p = Parametres();
    const int tues = support ? support->unitesTuees : 0;
    const int perdues = support ? support->unitesPerdues : 0;
    const int tours = SolidPlayerPrefs::GetInt("dernierTour", 0);
    SolidPlayerPrefs::SetString("MaLastBatailleMode", base);
    StatsModes::Enregistre(base + "_unitesTuees", tues, true);
    StatsModes::Enregistre(base + "_unitesPerdues", perdues, false);
    StatsModes::Enregistre(base + "_tours", tours, toursHigher);
    // The mode records name the difficulty by its index, as the base name does.
    const int d = p->difficulte + 2;
    StatsModes::Enregistre(StatsModes::Cle(mode, p->budget, d, 1), stat1, stat1Higher);
    StatsModes::Enregistre(StatsModes::Cle(mode, p->budget, d, 2), tours, toursHigher);
}

// `merite` carries the mode's own condition; budget, difficulty and a badge not yet held are
// tested here. Needs a settings object.
void Mode_Free_script::Badges(int mode, bool merite, int succes) {
    Script_ParametresModeFree* p = Parametres();
    for (int rang = 1; rang <= 3; ++rang) {
        // Rank 1 is won at the hardest difficulty (1), rank 3 at the easiest (-1).
        const bool gagne = merite && p->budget == kBudgetMax && p->difficulte == 2 - rang &&
                           SolidPlayerPrefs::GetInt(Script_ParametresModeFree::CleBadge(mode, rang), 0) != 1;
        if (!gagne) continue;
        // A win at difficulty 0 matches rank 2: ranks 2 and 3 are written and BadgeDebloque
        // becomes 2.
        for (int k = rang; k <= 3; ++k) SolidPlayerPrefs::SetInt(Script_ParametresModeFree::CleBadge(mode, k), 1);
        p->BadgeDebloque = rang;
        if (rang == 1) Norvane_GameServices::Unlock_Simple_Achievement(succes);
    }
}

engine::Routine Mode_Free_script::EventStatsBatailles() {
    co_await engine::WaitSeconds{kDelaiFin};
    Script_ParametresModeFree* p = Parametres();
    if (!p) co_return;
    const int perdues = support ? support->unitesPerdues : 0;
    Records(NomBase("BatailleModeFree_"), Script_ParametresModeFree::kClassic, perdues, false, false);
    // Has to come before SerieSuivante, which changes p->numero: the badge asks that the battle
    // just won be number 3.
    Badges(Script_ParametresModeFree::kClassic, p->numero == kDerniereBatailleSerie, kAchievementBadgeClassic);
    if (p->mode == Script_ParametresModeFree::kClassic && p->nbr > 1) SerieSuivante();
    SolidPlayerPrefs::Save();
}

void Mode_Free_script::SerieSuivante() {
    Script_ParametresModeFree* p = Parametres();
    // A war machine is not carried into the next battle.
    p->TypeMachineDeGuerre = -1;
    // p->numero is still the battle just won. With nbr 3, battles 1 and 2 test 3 < 2 and 3 < 3 and
    // keep the survivors; battle 3 tests 3 < 4 and stores a count of 0.
    if (p->nbr < p->numero + 1) {
        SolidPlayerPrefs::SetInt("BattleMode_Nbr_Unite", 0);
    } else {
        int i = 0;
        // i advances only for a living unit, so the keys have no gaps: with the second of three
        // units dead, indexes 0 and 1 are written and the count is 2.
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(0))
            if (Vivante(u)) SolidPlayerPrefs::SetInt("BattleMode_RefUnite_" + std::to_string(i++), u->prefabID);
        SolidPlayerPrefs::SetInt("BattleMode_Nbr_Unite", i);
    }
    const int numero = SolidPlayerPrefs::GetInt(Script_ParametresModeFree::kCleNumero, 0) + 1;
    SolidPlayerPrefs::SetInt(Script_ParametresModeFree::kCleNumero, numero);
    p->numero = numero;
}

}  // namespace norvane
