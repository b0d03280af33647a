// Selecting and casting a unit's abilities, the player's and the computer's way, and the ability's shot.
#include <limits>
#include <memory>
#include <string>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/GateHold.h"
#include "battle/flow/TurnControl.h"
#include "platform/Log.h"
#include "units/AbilityManagerFaction.h"
#include "units/AbilityManagerUnit.h"
#include "units/AttackInstance.h"
#include "units/ShootObject.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"
#include "units/UnitAudio.h"

namespace norvane {

namespace {

constexpr const char* kNotAITurn = "erreur, ca n'est pas au tour de l'Ai de jouer";

}  // namespace

// The callback holds a Ref instead of a bare this, because the tile is picked later and the unit
// may be gone by then; the pick is then dropped. The last argument is false only for the teleport
// ability.
void Unit::EnterAbilityTargetMode(const UnitAbility& a) {
    engine::Ref<Unit> self(this);
    GridManager::AbilityTargetMode(
        tile.get(), a.GetRange(), a.GetAOERange(), a.targetType,
        [self](Tile* t) {
            if (Unit* u = self.get()) u->AbilityTargetSelected(t);
        },
        a.prefabID != TemplateIds::kTeleportAbility);
}

// The player's entry point, returning a refusal text or "". An ability without a target is cast on
// the unit's own tile within this call. One with a target only opens target mode here, and the
// cast follows through AbilityTargetSelected once a tile is picked.
std::string Unit::SelectAbility(int ID) {
    if (ID < 0 || ID >= static_cast<int>(abilityList.size())) {
        engine::Log::Warning("unit '" + unitName + "' has no ability " + std::to_string(ID));
        return "Cannot use abilities";
    }
    const UnitAbility& A = abilityList[static_cast<std::size_t>(ID)];
    // A target-less ability casts at once, so it waits for the gate like every other player action.
    if (!A.requireTargetSelection &&
        (GameControl::GetGamePhase() != _GamePhase::Play || !TurnControl::ClearToProceed()))
        return "Cannot use abilities";
    if (AbilityManagerFaction::GetSelectedAbilityID() >= 0) AbilityManagerFaction::ClearSelectedAbility();
    selectedAbilityID = ID;
    if (!A.requireTargetSelection) {
        // The cast reads selectedAbilityID, so the index is stored before this call and the
        // selection is cleared only afterwards.
        AbilityTargetSelected(tile.get());
        ClearSelectedAbility();
        return "";
    }
    ClearSelectedAbility();
    selectedAbilityID = ID;
    if (std::string refusal = abilityList[static_cast<std::size_t>(ID)].IsAvailable(); !refusal.empty())
        return refusal;
    selectedAbilityID = ID;
    requireTargetSelection = true;
    EnterAbilityTargetMode(abilityList[static_cast<std::size_t>(ID)]);
    if (onUnitSelectedE.HasSubscribers()) onUnitSelectedE.Raise(this);
    return "";
}

// The event is raised before the cast, so its handlers run before the AP is deducted. The
// computer's path does not raise it.
void Unit::AbilityTargetSelected(Tile* t) {
    if (!t) return;
    if (OnUnitCompetenceE.HasSubscribers()) OnUnitCompetenceE.Raise(this);
    CastSelectedAbility(t, true);
}

std::string Unit::AISelectAbility(int ID) {
    if (FactionManager::IsPlayerTurn()) return kNotAITurn;
    if (ID < 0 || ID >= static_cast<int>(abilityList.size())) {
        engine::Log::Warning("unit '" + unitName + "' has no ability " + std::to_string(ID));
        return "Cannot use abilities";
    }
    if (AbilityManagerFaction::GetSelectedAbilityID() >= 0) AbilityManagerFaction::ClearSelectedAbility();
    if (selectedAbilityID >= 0) {
        // A second call with the same index ends the selection, casting first if no target is
        // needed. For such an ability at index 1, the first accepted call selects it and the next
        // one casts it on the unit's own tile; a call with 2 in between switches the selection
        // instead.
        if (selectedAbilityID == ID) {
            if (!requireTargetSelection) AIAbilityTargetSelected(tile.get());
            ClearSelectedAbility();
            return "";
        }
        ClearSelectedAbility();
    }
    selectedAbilityID = ID;
    if (std::string refusal = abilityList[static_cast<std::size_t>(ID)].IsAvailable(); !refusal.empty())
        return refusal;
    selectedAbilityID = ID;
    const UnitAbility& A = abilityList[static_cast<std::size_t>(ID)];
    requireTargetSelection = A.requireTargetSelection;
    if (A.requireTargetSelection) EnterAbilityTargetMode(A);
    return "";
}

void Unit::AIAbilityTargetSelected(Tile* t) {
    if (FactionManager::IsPlayerTurn() || !t) return;
    CastSelectedAbility(t, false);
}

// Both the player's and the computer's casts end here, and both callers have already ruled out a
// null tile. The cost is charged at once, before the effect is applied or a shot is fired. The
// player flag controls only the rage reset and the end-of-attack event.
void Unit::CastSelectedAbility(Tile* t, bool player) {
    if (selectedAbilityID < 0 || selectedAbilityID >= static_cast<int>(abilityList.size())) {
        engine::Log::Warning("unit '" + unitName + "': a cast without a selected ability");
        return;
    }
    const int abID = selectedAbilityID;
    abilityTargetedTile = t;
    UnitAbility& A = abilityList[static_cast<std::size_t>(abID)];
    AP -= A.GetCost();
    A.Use();
    if (player && A.prefabID == TemplateIds::kRageAbility) UtilisationRage = 0;
    AbilityManagerUnit::AbilityActivated();
    // The record may move if the list grows before the shot lands: keep what the cast needs.
    const UnitAbility cast = A;
    if (cast.shoot) {
        const engine::TemplateRef shot = cast.shootObject.empty() ? GameControl::GetDefaultShootObject() : cast.shootObject;
        // Its one draw is made here; it never misses.
        auto instance = std::make_shared<AttackInstance>(this, abID, std::numeric_limits<float>::infinity());
        StartRoutine(AbilityAttackRoutine(t, t->unit, shot, instance, cast));
    } else {
        AbilityShootObjectHit(abID);
    }
    // These limits are set without waiting for the shot's routine to finish. With all three flags
    // false, the unit ends with moveRemain 0, attackRemain 0 and disableAbilities 1.
    if (!cast.enableMoveAfterCast) {
        moveRemain = 0;
        if (onUnitFinDeMVTE.HasSubscribers()) onUnitFinDeMVTE.Raise(this);
    }
    if (!cast.enableAttackAfterCast) {
        attackRemain = 0;
        if (player && onUnitFinDeCBTE.HasSubscribers()) onUnitFinDeCBTE.Raise(this);
    }
    if (!cast.enableAbilityAfterCast) disableAbilities = 1;
}

// Needs the tile stored by CastSelectedAbility, and clears it only after passing it on, so one
// cast's target does not carry over to the next.
void Unit::AbilityShootObjectHit(int abID) {
    if (abID < 0 || abID >= static_cast<int>(abilityList.size())) return;
    abilityEffectRoutine = AbilityManagerUnit::ApplyAbilityEffect(this, abilityTargetedTile.get(),
                                                                  &abilityList[static_cast<std::size_t>(abID)]);
    abilityTargetedTile.reset();
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's locals would dangle after the first wait.
engine::Routine Unit::AbilityAttackRoutine(engine::Ref<Tile> targetTile, engine::Ref<Unit> targetUnit,
                                           engine::TemplateRef shot, std::shared_ptr<AttackInstance> attInstance,
                                           UnitAbility ability) {
    co_await engine::WaitUntil{[] { return TurnControl::ClearToProceed(); }};
    GateHold hold = GateHold::Take();
    // A cast on the unit's own tile needs no turning. While aiming is true, an earlier routine
    // still returning the turret to its origin stops doing so.
    if (targetTile.get() != tile.get()) {
        aiming = true;
        while (!Aiming(targetTile.get(), nullptr)) co_await engine::NextFrame{};
        aiming = false;
    }
    if (UnitAnimation* a = unitAnim.get()) {
        if (!ability.TriggerAnimation.empty())
            a->AnimationSpecial(ability.TriggerAnimation);
        else
            a->Attack();
    }
    if (UnitAudio* s = unitAudio.get()) s->Attack();
    co_await engine::WaitSeconds{ShootObject::GetDelayBeforeShooting(shot)};

    // Copied because the loop can suspend between shots, and a change to the member list must not
    // disturb the index.
    const std::vector<engine::Ref<engine::SceneObject>> points = shootPointList;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last argument marks the final shot: three points give false, false, true.
        Shoot(shot, targetTile.get(), points[i].get(), attInstance, i + 1 == points.size());
        if (delayBetweenShootPoint > 0) co_await engine::WaitSeconds{delayBetweenShootPoint};
    }
    // The target is the tile's occupant from the moment of the cast; if it no longer exists, no
    // victory animation plays.
    if (Unit* tgt = targetUnit.get(); tgt && tgt->HP <= 0 && attackRemain == 0)
        if (UnitAnimation* a = unitAnim.get()) a->AnimationSpecial("Victory");
    // Completed before the second wait on the gate, so FinishAction runs only once the gate
    // reports clear again.
    hold.Complete(0.15f);

    co_await engine::WaitUntil{[] { return TurnControl::ClearToProceed(); }};
    FinishAction();
    // Skipped when the turret is the unit's own object. Otherwise it turns back a step per frame
    // until it arrives or a new aim begins.
    if (turretObject && turretObject.get() != object())
        while (!RotateTurretToOrigin() && !aiming) co_await engine::NextFrame{};
}

}  // namespace norvane
