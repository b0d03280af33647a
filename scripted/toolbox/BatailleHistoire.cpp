#include "scripted/toolbox/BatailleHistoire.h"

#include "battle/camera/CameraControl.h"
#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Input.h"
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

void BatailleHistoire::LancementDeLaBataille() {
    CameraControl::CameraOccupe = true;
    TrouverHeros();
    StartRoutine(ArriveeDuTemps());
    StartRoutine(StartTimer());
}

engine::Routine BatailleHistoire::ArriveeDuTemps() {
    if (Unit* c = Cendor.get()) c->object()->SetActive(false);
    if (Unit* p = Pretresse.get()) p->object()->SetActive(false);
    CameraVers(MonCameraControl.get(), Cendor, 2.0f);
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get()) s->ArriveeDuTemps(Cendor.get(), Pretresse.get());
    co_await engine::WaitSeconds{4.0f};
    if (SupportBatailles* s = support.get()) s->LancementStoryTelling(0, derniereLigneIntro_);
}

void BatailleHistoire::onUnitDestroyed(Unit* unit) {
    // Once the victory is declared a hero's death changes nothing.
    if (victoire_) {
        if (SupportBatailles* s = support.get()) s->MortElementaire(unit);
        return;
    }
    Campagne1_Bataille_vierge_script::onUnitDestroyed(unit);
}

void BatailleHistoire::onFIN(int IDFaction) {
    if (IDFaction != 0) {
        GameControl::GameOver(IDFaction);
        return;
    }
    if (victoire_ || GameControl::GetGamePhase() == _GamePhase::Over) return;
    victoire_ = true;
    if (SupportBatailles* s = support.get()) s->LancementStoryTelling(1, derniereLigneVictoire_);
}

void BatailleHistoire::onFinStoryTelling(int Ref) {
    if (Ref == derniereLigneVictoire_ + 1) StartRoutine(DepartDuTemps());
}

engine::Routine BatailleHistoire::DepartDuTemps() {
    CameraVers(MonCameraControl.get(), Cendor, 1.0f);
    co_await engine::WaitSeconds{1.0f};
    if (SupportBatailles* s = support.get()) s->DepartDuTemps(Cendor.get(), Pretresse.get());
    co_await engine::WaitSeconds{4.0f};
    GameControl::GameOver(0);
}

void BatailleHistoire::TouchesDeveloppeur() {
    // After the end of the battle the keys do nothing.
    if (GameControl::GetGamePhase() == _GamePhase::Over) return;
    using engine::KeyCode;
    if (engine::Input::GetKeyDown(KeyCode::F8)) GameControl::GameOver(0);
    const KeyCode keys[] = {KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4};
    for (int i = 0; i < 4; ++i)
        if (engine::Input::GetKeyDown(keys[i])) EvenementDeveloppeur(i + 1);
    if (engine::Input::GetKeyDown(KeyCode::F5))
        if (SupportBatailles* s = support.get()) s->LancementStoryTelling(1, 30);
}

}  // namespace norvane
