/*
 * Carries a story battle from its opening to its end as a chain of timed routines and toolbox
 * dialogues. The launch starts the arrival, which leads to the opening dialogue; a win reported to
 * onFIN starts the victory dialogue, and the end of that dialogue, reported to onFinStoryTelling,
 * starts the departure, which ends the game for faction 0. victoire_ is set before the victory or
 * the departure begins, and the handlers read it to refuse a later defeat. Gate holds are moved
 * from step to step, so one owner has to give each back.
 */
#include "scripted/toolbox/BatailleHistoire.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"
#include "units/Unit.h"

namespace norvane {

namespace {

void CameraVers(CameraControl* camera, const engine::Ref<Unit>& unit, float duree) {
    if (camera && unit) camera->MouvementCamera(unit->transform().position(), duree);
}

}  // namespace

void BatailleHistoire::Awake() {
    Campagne1_Bataille_vierge_script::Awake();
    SolidPlayerPrefs::SetInt("NumeroDerniereBatailleJouee", numero_);
}

void BatailleHistoire::OnDestroy() {
    departHold_.Complete(0);
}

// Replaces the base launch without calling it, so GameControl::StartGame is not called here.
// TrouverHeros must come before VerifierScene, which reports a hero that is still null.
void BatailleHistoire::LancementDeLaBataille() {
    CameraControl::CameraOccupe = true;
    TrouverHeros();
    VerifierScene();
    StartRoutine(Ouverture());
    StartRoutine(StartTimer());
}

void BatailleHistoire::CameraSur(const engine::Vector3& position, float duree) {
    if (CameraControl* c = MonCameraControl.get()) c->MouvementCamera(position, duree);
}

void BatailleHistoire::CameraSur(const Tile* tile, float duree) {
    if (tile) CameraSur(tile->GetPos(), duree);
}

bool BatailleHistoire::Verifier(bool present, const std::string& champ) const {
    if (!present)
        engine::Log::Error("Scene '" + engine::SceneManager::ActiveSceneName() + "': the battle script lacks " +
                           champ);
    return present;
}

void BatailleHistoire::VerifierLignes(int derniere) const {
    const SupportBatailles* s = support.get();
    if (!Verifier(s != nullptr, "its toolbox SupportBatailles")) return;
    for (int i = 0; i <= derniere; ++i) Verifier(s->LigneExiste(i), "dialogue line " + std::to_string(i));
}

void BatailleHistoire::VerifierScene() {
    Verifier(Cendor != nullptr, "Cendor");
    Verifier(Pretresse != nullptr, "Pretresse");
    VerifierLignes(derniereLigneVictoire_);
}

// The heroes are hidden before the camera glides, and the first wait matches the 2 s of that
// glide. The 4 s afterwards are a fixed time, not a signal from the toolbox, so a longer arrival
// needs a longer wait here.
engine::Routine BatailleHistoire::ArriveeDuTemps() {
    if (Unit* c = Cendor.get()) c->object()->SetActive(false);
    if (Unit* p = Pretresse.get()) p->object()->SetActive(false);
    CameraVers(MonCameraControl.get(), Cendor, 2.0f);
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get()) s->ArriveeDuTemps(Cendor.get(), Pretresse.get());
    co_await engine::WaitSeconds{4.0f};
    ApresArrivee();
}

void BatailleHistoire::ApresArrivee() {
    if (SupportBatailles* s = support.get()) s->LancementStoryTelling(0, derniereLigneIntro_);
}

void BatailleHistoire::onUnitDestroyed(Unit* unit) {
    // Once the victory has begun a hero's death changes nothing.
    if (victoire_) {
        // The base handler would also call MortPersonnage, which is left out here.
        if (SupportBatailles* s = support.get()) s->MortElementaire(unit);
        return;
    }
    Campagne1_Bataille_vierge_script::onUnitDestroyed(unit);
}

// Faction 0 leads to the victory sequence instead of straight to GameOver; a second report finds
// victoire_ set and changes nothing.
void BatailleHistoire::onFIN(int IDFaction) {
    if (IDFaction != 0) {
        if (!victoire_) GameControl::GameOver(IDFaction);
        return;
    }
    CommencerVictoire();
}

void BatailleHistoire::SequenceAvecMaintien(const Sequence& sequence) {
    GateHold hold = GateHold::Take();
    CameraControl::CameraOccupe = true;
    StartRoutine(sequence(std::move(hold)));
}

bool BatailleHistoire::CommencerVictoire() {
    if (victoire_ || GameControl::GetGamePhase() == _GamePhase::Over) return false;
    // A defeat already under way stands.
    if (const SupportBatailles* s = support.get(); s && s->DefaiteEnCours()) return false;
    // Set before the sequence starts, so that a death or an onFIN arriving during it already finds
    // the victory begun.
    victoire_ = true;
    SequenceAvecMaintien([this](GateHold hold) { return SequenceVictoire(std::move(hold)); });
    return true;
}

engine::Routine BatailleHistoire::SequenceVictoire(GateHold hold) {
    Dialogue(1, derniereLigneVictoire_, std::move(hold));
    co_return;
}

engine::Routine BatailleHistoire::Objectif(float attente, int slot) {
    if (attente > 0) co_await engine::WaitSeconds{attente};
    if (SupportBatailles* s = support.get()) s->NouveauTextedePhase(Localisation::Ltxt[slot], 0.1f);
}

void BatailleHistoire::Dialogue(int moment, int derniere, GateHold hold) {
    if (SupportBatailles* s = support.get()) {
        s->LancementStoryTelling(moment, derniere, std::move(hold));
        return;
    }
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
}

void BatailleHistoire::onFinStoryTelling(int Ref) {
    // With a last victory line of 12, only Ref 13 starts the departure, and a repeated 13 is
    // dropped while the hold is held.
    if (Ref != derniereLigneVictoire_ + 1 || departHold_.held()) return;
    // From the departure's start to the end nobody acts, and nothing turns it into a defeat.
    victoire_ = true;
    departHold_ = GateHold::Take();
    CameraControl::CameraOccupe = true;
    StartRoutine(DepartDuTemps());
}

// Does not give back departHold_, which stays held past GameOver until OnDestroy.
engine::Routine BatailleHistoire::DepartDuTemps() {
    if (cameraAuDepart_) {
        CameraVers(MonCameraControl.get(), Cendor, 1.0f);
        co_await engine::WaitSeconds{1.0f};
    }
    if (SupportBatailles* s = support.get()) s->DepartDuTemps(Cendor.get(), Pretresse.get());
    co_await engine::WaitSeconds{4.0f};
    GameControl::GameOver(0);
}

void BatailleHistoire::TouchesDeveloppeur() {
    // After the end of the battle the keys do nothing.
    if (GameControl::GetGamePhase() == _GamePhase::Over) return;
    using engine::KeyCode;
    // Ends the battle at once, without the victory dialogue or the departure.
    if (engine::Input::GetKeyDown(KeyCode::F8)) GameControl::GameOver(0);
    const KeyCode keys[] = {KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4};
    for (int i = 0; i < 4; ++i)
        if (engine::Input::GetKeyDown(keys[i])) EvenementDeveloppeur(i + 1);
    if (engine::Input::GetKeyDown(KeyCode::F5))
        if (SupportBatailles* s = support.get()) s->LancementStoryTelling(1, 30);
}

}  // namespace norvane
