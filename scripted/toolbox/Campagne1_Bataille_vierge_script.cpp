/*
 * Ties a battle script to the events of the game, its units and the toolbox, with default answers
 * that a derived battle can replace. Awake finds the toolbox and the camera that the other methods
 * use, and OnEnable and OnDisable join and leave the events in matching pairs. When the player's
 * turn starts, the script counts it, takes a gate hold and marks the camera busy, then sends the
 * hold along with the turn's routine. LancerDebutDeTour hands such a hold to the toolbox or,
 * without one, gives it back itself.
 */
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"

#include <algorithm>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/GateHold.h"
#include "battle/flow/TurnControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"
#include "units/AbilityManagerUnit.h"
#include "units/AudioManager.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

void Campagne1_Bataille_vierge_script::Awake() {
    support = object()->GetComponent<SupportBatailles>();
    MonCameraControl = CameraControl::OnMainCameraRig();
}

// An override in a derived script is reached through these same registrations, so a derived class
// must not register it again or it would be called twice.
void Campagne1_Bataille_vierge_script::OnEnable() {
    using S = Campagne1_Bataille_vierge_script;
    GameControl::onGameStartE.Add(this, &S::OnGameStart);
    GameControl::onGameOverE.Add(this, &S::OnGameOver);
    GameControl::onFinDuTourE.Add(this, &S::OnFinDuTour);
    TurnControl::onDebutDuTourE.Add(this, &S::OnDebutDuTour);
    GameControl::onIntroBatailleE.Add(this, &S::IntroBataille);
    FactionManager::onIntroBatailleFactionManagerE.Add(this, &S::IntroBatailleDefis);
    Unit::onUnitDestroyedE.Add(this, &S::onUnitDestroyed);
    FactionManager::onFINE.Add(this, &S::onFIN);
    Unit::onUnitFinDeMVTE.Add(this, &S::onUnitFinDeMVT);
    AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Add(this, &S::onUnitFinDeTELEPORTATION);
    SupportBatailles::onFinStoryTellingE.Add(this, &S::onFinStoryTelling);
}

// Has to mirror OnEnable entry by entry: the events are static and would go on calling a script
// left registered.
void Campagne1_Bataille_vierge_script::OnDisable() {
    using S = Campagne1_Bataille_vierge_script;
    GameControl::onGameStartE.Remove(this, &S::OnGameStart);
    GameControl::onGameOverE.Remove(this, &S::OnGameOver);
    GameControl::onFinDuTourE.Remove(this, &S::OnFinDuTour);
    TurnControl::onDebutDuTourE.Remove(this, &S::OnDebutDuTour);
    GameControl::onIntroBatailleE.Remove(this, &S::IntroBataille);
    FactionManager::onIntroBatailleFactionManagerE.Remove(this, &S::IntroBatailleDefis);
    Unit::onUnitDestroyedE.Remove(this, &S::onUnitDestroyed);
    FactionManager::onFINE.Remove(this, &S::onFIN);
    Unit::onUnitFinDeMVTE.Remove(this, &S::onUnitFinDeMVT);
    AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Remove(this, &S::onUnitFinDeTELEPORTATION);
    SupportBatailles::onFinStoryTellingE.Remove(this, &S::onFinStoryTelling);
}

void Campagne1_Bataille_vierge_script::Update() {
    if (SolidPlayerPrefs::GetInt("VersionTravail", 0) != 0) TouchesDeveloppeur();
}

void Campagne1_Bataille_vierge_script::IntroBataille() {
    LancementDeLaBataille();
}

// Both intro events share one launch, so a battle needs to override only LancementDeLaBataille.
void Campagne1_Bataille_vierge_script::IntroBatailleDefis() {
    LancementDeLaBataille();
}

// StartTimer is not waited for: StartGame is called at once, and EcranNoir(false) comes 1 s later.
void Campagne1_Bataille_vierge_script::LancementDeLaBataille() {
    StartRoutine(StartTimer());
    GameControl::StartGame();
}

engine::Routine Campagne1_Bataille_vierge_script::StartTimer() {
    co_await engine::WaitSeconds{1.0f};
    if (SupportBatailles* s = support.get()) s->EcranNoir(false);
}

bool Campagne1_Bataille_vierge_script::TourDuJoueur() const {
    return FactionManager::IsPlayerTurn();
}

void Campagne1_Bataille_vierge_script::OnDebutDuTour() {
    if (!TourDuJoueur()) return;
    // Raised before the routine starts, so that it finds the number of the new turn; turns of
    // other factions are not counted.
    TourCourant += 1;
    // Taken here rather than inside the routine, so the gate is held from the event itself.
    GateHold hold = GateHold::Take();
    CameraControl::CameraOccupe = true;
    StartRoutine(EvenementDeTour(std::move(hold)));
}

engine::Routine Campagne1_Bataille_vierge_script::EvenementPassagedeTour(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    LancerDebutDeTour(std::move(hold));
}

void Campagne1_Bataille_vierge_script::LancerDebutDeTour(GateHold hold) {
    if (SupportBatailles* s = support.get()) {
        StartRoutine(s->EvenementDebutdeTour(HerosDuTour(), TourCourant, std::move(hold)));
    } else {
        // Without a toolbox the hold of the turn start is still given back.
        CameraControl::CameraOccupe = false;
        hold.Complete(0);
    }
}

Unit* Campagne1_Bataille_vierge_script::HerosDuTour() const {
    return Cendor.get();
}

void Campagne1_Bataille_vierge_script::OnFinDuTour() {
    if (SupportBatailles* s = support.get()) s->GestionCamera();
}

void Campagne1_Bataille_vierge_script::onUnitDestroyed(Unit* unit) {
    SupportBatailles* s = support.get();
    if (!s) return;
    s->MortPersonnage(unit);
    s->MortElementaire(unit);
}

// Ends the battle at once; the story form overrides this to play its victory first.
void Campagne1_Bataille_vierge_script::onFIN(int IDFaction) {
    GameControl::GameOver(IDFaction);
}

bool Campagne1_Bataille_vierge_script::BatailleFinie() const {
    return GameControl::GetGamePhase() == _GamePhase::Over;
}

Unit* Campagne1_Bataille_vierge_script::RameneUnite(Unit* unit, const TileList& tiles) {
    SupportBatailles* s = support.get();
    // Only units of faction 1 come back. A refusal here, or a lack of tiles below, returns null,
    // so callers must expect no unit.
    if (!s || !unit || unit->factionID != 1 || unit->prefab.empty() ||
        TemplateIds::In(TemplateIds::kNeverRespawned, unit->prefabID))
        return nullptr;
    const int index = s->ChoisirUneTile(tiles);
    if (index < 0) return nullptr;
    Unit* copie = s->SpawnUnite(unit->prefab, tiles[static_cast<std::size_t>(index)].get(), 1, 180.0f);
    if (copie && copie->prefabID == TemplateIds::kElementalSummoner) {
        // A destroyed elemental may still be listed, so it is filtered out. With a living one, the
        // new summoner starts with its summon already counted as used once.
        const auto& camp = FactionManager::GetAllUnitsOfFaction(1);
        const bool elementaire = std::any_of(camp.begin(), camp.end(), [](const auto& u) {
            return u && !u->IsDestroyed() && u->prefabID == TemplateIds::kElemental;
        });
        // One elemental at a time: its death gives the summon back.
        if (elementaire)
            for (auto& ab : copie->GetAbilityList())
                if (ab.prefabID == TemplateIds::kElementalSummoningAbility) ab.useCount = 1;
    }
    return copie;
}

// The tile, the template and the sound are taken by value because the routine goes on after its
// caller has returned; references could dangle after the first wait.
engine::Routine Campagne1_Bataille_vierge_script::LeveEsprit(engine::Ref<Tile> Matile, int faction,
                                                             engine::TemplateRef esprit, engine::AudioClipPtr son) {
    GateHold hold = GateHold::Take();
    if (CameraControl* camera = MonCameraControl.get(); camera && Matile) camera->MouvementCamera(Matile.get(), 0.5f);
    co_await engine::WaitSeconds{0.5f};
    if (son) AudioManager::PlaySound(son);
    co_await engine::WaitSeconds{3.0f};
    // Read after the waits, since the battle may have ended or the toolbox gone during those 3.5
    // s.
    SupportBatailles* s = support.get();
    if (!esprit.empty() && s && !BatailleFinie()) {
        // A unit may have taken the fallen one's tile meanwhile.
        if (Tile* at = SupportBatailles::PlaceLibre(Matile.get()))
            s->SpawnUnite(esprit, at, faction, 180.0f);
        else
            engine::Log::Warning("ResurectionEnEsprit: no free tile on or beside the fallen unit's; no spirit rises");
    }
    // Reached also when no spirit rises; an early return above would skip it and leave the hold
    // without its Complete.
    hold.Complete(0.15f);
}

}  // namespace norvane
