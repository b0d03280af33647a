/*
 * Drives a raid through one counter, Step, which goes from 1 to 3. Ends of moves and teleports
 * come in through Etape, which compares the unit's tile with the step tiles; LancerEtape lets
 * through only the step that is due. Its sequence advances Step, lights a fire, moves the marker
 * and calls Viser, which reads Step and so must come after the change. The sequence's hold passes
 * on to its dialogue, whose end shows the next objective.
 */
#include "scripted/battles/Campagne1_Bataille_10_script.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

namespace {

constexpr int kAchievementElementaire = 46;
// The opening's camera stands back from the hero's tile.
const engine::Vector3 kRecul{0.0f, 0.0f, -5.0f};

}  // namespace

void Campagne1_Bataille_10_script::OnEnable() {
    BatailleHistoire::OnEnable();
    AbilityManagerUnit::OnSpawnNewUnitE.Add(this, &Campagne1_Bataille_10_script::OnSpawnNewUnit);
}

void Campagne1_Bataille_10_script::OnDisable() {
    BatailleHistoire::OnDisable();
    AbilityManagerUnit::OnSpawnNewUnitE.Remove(this, &Campagne1_Bataille_10_script::OnSpawnNewUnit);
}

void Campagne1_Bataille_10_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    // The && chain stops at the first missing part, so the animator is asked for its parameter
    // only when boat and animator both exist; one message covers all three.
    const std::pair<bool, const char*> champs[] = {
        {TileStep1 != nullptr, "TileStep1"},
        {TileStep2 != nullptr, "TileStep2"},
        {TileStep3 != nullptr, "TileStep3"},
        {FeuReserve != nullptr, "FeuReserve"},
        {FeuCatapulte != nullptr, "FeuCatapulte"},
        {Bateau != nullptr && Bateau->GetComponent<engine::Animator>() != nullptr &&
             Bateau->GetComponent<engine::Animator>()->HasParameter("Action"),
         "Bateau (with its animator and its \"Action\" clip)"},
    };
    for (const auto& [present, champ] : champs) Verifier(present, champ);
}

// The hold is taken before the first wait and goes to Dialogue at the end, so it covers the full
// 14 s. The arrival is started, not awaited: its 0.5 s delay runs inside the second 7-s wait.
engine::Routine Campagne1_Bataille_10_script::EvenementBateau1() {
    GateHold hold = GateHold::Take();
    CameraControl::CameraOccupe = true;
    if (Unit* c = Cendor.get()) c->object()->SetActive(false);
    if (Unit* p = Pretresse.get()) p->object()->SetActive(false);
    if (MonCameraControl && Cendor && Cendor->tile)
        MonCameraControl->MouvementCamera(Cendor->tile->GetPos() + kRecul, 5.0f);
    co_await engine::WaitSeconds{7.0f};
    StartRoutine(ArriveeDuTemps());
    co_await engine::WaitSeconds{7.0f};
    SauterEtapesManquantes();
    if (SupportBatailles* s = support.get(); s && Step == 1) s->SelectronOn(0, TileStep1.get());
    Viser();
    Dialogue(0, 1, std::move(hold));
}

engine::Routine Campagne1_Bataille_10_script::ArriveeDuTemps() {
    co_await engine::WaitSeconds{0.5f};
    if (SupportBatailles* s = support.get()) s->ArriveeDuTemps(Cendor.get(), Pretresse.get());
}

// Not a coroutine itself: the objective is started at the call, in turn 1 only, and the toolbox's
// routine is handed back to the caller with the hold.
engine::Routine Campagne1_Bataille_10_script::EvenementDeTour(GateHold hold) {
    if (TourCourant == 1) StartRoutine(Objectif(2.0f, TextSlots::kObjectiveDestroyTimber));
    return EvenementPassagedeTour(std::move(hold));
}

// Past the first test tile is not null, so a step tile missing from the scene matches no unit. Any
// player unit can do steps 1 and 2; step 3 takes one of the two heroes.
void Campagne1_Bataille_10_script::Etape(Unit* unit) {
    if (!unit || unit->isAIUnit || !unit->tile) return;
    const Tile* tile = unit->tile.get();
    if (tile == TileStep1.get()) {
        LancerEtape(1);
    } else if (tile == TileStep2.get()) {
        LancerEtape(2);
    } else if (tile == TileStep3.get() && Step == 3 && (unit == Cendor.get() || unit == Pretresse.get())) {
        // The boat's line plays once: a later move onto the boat does nothing.
        CommencerVictoire();
    }
}

void Campagne1_Bataille_10_script::LancerEtape(int etape) {
    // Only the step that is next.
    if (etape != Step) return;
    if (etape == 1) SequenceAvecMaintien([this](GateHold hold) { return EvenementStep1(std::move(hold)); });
    if (etape == 2) SequenceAvecMaintien([this](GateHold hold) { return EvenementStep2(std::move(hold)); });
}

engine::Routine Campagne1_Bataille_10_script::EvenementStep1(GateHold hold) {
    // Raised before the first wait, so a second unit reaching TileStep1 during the sequence fails
    // LancerEtape's test. If TileStep2 is missing, Step goes on from 2 to 3 and the marker goes to
    // TileStep3.
    Step = 2;
    SauterEtapesManquantes();
    if (MonCameraControl && TileStep1) MonCameraControl->MouvementCamera(TileStep1->GetPos(), 0.5f);
    co_await engine::WaitSeconds{1.0f};
    if (SupportBatailles* s = support.get())
        if (Tile* suivante = Step == 2 ? TileStep2.get() : TileStep3.get()) s->SelectronOn(0, suivante);
    Montrer(FeuReserve, true);
    Viser();
    co_await engine::WaitSeconds{3.0f};
    Dialogue(1, 2, std::move(hold));
}

engine::Routine Campagne1_Bataille_10_script::EvenementStep2(GateHold hold) {
    Step = 3;
    if (MonCameraControl && TileStep2) MonCameraControl->MouvementCamera(TileStep2->GetPos(), 0.5f);
    if (engine::SceneObject* bateau = Bateau.get())
        if (engine::Animator* a = bateau->GetComponent<engine::Animator>()) a->SetTrigger("Action");
    co_await engine::WaitSeconds{1.0f};
    if (SupportBatailles* s = support.get(); s && TileStep3) s->SelectronOn(0, TileStep3.get());
    Montrer(FeuCatapulte, true);
    Viser();
    co_await engine::WaitSeconds{3.0f};
    Dialogue(1, 3, std::move(hold));
}

engine::Routine Campagne1_Bataille_10_script::EvenementStep3Gagne() {
    co_await engine::WaitSeconds{1.0f};
    CommencerVictoire();
}

void Campagne1_Bataille_10_script::SauterEtapesManquantes() {
    // A step tile missing from the scene is skipped, so the raid can still reach the boat.
    while ((Step == 1 && !TileStep1) || (Step == 2 && !TileStep2)) ++Step;
}

// Steps 1 and 2 give all of faction 0 the same tile; from step 3 the other units get an empty
// reference, which drops the target left from step 2. Without a call after a change of Step, the
// units keep the old tile.
void Campagne1_Bataille_10_script::Viser() {
    const engine::Ref<Tile>& suivante = Step == 1 ? TileStep1 : Step == 2 ? TileStep2 : TileStep3;
    for (const auto& u : FactionManager::GetAllUnitsOfFaction(0)) {
        if (!u) continue;
        const bool heros = u.get() == Cendor.get() || u.get() == Pretresse.get();
        u->TileCible = Step < 3 || heros ? suivante : engine::Ref<Tile>{};
    }
}

void Campagne1_Bataille_10_script::onFinStoryTelling(int Ref) {
    if (Ref == 3 || Ref == 4) {
        if (MonCameraControl && Cendor) MonCameraControl->MouvementCamera(Cendor->transform().position(), 1.0f);
        StartRoutine(Objectif(0.0f, Ref == 3 ? TextSlots::kObjectiveDestroyCatapult : TextSlots::kObjectiveBackToBoat));
        return;
    }
    BatailleHistoire::onFinStoryTelling(Ref);
}

// While Cendor exists and the scene has a boat tile, the call does nothing and the raid goes on.
// Once Cendor is gone the base is given 1, whatever IDFaction says.
void Campagne1_Bataille_10_script::onFIN(int IDFaction) {
    // Only the boat wins; a side wiped out ends the battle only once the hero's body is gone.
    if (!Cendor) {
        BatailleHistoire::onFIN(1);
        return;
    }
    // Without a boat tile in the scene, clearing the board is the only way left to win.
    if (IDFaction == 0 && !TileStep3) CommencerVictoire();
}

void Campagne1_Bataille_10_script::OnSpawnNewUnit(Unit* unit) {
    if (unit && TourCourant == 1 && unit->prefabID == TemplateIds::kElemental) AchievementElementaire = true;
}

void Campagne1_Bataille_10_script::onUnitDestroyed(Unit* unit) {
    BatailleHistoire::onUnitDestroyed(unit);
    if (unit && unit->prefabID == TemplateIds::kElemental) AchievementElementaire = false;
}

void Campagne1_Bataille_10_script::OnGameOver(int factionID) {
    if (factionID == 0 && AchievementElementaire)
        Norvane_GameServices::Unlock_Simple_Achievement(kAchievementElementaire);
}

// Keys 1 and 2 go through LancerEtape and so work only when their step is due; key 3 skips that
// test.
void Campagne1_Bataille_10_script::EvenementDeveloppeur(int touche) {
    if (touche == 1) LancerEtape(1);
    if (touche == 2) LancerEtape(2);
    if (touche == 3) StartRoutine(EvenementStep3Gagne());
}

}  // namespace norvane
