/*
 * Plays a story battle with a staged opening, a boss wave on turn 3 and an ending set off by
 * Orak's death. Sequences carry a hold through their waits and give it to a dialogue or to the
 * turn start; onFinStoryTelling then continues from the dialogue's number. A flag raised by
 * OnCibleBackTime and cleared at each turn start decides whether killing Orak earns the
 * achievement. Each path to victory here stores a position in posBoss_ before calling
 * CommencerVictoire, since the ending stages its camera and explosion around such a point.
 */
#include "scripted/battles/Campagne1_Bataille_9_script.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/TweenPath.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "scripted/toolbox/DepartPath.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

namespace {

constexpr int kAchievementOrak = 45;
constexpr int kTourBoss = 3;
constexpr int kDerniereLigneIntro = 5;
constexpr int kDerniereLigne = 9;
// The opening's camera points: the heroes' start, the orcs' side, the gate.
const engine::Vector3 kDepartHeros{11.8f, 0.0f, -20.46f};
const engine::Vector3 kCoteOrcs{23.6f, 0.0f, 13.6f};
const engine::Vector3 kPorte{-7.0f, 0.0f, 14.0f};
// Orak's entry tile and the rest of the wave, with their paths.
constexpr int kOrakX = 9, kOrakY = 16;
// Ordered by moment of spawning, not by the numbers in the names: entry 3 is "PathOrc4_8x15", used
// for the unit placed at 8, 15. The last entry is the scout's. EvenementSpawnBOSS and
// EvenementSpawnPatrouilleur pick entries by index, so a change of order must be made there too.
const char* const kCheminsVague[] = {"PathOrc1_11x16", "PathOrak_9x16", "PathOrc2_7x15", "PathOrc4_8x15",
                                     "PathOrc3_7x16", "PathOrc5_8x16", "PathPatrouilleur_18x0"};

}  // namespace

void Campagne1_Bataille_9_script::OnEnable() {
    BatailleHistoire::OnEnable();
    // The event belongs to the class and not to one unit, so it can outlive this script. OnDisable
    // must take the handler off again, or the event would go on calling a script that is no longer
    // active.
    AbilityManagerUnit::OnCibleBackTimeE.Add(this, &Campagne1_Bataille_9_script::OnCibleBackTime);
}

void Campagne1_Bataille_9_script::OnDisable() {
    BatailleHistoire::OnDisable();
    AbilityManagerUnit::OnCibleBackTimeE.Remove(this, &Campagne1_Bataille_9_script::OnCibleBackTime);
}

void Campagne1_Bataille_9_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    // The door is tested in steps, each needed by the next: the object, its animator, then the
    // "ouverture" parameter that EvenementIntro2 triggers.
    const std::pair<bool, const char*> champs[] = {
        {MaPorteAnimee != nullptr && MaPorteAnimee->GetComponent<engine::Animator>() != nullptr &&
             MaPorteAnimee->GetComponent<engine::Animator>()->HasParameter("ouverture"),
         "MaPorteAnimee (with its opening animator)"},
        {Vague1 != nullptr, "Vague1"},
        {!MonSoigneurOrc.empty(), "MonSoigneurOrc"},
        {!MonLancierOrc.empty(), "MonLancierOrc"},
        {!MonJavelinierOrc.empty(), "MonJavelinierOrc"},
        {!MonSoigneurBoss.empty(), "MonSoigneurBoss"},
        {DestinationGauche != nullptr, "DestinationGauche"},
        {DestinationCentre != nullptr, "DestinationCentre"},
        {AnimationNomBoss != nullptr, "AnimationNomBoss"},
        {MaBossMusique != nullptr, "MaBossMusique"},
        {SonFin != nullptr, "SonFin"},
        {!MonPatrouilleur.empty(), "MonPatrouilleur"},
        {TilePatrouilleur != nullptr, "TilePatrouilleur"},
        {MonShake != nullptr, "MonShake"},
        {MonBossExplo != nullptr, "MonBossExplo"},
    };
    for (const auto& [present, champ] : champs) Verifier(present, champ);
    // The six tiles written as numbers in EvenementSpawnBOSS; moving a unit of the wave means
    // changing this list and its path as well.
    if (const SupportBatailles* s = support.get())
        for (const auto& [x, y] : {std::pair{11, 16}, {kOrakX, kOrakY}, {7, 15}, {8, 15}, {7, 16}, {8, 16}})
            Verifier(s->TileAt(x, y) != nullptr, "tile " + std::to_string(x) + "x" + std::to_string(y));
    for (const char* chemin : kCheminsVague)
        Verifier(engine::TweenPath::Find(chemin) != nullptr, std::string("path ") + chemin);
}

engine::Routine Campagne1_Bataille_9_script::EvenementIntro1() {
    // No hold is handed in, so one is taken before the first wait and kept until the dialogue
    // receives it.
    GateHold hold = GateHold::Take();
    CameraControl::CameraOccupe = true;
    if (Unit* c = Cendor.get()) c->object()->SetActive(false);
    if (Unit* p = Pretresse.get()) p->object()->SetActive(false);
    co_await engine::WaitSeconds{1.0f};
    co_await engine::WaitSeconds{1.0f};
    if (MonCameraControl) MonCameraControl->MouvementCamera(kDepartHeros, 3.0f);
    co_await engine::WaitSeconds{2.0f};
    // Started and not awaited, so the heroes' arrival plays beside the camera work. Counted from
    // the beginning, the arrival comes at 4.5 seconds, the move to the orcs at 7 and the dialogue
    // at 12.
    StartRoutine(ArriveeDuTemps());
    co_await engine::WaitSeconds{3.0f};
    if (MonCameraControl) MonCameraControl->MouvementCamera(kCoteOrcs, 3.0f);
    co_await engine::WaitSeconds{5.0f};
    Dialogue(1, 0, std::move(hold));
}

engine::Routine Campagne1_Bataille_9_script::ArriveeDuTemps() {
    co_await engine::WaitSeconds{0.5f};
    if (SupportBatailles* s = support.get()) s->ArriveeDuTemps(Cendor.get(), Pretresse.get());
}

// A missing door or camera skips only its own step; the waits and the dialogue still run, so the
// hold is passed on.
engine::Routine Campagne1_Bataille_9_script::EvenementIntro2(GateHold hold) {
    co_await engine::WaitSeconds{1.0f};
    if (engine::SceneObject* porte = MaPorteAnimee.get())
        if (engine::Animator* a = porte->GetComponent<engine::Animator>()) a->SetTrigger("ouverture");
    if (MonCameraControl) MonCameraControl->MouvementCamera(kPorte, 0.5f);
    co_await engine::WaitSeconds{0.5f};
    Montrer(Vague1, true);
    co_await engine::WaitSeconds{3.0f};
    Dialogue(0, kDerniereLigneIntro, std::move(hold));
}

void Campagne1_Bataille_9_script::OnDebutDuTour() {
    // At the start of every turn, whichever side's.
    SortBackTimeUtiliseOrak = false;
    BatailleHistoire::OnDebutDuTour();
}

engine::Routine Campagne1_Bataille_9_script::EvenementDeTour(GateHold hold) {
    // The wave launches the turn start itself once it has finished, so the ordinary turn change is
    // left out on this turn.
    if (TourCourant == kTourBoss) return EvenementSpawnBOSS(std::move(hold));
    if (TourCourant == 1) StartRoutine(Objectif(2.0f, TextSlots::kObjectiveDriveOutOrcs));
    return EvenementPassagedeTour(std::move(hold));
}

Unit* Campagne1_Bataille_9_script::Vague(const engine::TemplateRef& modele, int x, int y,
                                         const engine::Ref<Tile>& cible, const char* chemin) {
    SupportBatailles* s = support.get();
    if (!s || modele.empty()) return nullptr;
    // A range one tile wide and one tile high: the unit gets this tile or does not come at all,
    // with no search for a neighbour.
    Tile* tile = s->ChoisirUneTile(x, x, y, y);
    if (!tile) return nullptr;
    Unit* u = s->SpawnUnite(modele, tile, 1, 180.0f);
    if (!u) return nullptr;
    u->TileCible = cible;
    u->object()->AddComponent<DepartPath>()->NomPath = chemin;
    return u;
}

// The turn start waits for the whole wave, about 11 seconds. The healer comes at 2 seconds, Orak
// at 2.5, the three lancers at 4, 4.5 and 5, and the javelin thrower at 5.5. A unit whose tile is
// not available is dropped and the timing stays the same.
engine::Routine Campagne1_Bataille_9_script::EvenementSpawnBOSS(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    Vague(MonSoigneurOrc, 11, 16, DestinationGauche, kCheminsVague[0]);
    co_await engine::WaitSeconds{0.5f};
    // Kept unwalkable until now, so that Orak always finds his tile.
    if (SupportBatailles* s = support.get())
        if (Tile* t = s->TileAt(kOrakX, kOrakY)) {
            // No wait lies between this and the spawn below, so nobody can step onto the tile in
            // the meantime.
            t->walkable = true;
            t->SetState(_TileState::Default);
        }
    Orak = Vague(MonSoigneurBoss, kOrakX, kOrakY, DestinationCentre, kCheminsVague[1]);
    if (Unit* orak = Orak.get()) {
        if (SupportBatailles* s = support.get(); s && MaBossMusique) s->FadeTo(MaBossMusique);
        if (MonCameraControl && orak->tile) MonCameraControl->MouvementCamera(orak->tile.get(), 1.0f);
        if (UnitAnimation* a = orak->unitAnim.get()) a->AnimationSpecial("Intro");
    } else {
        // Read by onFIN, which otherwise refuses to end the battle when the computer's side is
        // wiped out.
        vagueSansOrak_ = true;
        engine::Log::Error("Scene '" + engine::SceneManager::ActiveSceneName() +
                           "': Orak could not be spawned; the wave goes on without him, and clearing the board wins");
    }
    co_await engine::WaitSeconds{1.0f};
    co_await engine::WaitSeconds{0.5f};
    Vague(MonLancierOrc, 7, 15, DestinationCentre, kCheminsVague[2]);
    co_await engine::WaitSeconds{0.5f};
    Vague(MonLancierOrc, 8, 15, DestinationCentre, kCheminsVague[3]);
    co_await engine::WaitSeconds{0.5f};
    Vague(MonLancierOrc, 7, 16, DestinationCentre, kCheminsVague[4]);
    co_await engine::WaitSeconds{0.5f};
    Vague(MonJavelinierOrc, 8, 16, DestinationCentre, kCheminsVague[5]);
    // Tested again because three seconds of waits have passed since he appeared.
    if (Orak) Montrer(AnimationNomBoss, true);
    co_await engine::WaitSeconds{3.5f};
    co_await engine::WaitSeconds{1.0f};
    co_await engine::WaitSeconds{1.0f};
    // Line 6 beside the turn start: the dialogue gets a hold of its own.
    SequenceAvecMaintien([this](GateHold h) { return LigneApresVague(std::move(h)); });
    // Last, since the hold is gone from here on; everything above needed it to keep the turn from
    // opening.
    LancerDebutDeTour(std::move(hold));
}

engine::Routine Campagne1_Bataille_9_script::LigneApresVague(GateHold hold) {
    Dialogue(1, 6, std::move(hold));
    co_return;
}

engine::Routine Campagne1_Bataille_9_script::EvenementSpawnPatrouilleur(GateHold hold) {
    // Without support or tile the scout is left out, but his lines are still played and the hold
    // still moves on.
    if (SupportBatailles* s = support.get(); s && TilePatrouilleur) {
        s->allumeTile(TilePatrouilleur.get());
        if (Unit* u = s->SpawnUnite(MonPatrouilleur, TilePatrouilleur.get(), 0, 0.0f))
            u->object()->AddComponent<DepartPath>()->NomPath = kCheminsVague[6];
    }
    co_await engine::WaitSeconds{1.0f};
    Dialogue(1, 9, std::move(hold));
}

void Campagne1_Bataille_9_script::onFinStoryTelling(int Ref) {
    if (Ref == 1) {
        SequenceAvecMaintien([this](GateHold hold) { return EvenementIntro2(std::move(hold)); });
    } else if (Ref == 7) {
        SequenceAvecMaintien([this](GateHold hold) { return EvenementSpawnPatrouilleur(std::move(hold)); });
    } else if (Ref == 10) {
        // The departure comes from the ending, never from the scout's lines.
        StartRoutine(Objectif(0.0f, TextSlots::kObjectiveEliminateOrak));
        if (MonCameraControl && Cendor) MonCameraControl->MouvementCamera(Cendor->transform().position(), 0.5f);
    }
}

void Campagne1_Bataille_9_script::OnCibleBackTime(Unit* unit) {
    // The event reports whichever unit was targeted, so others must be filtered out before the
    // flag is raised.
    if (!unit || unit->prefabID != TemplateIds::kOrak) return;
    engine::Log::Info("Sort de retour dans le temps utilisé ce tour sur Orak !");
    SortBackTimeUtiliseOrak = true;
}

void Campagne1_Bataille_9_script::onUnitDestroyed(Unit* unit) {
    BatailleHistoire::onUnitDestroyed(unit);
    if (!unit || unit->prefabID != TemplateIds::kOrak) return;
    if (!SortBackTimeUtiliseOrak) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementOrak);
    // Taken while the unit can still be asked for its place, and before the victory starts.
    posBoss_ = unit->transform().position();
    CommencerVictoire();
}

void Campagne1_Bataille_9_script::onFIN(int IDFaction) {
    if (IDFaction == 1) {
        BatailleHistoire::onFIN(IDFaction);
        return;
    }
    // Wiping out the computer's side neither wins nor stops the battle, but for a wave that came without
    // Orak: with nobody left to kill, the battle would never end.
    if (vagueSansOrak_ && Cendor) {
        posBoss_ = Cendor->transform().position();
        CommencerVictoire();
    }
}

// The position arrives by value and lives in the routine, so the four-second wait does not depend
// on a unit that has already been destroyed.
engine::Routine Campagne1_Bataille_9_script::EvenementFIN(engine::Vector3 posBoss, GateHold hold) {
    if (MonCameraControl) MonCameraControl->MouvementCamera(posBoss, 0.5f);
    MusiqueDeFin(support.get(), SonFin);
    ExplosionDuBoss(MonShake, MonBossExplo, posBoss);
    co_await engine::WaitSeconds{4.0f};
    // No victory lines: the departure follows at once and holds the gate to the end.
    BatailleHistoire::onFinStoryTelling(kDerniereLigne + 1);
    (void)hold;
}

// Key 1 brings the wave at whatever turn it is; key 2 wins at once, staging the ending around
// Cendor, and does nothing without him.
void Campagne1_Bataille_9_script::EvenementDeveloppeur(int touche) {
    if (touche == 1) SequenceAvecMaintien([this](GateHold hold) { return EvenementSpawnBOSS(std::move(hold)); });
    if (touche == 2 && Cendor) {
        posBoss_ = Cendor->transform().position();
        CommencerVictoire();
    }
}

}  // namespace norvane
