/*
 * Drives a HUD weapon: arming it asks the grid for a target, the chosen tile returns through
 * MonCallBack, and the Impact routine waits, shows the effect and applies the damage. The per-type
 * lists are indexed by TypeMachine, while CooldownsCourant and Dispo carry the reload from the
 * shot to the turn event that counts it down. OnRefreshButtons redraws the button from that state.
 * A separate routine answers the unit-destroyed event by damaging what stands around the reported
 * tile.
 */
#include "units/Machines_De_Guerre.h"

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/GateHold.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scripted/SupportBatailles.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/AudioManager.h"
#include "units/Unit.h"

namespace norvane {

namespace {

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* so = o.get()) so->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, std::string s) {
    if (engine::Text* tx = t.get()) tx->SetText(std::move(s));
}

void SetSprite(const engine::Ref<engine::Image>& i, const std::string& s) {
    if (engine::Image* im = i.get()) im->SetSprite(s);
}

}  // namespace

void Machines_De_Guerre::Awake() {
    Show(BoutonCancel, false);
    MonSupport = object()->GetComponentInParent<SupportBatailles>();
    if (!MonSupport)
        engine::Log::Warning("Machines_De_Guerre: no battle toolbox on '" + object()->name() +
                             "' or its parents; shots and blasts leave the scenery alone");
    // The enum runs one ahead of TypeMachine: catapulte, 2, becomes 1 and rien, 0, becomes -1. A
    // value outside 0 to 2 leaves TypeMachine as it was set.
    const int m = static_cast<int>(MaMachine);
    if (m >= 0 && m <= 2) TypeMachine = m - 1;
}

void Machines_De_Guerre::OnEnable() {
    GameControl::onIterateTurnE.Add(this, &Machines_De_Guerre::IterateTurn);
    Unit::onGobDestroyedE.Add(this, &Machines_De_Guerre::onGobDestroyed);
}

void Machines_De_Guerre::OnDisable() {
    GameControl::onIterateTurnE.Remove(this, &Machines_De_Guerre::IterateTurn);
    Unit::onGobDestroyedE.Remove(this, &Machines_De_Guerre::onGobDestroyed);
}

void Machines_De_Guerre::Start() {
    Show(tooltipObj, false);
    // Must come before the buttons: it sizes CooldownsCourant and Dispo, and with Dispo empty the
    // button would be drawn as not clickable.
    OnRefreshToolTip();
    OnRefreshButtons();
}

// Names, Desps and Cooldowns must all reach the type; the other per-type lists may be shorter,
// because their readers fall back to a default or check the size. With two names but one cooldown,
// type 1 is invalid.
bool Machines_De_Guerre::ValidType() const {
    if (TypeMachine < 0) return false;
    const auto t = static_cast<std::size_t>(TypeMachine);
    return t < Names.size() && t < Desps.size() && t < Cooldowns.size();
}

void Machines_De_Guerre::ChangeType(int NewType) {
    TypeMachine = NewType;
    OnRefreshToolTip();
    OnRefreshButtons();
}

void Machines_De_Guerre::OnRefreshToolTip() {
    if (TypeMachine == -1) return;
    if (!ValidType()) {
        engine::Log::Error("Machines_De_Guerre: no values for machine type " + std::to_string(TypeMachine));
        return;
    }
    const int t = TypeMachine;
    SetText(lbTooltipName, Localisation::Ltxt[At(Names, t, 0)]);
    SetText(lbTooltipDesp, Localisation::Ltxt[At(Desps, t, 0)]);
    SetSprite(lbTooltipvignette, At(Icones, t, std::string()));
    SetSprite(ImageFond, At(ImagesFond, t, std::string()));
    const int maxi = At(NbrUtilisations, t, -1);
    SetText(lbTooltipMaxUtil,
            maxi == -1 ? "" : Localisation::Ltxt[TextSlots::kMaxShots] + " : " + std::to_string(maxi));
    SetText(lbTooltipCooldown, Localisation::Ltxt[TextSlots::kCooldown] + " : " +
                                   std::to_string(At(Cooldowns, t, 0)) + " " +
                                   Localisation::Ltxt[TextSlots::kTurn] + "(s)");
    // Refreshing the tooltip also resets the reload: every type goes back to 0 turns left and
    // ready, so a call in mid-reload ends it.
    CooldownsCourant.assign(Names.size(), 0);
    Dispo.assign(Names.size(), true);
}

void Machines_De_Guerre::OnRefreshButtons() {
    engine::SceneObject* button = MonBouton ? MonBouton->object() : nullptr;
    if (TypeMachine == -1 || !ValidType()) {
        if (button) button->SetActive(false);
        return;
    }
    const int t = TypeMachine;
    const int left = At(CooldownsCourant, t, 0);
    if (left <= 0) {
        SetText(coolDown, "");
        if (imageIcon) imageIcon->object()->SetActive(true);
    } else {
        SetText(coolDown, std::to_string(left));
        if (imageIcon) imageIcon->object()->SetActive(false);
    }
    SetSprite(imageIcon, At(Icones, t, std::string()));
    if (button) {
        const float s = EtatBouton ? 1.2f : 1.0f;
        button->transform().SetLocalScale(engine::Vector3(s, s, s));
        MonBouton->SetInteractable(At(Dispo, t, false));
        button->SetActive(true);
    }
}

void Machines_De_Guerre::OnAbilityButton() {
    if (!ValidType()) return;
    Show(PanelMachinedeGuerre, true);
    EtatBouton = true;
    // The grid may answer after this component is gone, so the callback holds a reference it tests
    // rather than a bare this.
    engine::Ref<Machines_De_Guerre> self = this;
    GridManager::AbilityTargetMode(At(AOE, TypeMachine, 0), _TargetType::AllTile, [self](Tile* tile) {
        if (Machines_De_Guerre* m = self.get()) m->MonCallBack(tile);
    });
    OnRefreshButtons();
    if (MonSonClick) AudioManager::PlaySound(MonSonClick);
    Show(BoutonCancel, true);
}

// Leaves CooldownsCourant and Dispo alone, so giving up the aim costs no reload.
void Machines_De_Guerre::CancelTir() {
    GridManager::ClearTargetMode();
    Show(PanelMachinedeGuerre, false);
    EtatBouton = false;
    Show(BoutonCancel, false);
    OnRefreshButtons();
}

void Machines_De_Guerre::OnHoverAbilityButton() {
    Show(tooltipObj, true);
}

void Machines_De_Guerre::OnExitHoverAbilityButton() {
    Show(tooltipObj, false);
}

void Machines_De_Guerre::MonCallBack(Tile* tile) {
    if (!tile) {
        CancelTir();
        return;
    }
    if (!ValidType()) return;
    const int t = TypeMachine;
    Show(PanelMachinedeGuerre, false);
    Show(BoutonCancel, false);
    EtatBouton = false;
    if (MonSonAttack) AudioManager::PlaySound(MonSonAttack);
    if (engine::Camera* cam = engine::Camera::main())
        if (CameraControl* cc = cam->object()->GetComponentInParent<CameraControl>()) cc->TremblementCamera(0.5f);
    // Held from the choice of the tile until the damage has landed.
    GateHold hold = GateHold::Take();
    // Stays set through the waits of Impact, which clears it at its end.
    CameraControl::CameraOccupe = true;
    if (At(Cooldowns, t, 0) > 0 && t < static_cast<int>(CooldownsCourant.size()))
        CooldownsCourant[static_cast<std::size_t>(t)] = Cooldowns[static_cast<std::size_t>(t)];
    // Blocks the button even with a cooldown of 0, where the count stays 0 and the next player's
    // turn event frees it.
    if (t < static_cast<int>(Dispo.size())) Dispo[static_cast<std::size_t>(t)] = false;
    StartRoutine(Impact(tile, std::move(hold)));
    OnRefreshButtons();
}

// The return covers player units too: any unit on the tile, hurt or not, keeps its scenery from
// being removed.
void Machines_De_Guerre::HitTile(Tile* tile, float dmg) {
    if (!tile) return;
    if (Unit* u = tile->unit.get()) {
        if (u->isAIUnit) u->ApplyDamage(dmg, true);
        return;
    }
    RemoveScenery(tile);
}

void Machines_De_Guerre::RemoveScenery(Tile* tile) {
    if (DestructionDecors && MonSupport) MonSupport->destructionTile(tile);
}

// Both parameters are taken by value so that they live in the routine across its waits. The tile
// is looked up again after each wait, since it may have gone; the effect or damage is then
// skipped, but the camera flag and the hold are still released.
engine::Routine Machines_De_Guerre::Impact(engine::Ref<Tile> tile, GateHold hold) {
    // Read once, so that a ChangeType during the waits cannot mix the values of two types.
    const int t = TypeMachine;
    if (const float d = At(MonDelai, t, 0.0f); d > 0) co_await engine::WaitSeconds{d};
    if (Tile* target = tile.get()) {
        const engine::TemplateRef fx = At(Effet, t, engine::TemplateRef{});
        if (!fx.empty()) engine::Instantiate(fx.path, nullptr, target->GetPos(), engine::Quaternion::identity);
    }
    if (engine::AudioClipPtr s = At(MonSon, t, engine::AudioClipPtr{})) AudioManager::PlaySound(s);
    co_await engine::WaitSeconds{At(MonAttente, t, 0.0f)};
    if (Tile* target = tile.get()) {
        // With DG 10 and DGperif 4, the chosen tile takes 10 and each neighbour 4; an AOE of 0
        // leaves the neighbours out.
        HitTile(target, static_cast<float>(At(DG, t, 0)));
        // Only the adjacent tiles, whatever the area shown when aiming.
        if (At(AOE, t, 0) > 0)
            for (const engine::Ref<Tile>& n : target->GetNeighbourList(false))
                HitTile(n.get(), static_cast<float>(At(DGperif, t, 0)));
    }
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
    if (MonSupport) MonSupport->Rafraichissement();
}

void Machines_De_Guerre::IterateTurn() {
    if (TypeMachine == -1 || !FactionManager::IsPlayerTurn() || !ValidType()) return;
    const auto t = static_cast<std::size_t>(TypeMachine);
    if (t < CooldownsCourant.size()) {
        // Counts down before testing for 0, so a cooldown of 3 reads 2, 1, then 0 and ready on the
        // third player's turn event; 0 and 1 are both ready on the first.
        if (CooldownsCourant[t] > 0) CooldownsCourant[t] -= 1;
        if (CooldownsCourant[t] == 0 && t < Dispo.size()) Dispo[t] = true;
    }
    OnRefreshButtons();
}

void Machines_De_Guerre::onGobDestroyed(Tile* MaTile) {
    StartRoutine(EvenementExplosionGob(MaTile));
}

engine::Routine Machines_De_Guerre::EvenementExplosionGob(engine::Ref<Tile> MaTile) {
    co_await engine::WaitSeconds{1};
    Tile* centre = MaTile.get();
    if (!centre) co_return;
    const bool battle8 = engine::SceneManager::ActiveSceneName() == "Campagne1_Bataille_8";
    for (const engine::Ref<Tile>& n : centre->GetNeighbourList(false)) {
        Tile* tile = n.get();
        if (!tile) continue;
        if (Unit* u = tile->unit.get()) {
            // Tested before the damage is applied, while HP still shows whether the fixed 8 covers
            // it: 8 qualifies, 9 does not.
            if (battle8 && u->HP <= 8 && u->factionID == 1) Norvane_GameServices::Unlock_Simple_Achievement(43);
            // Unlike a shot, the blast hurts units of both sides.
            u->ApplyDamage(8, false);
        } else {
            RemoveScenery(tile);
        }
    }
    if (MonSupport) MonSupport->Rafraichissement();
}

}  // namespace norvane
