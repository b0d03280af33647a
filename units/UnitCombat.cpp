// Attack, counter-attack, damage and death of a unit.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/board/FogOfWar.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/GateHold.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "scripted/SupportBatailles.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/AttackInstance.h"
#include "units/AudioManager.h"
#include "units/ShootObject.h"
#include "units/TemplateIds.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"
#include "units/UnitAudio.h"
#include "units/VisualEffectManager.h"

namespace norvane {

namespace {

const engine::Color kWhite(1, 1, 1, 1);

// A reference can be empty or still point at a unit already marked destroyed, and both count as
// gone. The attack and counter routines ask this after a wait, since the other unit can die while
// they are suspended.
bool Gone(const engine::Ref<Unit>& u) {
    return !u || u->IsDestroyed();
}

// A direction shorter than about 0.000001 has no heading to look along, so the fallback rotation
// is returned. Callers mostly pass the present rotation, which makes the goal equal to where the
// part already points and lets aiming finish.
engine::Quaternion LookOr(const engine::Vector3& dir, const engine::Quaternion& fallback) {
    return dir.sqrMagnitude() > 1e-12f ? engine::Quaternion::LookRotation(dir) : fallback;
}

}  // namespace

// --- ordering an attack ----------------------------------------------------------------------------------

void Unit::Attack(Unit* targetUnit) {
    if (!targetUnit || IsDestroyed()) return;
    // Refused orders return before anything is spent. The AP test uses the same GetAttackAPCost
    // that is subtracted below, so AP cannot drop under zero here: with 3 AP and a cost of 4 the
    // order is ignored.
    if (attackRemain <= 0 || AP < GetAttackAPCost() || targetUnit->IsDestroyed()) return;
    // A frozen target is turned down with a message instead of a silent return, and the attacker
    // keeps both its attack and its AP.
    if (targetUnit->Freeze) {
        if (RewindSound) AudioManager::PlaySound(RewindSound);
        StartDelayedTextOverlay(targetUnit->transform().position(), "Time Frozen", kWhite);
        return;
    }
    attackRemain -= 1;
    AP -= GetAttackAPCost();
    // Selection is locked while the attack plays out. For a player unit, FinishAction at the end
    // of AttackRoutine either selects the unit again or reports it as depleted.
    GameControl::LockUnitSelect();

    // The outcome is fixed now, before any animation.
    auto instance = std::make_shared<AttackInstance>(this, targetUnit, false);
    // Process has to run before the routine starts, because AttackRoutine reads the stunned and
    // destroyed results to decide on a counter before any shot has been fired.
    instance->Process();
    const engine::TemplateRef shot = shootObject.empty() ? GameControl::GetDefaultShootObject() : shootObject;
    StartRoutine(AttackRoutine(targetUnit->tile, targetUnit, shot, instance));

    // Without actions after an attack, the unit loses its abilities and remaining movement.
    // attackRemain is left alone, so a unit with several attacks per turn can still use the
    // others.
    if (!GameControl::EnableActionAfterAttack()) {
        disableAbilities = 1;
        moveRemain = 0;
        if (onUnitFinDeCBTE.HasSubscribers()) onUnitFinDeCBTE.Raise(this);
    }
    if (onUnitFinDeCBTE.HasSubscribers()) onUnitFinDeCBTE.Raise(this);
}

// Plays out an outcome that Attack has already settled: wait for a free gate, aim frame by frame,
// start animation and sound, let the target prepare its counter, fire from the shoot points, then
// finish the action. The target is held as a reference because it may be destroyed during any of
// the waits.
engine::Routine Unit::AttackRoutine(engine::Ref<Tile> targetTile, engine::Ref<Unit> targetUnit,
                                    engine::TemplateRef shot, std::shared_ptr<AttackInstance> attInstance) {
    co_await engine::WaitUntil{[] { return TurnControl::ClearToProceed(); }};
    if (Gone(targetUnit)) {
        // What Attack spent stays spent; the unit still hands on its turn or is selected again.
        FinishAction();
        co_return;
    }
    // Taken after the wait above, so that the attack does not wait on its own hold. It is
    // completed after the last shot, before the second wait for the gate.
    GateHold hold = GateHold::Take();
    // Tells a turret still swinging back from an earlier attack to stop, since the loop at the end
    // of that routine checks this flag. Otherwise two routines would turn the same turret in
    // opposite directions.
    aiming = true;

    co_await engine::NextFrame{};
    while (!Aiming(targetTile.get(), targetUnit.get())) co_await engine::NextFrame{};
    aiming = false;
    if (UnitAnimation* a = unitAnim.get()) a->Attack();
    if (UnitAudio* s = unitAudio.get()) s->Attack();

    // Decided now, run after the hit has landed.
    if (Unit* tgt = targetUnit.get(); tgt && !tgt->IsDestroyed() && !attInstance->isAbility && !attInstance->stunned &&
                                      !attInstance->destroyed && !tgt->IsStunned() && tgt->CanCounter(this) &&
                                      !tgt->sommeil)
        tgt->Counter(this);

    co_await engine::WaitSeconds{ShootObject::GetDelayBeforeShooting(shot)};
    // A local copy keeps the index and count stable across the waits between shots, even if the
    // unit's own list changes meanwhile.
    const std::vector<engine::Ref<engine::SceneObject>> points = shootPointList;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point is the one that delivers the hit. With three shoot points, i = 0 and 1
        // are for show and i = 2 passes true, so a volley deals its damage once.
        Shoot(shot, targetTile.get(), points[i].get(), attInstance, i + 1 == points.size());
        if (delayBetweenShootPoint > 0) co_await engine::WaitSeconds{delayBetweenShootPoint};
    }
    hold.Complete(0.15f);

    co_await engine::WaitUntil{[] { return TurnControl::ClearToProceed(); }};
    // The victory animation needs both a dead target and no attack left; a unit that can still
    // strike goes straight on to FinishAction.
    if (Gone(targetUnit) && attackRemain == 0)
        if (UnitAnimation* a = unitAnim.get()) a->AnimationSpecial("Victory");
    FinishAction();

    // The turret swings back after the action is already finished, so the player need not wait for
    // it. A unit whose turret is its own object is left out, as this would turn the whole unit to
    // its local zero rotation.
    if (turretObject && turretObject.get() != object())
        while (!RotateTurretToOrigin() && !aiming) co_await engine::NextFrame{};
}

// Turns the unit one frame's step toward its target and returns true once the remaining angle is
// small enough; callers repeat it each frame. With a frame of 0.02 s and rotateSpeed 10, t is 0.2,
// so a fifth of the remaining angle is covered. Steps shrink as the goal nears, which is why the
// end test is a tolerance in degrees and not equality.
bool Unit::Aiming(Tile* targetTile, Unit* targetUnit) {
    engine::Transform* body = thisT ? thisT : &transform();
    // A template without a turning speed aims at once rather than never.
    const float t = rotateSpeed > 0 ? engine::Time::deltaTime() * rotateSpeed : 1.0f;
    // The tile comes first, then the unit, then the body's own position. In the last case the
    // direction is zero and LookOr keeps the present heading, so a counter whose attacker has
    // vanished does not aim forever.
    const engine::Vector3 tilePos =
        targetTile ? targetTile->GetPos() : (targetUnit ? targetUnit->transform().position() : body->position());
    const engine::Vector3 aimPoint = targetUnit ? targetUnit->GetTargetT().position() : tilePos;
    const engine::Quaternion R = LookOr(tilePos - body->position(), body->rotation());
    engine::Transform* turret = turretObject ? &turretObject->transform() : body;
    engine::Transform* barrel = barrelObject ? &barrelObject->transform() : nullptr;

    if (!rotateTurretOnly) body->SetRotation(engine::Quaternion::Slerp(body->rotation(), R, t));
    if (rotateTurretAimInXAxis && barrel) {
        turret->SetRotation(engine::Quaternion::Slerp(turret->rotation(), R, t));
        // Only the pitch goes to the barrel, as a local rotation, because the turret already
        // supplies the heading. Both parts must be within half a degree before the shot may go.
        const float pitch = LookOr(aimPoint - barrel->position(), barrel->rotation()).eulerAngles().x;
        const engine::Quaternion goal = engine::Quaternion::Euler(pitch, 0, 0);
        barrel->SetLocalRotation(engine::Quaternion::Slerp(barrel->localRotation(), goal, t));
        return engine::Quaternion::Angle(turret->rotation(), R) < 0.5f &&
               engine::Quaternion::Angle(barrel->localRotation(), goal) < 0.5f;
    }
    if (rotateTurretAimInXAxis && turret != body) {
        // No barrel to aim from: the turret turns toward the aim point in the board plane.
        engine::Vector3 d = aimPoint - turret->position();
        d.y = 0;
        const engine::Quaternion goal = LookOr(d, R);
        turret->SetRotation(engine::Quaternion::Slerp(turret->rotation(), goal, t));
        return engine::Quaternion::Angle(turret->rotation(), goal) < 0.5f;
    }
    // Without a separate turret object, turret is the body itself, so this line turns the unit
    // even when rotateTurretOnly is set.
    turret->SetRotation(engine::Quaternion::Slerp(turret->rotation(), R, t));
    return engine::Quaternion::Angle(turret->rotation(), R) < 1.0f;
}

// Moves turret and barrel one step toward their local zero rotation and returns true when both are
// within one degree. The barrel is turned before its angle is tested, so it keeps moving while the
// turret is still on its way.
bool Unit::RotateTurretToOrigin() {
    const float t = rotateSpeed > 0 ? engine::Time::deltaTime() * rotateSpeed : 1.0f;
    engine::Transform* turret = turretObject ? &turretObject->transform() : &transform();
    turret->SetLocalRotation(engine::Quaternion::Lerp(turret->localRotation(), engine::Quaternion::identity, t));
    bool done = engine::Quaternion::Angle(turret->localRotation(), engine::Quaternion::identity) < 1.0f;
    if (engine::SceneObject* b = barrelObject.get()) {
        engine::Transform& barrel = b->transform();
        barrel.SetLocalRotation(engine::Quaternion::Slerp(barrel.localRotation(), engine::Quaternion::identity, t));
        done = done && engine::Quaternion::Angle(barrel.localRotation(), engine::Quaternion::identity) < 1.0f;
    }
    return done;
}

// Fires one shot from one shoot point. The attack result travels with the shot and takes effect on
// arrival; shots before the last carry none and are purely visual.
void Unit::Shoot(const engine::TemplateRef& shot, Tile* targetTile, engine::SceneObject* sp,
                 std::shared_ptr<AttackInstance> attInstance, bool lastShootPoint) {
    engine::Transform& from = sp ? sp->transform() : transform();
    engine::SceneObject* obj =
        shot.empty() ? nullptr : engine::Instantiate(shot.path, nullptr, from.position(), from.rotation());
    ShootObject* so = obj ? obj->GetComponent<ShootObject>() : nullptr;
    if (!so) {
        // A unit without a usable shot still lands its hit, at once.
        engine::Log::Warning("unit '" + unitName + "': shot template '" + shot.path +
                             "' has no ShootObject; the hit lands at once");
        if (obj) engine::Destroy(obj);
        // The fallback obeys the same rule as real shots: points before the last do nothing,
        // otherwise a unit with three shoot points would hit three times.
        if (!lastShootPoint || !attInstance) return;
        if (attInstance->isAbility)
            AbilityShootObjectHit(attInstance->unitAbilityID);
        else if (!Gone(attInstance->tgtUnit))
            attInstance->tgtUnit->ApplyAttack(*attInstance);
        return;
    }
    // Whoever stands on the tile at the moment of firing sets the aim point; an empty tile is
    // aimed at itself, and without a tile the shot stays at its starting point.
    Unit* onTile = targetTile ? targetTile->unit.get() : nullptr;
    const engine::Vector3 aim = onTile ? onTile->GetTargetT().position()
                                       : (targetTile ? targetTile->GetPos() : from.position());
    if (attInstance && attInstance->isAbility)
        so->Shoot(aim, lastShootPoint ? attInstance : nullptr);
    else if (lastShootPoint && attInstance)
        so->Shoot(attInstance);
    else
        so->Shoot(aim, nullptr);
}

// AI units are not handed on here. A player unit with nothing left to do is reported as depleted,
// otherwise it is selected again so the player can go on.
void Unit::FinishAction() {
    if (isAIUnit || IsDestroyed()) return;
    if (IsAllActionCompleted())
        FactionManager::UnitMoveDepleted(this);
    else
        GameControl::SelectUnit(this);
}

// --- counter-attack --------------------------------------------------------------------------------------

bool Unit::CanCounter(Unit* unit) {
    if (!unit || !GameControl::EnableCounter() || IsStunned() || counterRemain <= 0) return false;
    if (GridManager::GetDistance(unit->tile.get(), tile.get(), false) > GetAttackRange()) return false;
    if (!GameControl::EnableFogOfWar()) return true;
    if (requireDirectLOSToAttack && !FogOfWar::InLOS(unit->tile.get(), tile.get(), false)) return false;
    return FogOfWar::IsTileVisibleToFaction(unit->tile.get(), factionID);
}

void Unit::Counter(Unit* targetUnit) {
    if (!object() || !object()->activeInHierarchy()) return;
    // Held from the decision on, so nothing slips in between the hit and the counter.
    StartRoutine(CounterRoutine(targetUnit, GateHold::Take()));
}

// Waits for the attack to land, then aims, rolls its own result and fires like AttackRoutine. The
// hold is a parameter so that it lives in the routine itself and lasts through the waits.
engine::Routine Unit::CounterRoutine(engine::Ref<Unit> attacker, GateHold hold) {
    // Clear but for this counter's own hold: the attack's shots have landed and its routine let go.
    co_await engine::WaitUntil{
        [] { return TurnControl::actionInProgress <= 1 && !TurnControl::CounterInProgress(); }};
    // A unit that was killed or pushed back, or whose attacker is gone, gives up its counter. The
    // hold must be completed on this path too, and counterRemain is untouched because it is
    // reduced further down.
    if (IsDestroyed() || Gone(attacker) || AreculeCeTour) {
        hold.Complete(0);
        co_return;
    }
    co_await engine::WaitUntil{[] { return TurnControl::ClearToCounter(); }};
    StartDelayedTextOverlay(transform().position(), Localisation::Ltxt[TextSlots::kCounterAttack],
                            engine::Color(1, 0.77f, 0, 1));
    if (ContreAttSound) AudioManager::PlaySound(ContreAttSound);
    counterRemain -= 1;

    while (!Aiming(attacker ? attacker->tile.get() : nullptr, attacker.get())) co_await engine::NextFrame{};
    if (UnitAnimation* a = unitAnim.get()) a->Attack();
    if (UnitAudio* s = unitAudio.get()) s->Attack();
    // The counter is rolled here, after the attack has landed, and marked as a counter by the last
    // argument, where Attack passes false.
    auto instance = std::make_shared<AttackInstance>(this, attacker.get(), true);
    instance->Process();
    const engine::TemplateRef shot = shootObject.empty() ? GameControl::GetDefaultShootObject() : shootObject;
    co_await engine::WaitSeconds{ShootObject::GetDelayBeforeShooting(shot)};

    Tile* targetTile = attacker ? attacker->tile.get() : nullptr;
    const std::vector<engine::Ref<engine::SceneObject>> points = shootPointList;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Shoot(shot, targetTile, points[i].get(), instance, i + 1 == points.size());
        if (delayBetweenShootPoint > 0) co_await engine::WaitSeconds{delayBetweenShootPoint};
    }
    hold.Complete(0.15f);
    if (!isAIUnit) co_await engine::WaitSeconds{1.0};

    co_await engine::WaitUntil{[] { return TurnControl::ClearToCounter(); }};
    TurnControl::CounterCompleted(0);

    if (turretObject && turretObject.get() != object())
        while (!RotateTurretToOrigin() && !aiming) co_await engine::NextFrame{};
}

void Unit::OnDestroy() {
    EndRewindHold();
}

// --- a hit lands -----------------------------------------------------------------------------------------

void Unit::ApplyAttack(AttackInstance& attInstance) {
    Unit* attacker = attInstance.srcUnit.get();
    if (attacker) attacker->lastTarget = this;
    lastAttacker = attacker;
    if (isAIUnit && !trigger) trigger = true;

    if (attInstance.missed) {
        TextOverlay(GetTargetT().position(), "missed", kWhite);
        return;
    }
    if (UnitAudio* s = unitAudio.get()) s->Hit();
    if (UnitAnimation* a = unitAnim.get()) a->Hit();
    ApplyDamage(attInstance.damage, false);

    // Cleared before each push attempt and set again when the unit really moves. The waiting
    // CounterRoutine reads it to cancel the counter of a unit that was pushed away.
    AreculeCeTour = false;
    // A target killed by the hit stays where it fell.
    if (attacker && attacker->Recul && !IsDestroyed()) {
        Tile* behind = GetTileRecul(attacker->tile.get(), tile.get());
        // GetTileRecul may return a wall, so walkability is tested here. A wall straight behind
        // stops the push instead of sending the unit off to one side.
        if (behind && behind->walkable) {
            if (!behind->unit) {
                AreculeCeTour = true;
                SetNewTile(behind);
                if (!isAIUnit && onUnitTileMVTE.HasSubscribers()) onUnitTileMVTE.Raise(this, behind);
            } else if (attacker->prefabID == TemplateIds::kOrcNecro) {
                Unit* occupant = behind->unit.get();
                // The unit in the way takes 5 less its own Armure, at least 0: Armure 2 gives 3
                // damage, Armure 7 gives 0. Without the floor, high armour would heal it.
                occupant->ApplyDamage(std::max(0.0f, 5 - occupant->Armure), false);
            }
        }
    }
    if (attacker && (attacker->moveRemain < 1 || attacker->attackRemain < 1)) GridManager::ClearAllTile();

    // Only a longer stun replaces a running one, so durations do not add up: at 2, a new 1 is
    // ignored and a new 3 sets 3. Silence below works the same way.
    if (attInstance.stunned && stunned < attInstance.stun) {
        AddUnitToEffectTracker();
        stunned = attInstance.stun;
        stunCounter.Count(static_cast<float>(attInstance.stun));
        VisualEffectManager::UnitStunned(this, stunned);
    }
    if (attInstance.silenced && silenced < attInstance.silent) {
        AddUnitToEffectTracker();
        silenced = attInstance.silent;
        silentCounter.Count(static_cast<float>(attInstance.silent));
    }
}

// Finds the tile a unit on Def is pushed to by a unit on Att. Returns null when both share a
// position or no neighbour lies roughly behind, as at the board's edge. Height is ignored.
Tile* Unit::GetTileRecul(Tile* Att, Tile* Def) {
    if (!Att || !Def) return nullptr;
    engine::Vector3 away = Def->GetPos() - Att->GetPos();
    away.y = 0;
    if (away.sqrMagnitude() <= 1e-12f) return nullptr;
    away = away.normalized();
    // One tile back, also for a ranged pusher: the neighbour (walls included) most nearly straight behind.
    Tile* best = nullptr;
    // A dot product of 0.5 is 60 degrees off straight behind, so neighbours at that angle or wider
    // are rejected. With Att at x = 0 and Def at x = 3, the neighbour at x = 4 scores 1 and those
    // beside Def score 0. The small margin below keeps the first of two equal candidates.
    float bestDot = 0.5f;
    for (const engine::Ref<Tile>& n : Def->GetNeighbourList(false)) {
        Tile* t = n.get();
        if (!t) continue;
        engine::Vector3 d = t->GetPos() - Def->GetPos();
        d.y = 0;
        const float dot = engine::Vector3::Dot(d.normalized(), away);
        if (dot > bestDot + 1e-4f) {
            bestDot = dot;
            best = t;
        }
    }
    return best;
}

// --- damage and death ------------------------------------------------------------------------------------

void Unit::ApplyDamage(float dmg, bool machine) {
    // A unit dies once, and time-frozen units take nothing from any source.
    if (Freeze || dead_) return;
    engine::Color color(1, 1, 0, 1);
    // Colour follows the exact value while the text is rounded, so 6.4 shows as a red 6 and 6.0 as
    // an orange 6.
    if (dmg > 6)
        color = engine::Color(1, 0, 0, 1);
    else if (dmg > 3)
        color = engine::Color(1, 0.5f, 0, 1);
    StartDelayedTextOverlay(GetTargetT().position(), std::to_string(engine::Mathf::RoundToInt(dmg)), color);

    if (machine) {
        if (!support) {
            support = GridManager::OnGridObject<SupportBatailles>();
        }
        // Must come before HP is reduced, since it compares the damage with the health still left
        // to see whether this hit kills.
        if (SupportBatailles* s = support.get(); s && dmg >= HP && isAIUnit) {
            s->NbrTUESmachines(1);
            s->CumulTUESmachines(1);
        }
    }

    HP -= dmg;
    if (HP <= 0) {
        HP = 0;
        dead_ = true;
        // Dead is a routine and is started on an active object. An inactive unit skips sound,
        // animation and delay, but its destruction is still announced.
        if (object()->activeInHierarchy()) {
            StartRoutine(Dead());
        } else {
            if (onUnitDestroyedE.HasSubscribers()) onUnitDestroyedE.Raise(this);
            engine::Destroy(object());
        }
        ClearVisibleTile();
        // Frees the tile at once, while the body remains for the death animation. Only the tile's
        // link is cleared; the unit keeps its own, which Dead reads after its wait. The comparison
        // protects another unit that may already stand there.
        if (Tile* t = tile.get(); t && t->unit == this) t->unit.reset();
        // Reached when an AI unit dies outside the player's turn, for example from a
        // counter-attack.
        if (isAIUnit && !FactionManager::IsPlayerTurn()) Norvane_GameServices::Unlock_Simple_Achievement(21);
        return;
    }
    if (!DEGATSeffect.empty() && tile)
        engine::Instantiate(DEGATSeffect.path, nullptr, tile->GetPos(), engine::Quaternion::identity);
}

engine::Routine Unit::Dead() {
    if (UnitAudio* s = unitAudio.get()) s->Destroy();
    if (UnitAnimation* a = unitAnim.get()) a->Destroy();
    // Raised while the unit still stands on its tile.
    if (onUnitDestroyedE.HasSubscribers()) onUnitDestroyedE.Raise(this);
    co_await engine::WaitSeconds{0.5};
    // Target point and tile are read before the object is destroyed, because the effect and the
    // event below still need them.
    const engine::Vector3 aim = GetTargetT().position();
    Tile* lastTile = tile.get();
    engine::Destroy(object());
    if (!destroyEffectObj.empty())
        engine::Instantiate(destroyEffectObj.path, nullptr, aim, engine::Quaternion::identity);
    if (prefabID == TemplateIds::kExplodingGoblin && onGobDestroyedE.HasSubscribers())
        onGobDestroyedE.Raise(lastTile);
}

// Hides the tiles this unit could see, except those FogOfWar still reports as visible, so ground
// watched by others stays revealed.
void Unit::ClearVisibleTile() {
    for (const engine::Ref<Tile>& ref : visibleTileList)
        if (Tile* t = ref.get(); t && !FogOfWar::CheckTileVisibility(t)) t->SetVisible(false);
}

// Removes a unit without a death: no damage, sound or death effect, and onUnitSuppE is raised in
// place of onUnitDestroyedE.
void Unit::DestructionUnite() {
    if (onUnitSuppE.HasSubscribers()) onUnitSuppE.Raise(this);
    // Freed only now: the handlers read the unit's tile.
    if (Tile* t = tile.get(); t && t->unit == this) t->unit.reset();
    engine::Destroy(object());
}

// --- damage preview --------------------------------------------------------------------------------------

void Unit::AfficheDG(Tile* srcTile) {
    if (Freeze || !isAIUnit) return;
    Unit* s = GameControl::selectedUnit.get();
    if (!s) return;
    int v = static_cast<int>(s->GetDamageMax() - Armure);
    if (srcTile) {
        // The ally bonus of the present position is taken off, then the one for srcTile is added.
        // With maximum damage 8, Armure 2 and the two-allies effect, 6 becomes 5; three allies
        // around srcTile make it 8. The selected unit itself is not counted, as it may be standing
        // next to that tile.
        for (const Effect& e : s->effectList) {
            if (e.prefabID == TemplateIds::kTwoAlliesEffect) v -= 1;
            if (e.prefabID == TemplateIds::kThreeAlliesEffect) v -= 3;
        }
        int c = 0;
        for (const engine::Ref<Tile>& n : srcTile->GetNeighbourList(false))
            if (n && n->unit && n->unit.get() != s && n->unit->factionID == s->factionID) ++c;
        if (c == 2) v += 1;
        if (c >= 3) v += 3;
    }
    // -1 is the signal for a lethal hit, so the value is first raised to at least 0. Otherwise
    // armour one point above the damage would look like a kill.
    v = std::max(v, 0);
    onUnitAffichageDGE.Raise(this, HP <= v ? -1 : v);
}

// Has no Freeze or isAIUnit test, so a preview can be withdrawn even if the unit was frozen after
// it was shown.
void Unit::EffaceDG() {
    onUnitEffaceDGE.Raise(this);
}

}  // namespace norvane
