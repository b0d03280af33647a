#include "scripted/battles/Campagne1_Bataille_2_script.h"

#include "battle/camera/CameraControl.h"
#include "scripted/SupportBatailles.h"
#include "text/TextSlots.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"
#include "units/UnitAbilityDB.h"

namespace norvane {

namespace {

// Longer than any battle: the scout sleeps until it is woken.
constexpr int kSommeilSansFin = 100000;

}  // namespace

void Campagne1_Bataille_2_script::Start() {
    Unit* scout = MonEclaireur.get();
    if (!scout) return;
    // Applied, not cast: the achievement for a battle won without a sleep cast still counts.
    for (const UnitAbility& ability : UnitAbilityDB::LoadClone()) {
        if (ability.prefabID != TemplateIds::kSleepAbility) continue;
        UnitAbility copie = ability.Clone(false);
        copie.duration = kSommeilSansFin;
        copie.stun = kSommeilSansFin;
        scout->ApplyEffect(copie);
    }
}

void Campagne1_Bataille_2_script::OnEnable() {
    BatailleHistoire::OnEnable();
    SupportBatailles::onUnitReveilleeE.Add(this, &Campagne1_Bataille_2_script::onUnitReveillee);
}

void Campagne1_Bataille_2_script::OnDisable() {
    BatailleHistoire::OnDisable();
    SupportBatailles::onUnitReveilleeE.Remove(this, &Campagne1_Bataille_2_script::onUnitReveillee);
}

void Campagne1_Bataille_2_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    Verifier(MonEclaireur != nullptr, "MonEclaireur");
}

engine::Routine Campagne1_Bataille_2_script::EvenementDeTour(GateHold hold) {
    if (TourCourant == 1) StartRoutine(EvenementObjectifIntro());
    return EvenementPassagedeTour(std::move(hold));
}

void Campagne1_Bataille_2_script::onUnitReveillee(Unit* unit) {
    if (!unit || unit != MonEclaireur.get() || MonEclaireurReveille) return;
    MonEclaireurReveille = true;
    // Woken during the victory, its lines come within the closing dialogue.
    if (victoire_) return;
    // It wakes in the middle of a move, a teleport or a rewind: the lines take a hold of their own.
    SequenceAvecMaintien([this](GateHold hold) { return EvenementReveil(std::move(hold)); });
}

engine::Routine Campagne1_Bataille_2_script::EvenementReveil(GateHold hold) {
    Dialogue(1, 6, std::move(hold));
    co_return;
}

void Campagne1_Bataille_2_script::onFinStoryTelling(int Ref) {
    if (Ref == 7) {
        StartRoutine(Objectif(0.0f, TextSlots::kObjectiveFindGoblins));
        return;
    }
    BatailleHistoire::onFinStoryTelling(Ref);
}

engine::Routine Campagne1_Bataille_2_script::EvenementFin(GateHold hold) {
    if (MonCameraControl && Pretresse) MonCameraControl->MouvementCamera(Pretresse->transform().position(), 2.0f);
    co_await engine::WaitSeconds{2.0f};
    Dialogue(1, 8, std::move(hold));
}

void Campagne1_Bataille_2_script::EvenementDeveloppeur(int touche) {
    if (touche == 1) CommencerVictoire();
}

}  // namespace norvane
