/*
 * Supplies units with copies of the ability records and carries out the effect of a unit's cast.
 * Init has to load the static database first; GetAbilityListBasedOnIDList and PerkUnlockNewAbility
 * then clone from it. A cast enters through ApplyAbilityEffect, which starts a routine that shows
 * the visuals, waits out the delay and branches by ability type, leaving the longer branches to
 * ApplyGeneric, ApplySpawn and ApplyPermutation. Static events report cooldown steps, casts,
 * teleports, rewinds and summons to subscribers.
 */
#include "units/AbilityManagerUnit.h"

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "scripted/SupportBatailles.h"
#include "units/SonsprefabsUnites.h"
#include "units/TemplateIds.h"
#include "units/TextOverlay.h"
#include "units/UnitAnimation.h"

#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "units/UnitAbilityDB.h"
#include "units/Unit.h"

namespace norvane {

// The first manager keeps the role and a second one does not replace it. Init repeats the test, so
// instance is set whichever of the two runs first.
void AbilityManagerUnit::Awake() {
    if (!instance) instance = this;
}

void AbilityManagerUnit::Init() {
    if (!instance) instance = this;
    unitAbilityDBList = UnitAbilityDB::LoadClone();
}

void AbilityManagerUnit::OnEnable() {
    GameControl::onIterateTurnE.Add(this, &AbilityManagerUnit::OnIterateTurn);
}

void AbilityManagerUnit::OnDisable() {
    GameControl::onIterateTurnE.Remove(this, &AbilityManagerUnit::OnIterateTurn);
}

void AbilityManagerUnit::Update() {
    Unit* selected = GameControl::selectedUnit.get();
    if (engine::Input::touchCount() == 2 && selected && selected->GetSelectedAbilityID() >= 0)
        selected->ClearSelectedAbility();
    // Read again because the cancel above may have changed the selected unit or its ability.
    selected = GameControl::selectedUnit.get();
    if (engine::Input::GetMouseButtonDown(1) && selected && selected->GetSelectedAbilityID() >= 0)
        selected->ClearSelectedAbility();
}

void AbilityManagerUnit::IterateAbilityCooldown() {
    if (onIterateAbilityCooldownE.HasSubscribers()) onIterateAbilityCooldownE.Raise();
}

void AbilityManagerUnit::AbilityActivated() {
    if (onAbilityActivatedE.HasSubscribers()) onAbilityActivatedE.Raise();
}

void AbilityManagerUnit::PerkUnlockNewAbility(int unitID, int abID) {
    if (!instance) return;
    const UnitAbility* record = nullptr;
    for (const UnitAbility& a : unitAbilityDBList)
        if (a.prefabID == abID) {
            record = &a;
            break;
        }
    if (!record) return;
    for (const auto& ref : FactionManager::GetAllUnit()) {
        Unit* u = ref.get();
        if (!u || u->isAIUnit || u->prefabID != unitID) continue;
        UnitAbility copy = record->Clone(true);
        // The clone is bound to its unit before it is stored, and abilityIDList and abilityList
        // each grow by one entry together.
        copy.SetUnit(u);
        u->abilityIDList.push_back(abID);
        u->abilityList.push_back(std::move(copy));
    }
    if (Unit* selected = GameControl::selectedUnit.get()) selected->Select();
}

std::vector<UnitAbility> AbilityManagerUnit::GetAbilityListBasedOnIDList(const std::vector<int>& IDList) {
    std::vector<UnitAbility> list;
    if (!instance) {
        engine::Log::Warning("AbilityManagerUnit: no manager in the scene, units get no abilities");
        return list;
    }
    // Each requested number yields its own clone, duplicates included: with 7 known and 99
    // unknown, {7, 99, 7} gives two clones of 7.
    for (int id : IDList)
        for (const UnitAbility& a : unitAbilityDBList)
            if (a.prefabID == id) {
                list.push_back(a.Clone(true));
                break;
            }
    return list;
}

engine::RoutineHandle AbilityManagerUnit::ApplyAbilityEffect(Unit* srcUnit, Tile* targetTile, UnitAbility* ability) {
    AbilityManagerUnit* am = instance.get();
    if (!am || !ability) {
        engine::Log::Warning("AbilityManagerUnit: no manager in the scene, the ability has no effect");
        return {};
    }
    if (!targetTile) return {};
    // The ability is passed by value, so the routine does not depend on the caller's pointer once
    // it has started.
    return am->StartRoutine(am->_ApplyAbilityEffect(srcUnit, targetTile, *ability));
}

namespace {

// A unit can be marked destroyed while its reference is still set, so both are tested.
bool Gone(const engine::Ref<Unit>& u) {
    return !u || u->IsDestroyed();
}

void Spawn(const engine::TemplateRef& tpl, const engine::Vector3& pos) {
    if (!tpl.empty()) engine::Instantiate(tpl.path, nullptr, pos, engine::Quaternion::identity);
}

SupportBatailles* Toolbox() {
    return GridManager::OnGridObject<SupportBatailles>();
}

bool Blank(const std::string& trigger) {
    return trigger.empty() || trigger == " ";
}

}  // namespace

// Works in two stages: visuals and animation at once, the effect after delayDuration. Caster and
// tile are tested again after each wait that comes before the effect, since either may have gone
// meanwhile; the routine then ends without the closing hold.
engine::Routine AbilityManagerUnit::_ApplyAbilityEffect(engine::Ref<Unit> srcUnit, engine::Ref<Tile> targetTile,
                                                        UnitAbility ability) {
    using T = UnitAbility::_AbilityType;
    if (Gone(srcUnit) || !targetTile) co_return;
    Unit* caster = srcUnit.get();
    if (!ability.effectObject.empty()) {
        Spawn(ability.effectObject, targetTile->GetPos());
        if (ability.prefabID == TemplateIds::kSleepAbility)
            if (SupportBatailles* s = Toolbox()) s->NoSommeil = false;
        if (ability.type == T::Permutation && caster->tile) Spawn(ability.effectObject, caster->tile->GetPos());
        // For a teleport the on-target object marks the tile being left, not the destination.
        if (ability.type == T::Teleport && caster->tile) Spawn(ability.effectObjectOnTarget, caster->tile->GetPos());
    }
    if (!Blank(ability.TriggerAnimation)) {
        // Units not run by the AI play the trigger unless their prefabID is among
        // kSearchingCasters; AI units play it just for abilities that do not shoot.
        const bool player =
            !caster->isAIUnit && !TemplateIds::In(TemplateIds::kSearchingCasters, caster->prefabID);
        if (player || (caster->isAIUnit && !ability.shoot))
            if (UnitAnimation* a = caster->unitAnim.get()) a->AnimationSpecial(ability.TriggerAnimation);
    }
    if (ability.delayDuration > 0) {
        co_await engine::WaitSeconds{ability.delayDuration};
        if (Gone(srcUnit) || !targetTile) co_return;
    }
    TextOverlay(caster->transform().position(), ability.name);
    Tile* target = targetTile.get();

    switch (ability.type) {
        case T::Generic:
            ApplyGeneric(caster, target, ability);
            break;
        case T::Teleport: {
            if (caster->prefabID == TemplateIds::kScout)
                if (SonsprefabsUnites* s = caster->GetComponent<SonsprefabsUnites>()) s->PlayMySoundName("SP1");
            co_await engine::WaitSeconds{0.2};
            if (Gone(srcUnit) || !targetTile) co_return;
            // Occupancy is tested after the short wait, as another unit may have moved in during
            // it. A caster already on the target tile does not block itself.
            if (Unit* there = target->unit.get(); there && there != caster) {
                engine::Log::Info("teleport of '" + caster->unitName + "' cancelled: its target tile is taken");
                break;
            }
            // The selection is dropped before the move and made anew after it, for player factions
            // alone, so it starts from the new tile.
            GameControl::ClearSelectedUnit();
            caster->SetNewTile(target);
            if (FactionManager::IsPlayerFaction(caster->factionID)) GameControl::SelectUnit(caster);
            if (onUnitFinDeTELEPORTATIONE.HasSubscribers()) onUnitFinDeTELEPORTATIONE.Raise(caster);
            break;
        }
        case T::SpawnNew:
            ApplySpawn(caster, target, ability);
            break;
        case T::ScanFogOfWar: {
            TileList area = GridManager::GetTilesWithinDistance(target, ability.GetAOERange(), false, false);
            area.emplace_back(target);
            for (const auto& t : area)
                if (t) t->ForceVisible(ability.GetDuration());
            break;
        }
        case T::Permutation:
            ApplyPermutation(caster, target);
            break;
        case T::Rewind:
            if (Unit* u = target->unit.get(); u && !u->Freeze) {
                u->UnitRewindTime(true);
                if (OnCibleBackTimeE.HasSubscribers()) OnCibleBackTimeE.Raise(u);
            }
            break;
    }

    // The hold of the effect itself: whoever waits for this routine waits for it too.
    if (ability.AbilityDuration > 0 && !ability.shoot) {
        // Cancelled teleports, summons and swaps reach this hold too, since their branches fall
        // out of the switch normally.
        co_await engine::WaitSeconds{ability.AbilityDuration};
        co_await engine::NextFrame{};
    }
}

// Applies the ability to the target tile and, from a range of 1 up, to the tiles around it. The
// target is added by hand, so range 0 affects that tile alone.
void AbilityManagerUnit::ApplyGeneric(Unit* caster, Tile* target, const UnitAbility& ability) {
    using TT = _TargetType;
    TileList area;
    const int aoe = ability.GetAOERange();
    if (aoe >= 1) area = GridManager::GetTilesWithinDistance(target, aoe, false, false);
    area.emplace_back(target);
    for (const auto& ref : area) {
        Tile* t = ref.get();
        if (!t) continue;
        // Tile effects ignore occupants, so this case is settled before the unit tests below.
        if (ability.targetType == TT::AllTile) {
            t->ApplyEffect(ability.Clone(false));
            Spawn(ability.effectObjectOnTarget, t->GetPos());
            continue;
        }
        Unit* u = t->unit.get();
        if (!u || u->IsDestroyed()) continue;
        const bool same = u->factionID == caster->factionID;
        bool receives = false;
        switch (ability.targetType) {
            case TT::AllUnit:
            // Freeze shields a unit from AllUnit, Tile and FriendlyUnit, while the two hostile
            // types and AnyFriendlyUnit reach it regardless.
            case TT::Tile: receives = !u->Freeze; break;
            case TT::FriendlyUnit: receives = same && !u->Freeze; break;
            case TT::HostileUnit:
            case TT::AnyHostileUnit: receives = !same; break;
            case TT::AnyFriendlyUnit: receives = same; break;
            case TT::AllTile: break;
        }
        if (!receives) continue;
        if (ability.targetType == TT::HostileUnit) {
            // Has to come before ApplyEffect, while HP still holds its value from before the hit.
            // HPMax is negated for the comparison: with -25, a unit at 20 HP counts because 20 <=
            // 25, and one at 30 does not.
            if (ability.prefabID == TemplateIds::kLightningAbility && u->HP <= -ability.HPMax)
                if (SupportBatailles* s = Toolbox()) s->NbrVictimesFoudre(1);
            if (ability.prefabID == TemplateIds::kSleepAbility) u->sommeil = true;
        }
        u->ApplyEffect(ability.Clone(false));
        Spawn(ability.effectObjectOnTarget, t->GetPos());
    }
}

void AbilityManagerUnit::ApplySpawn(Unit* caster, Tile* target, const UnitAbility& ability) {
    if (ability.spawnUnit.empty() || target->unit) {
        engine::Log::Info("summon of '" + caster->unitName + "' cancelled: " +
                          (ability.spawnUnit.empty() ? "no unit to summon" : "its target tile is taken"));
        return;
    }
    engine::SceneObject* o =
        engine::Instantiate(ability.spawnUnit.path, nullptr, target->GetPos(), caster->transform().rotation());
    Unit* u = o ? o->GetComponent<Unit>() : nullptr;
    if (!u) {
        engine::Log::Error("summon template '" + ability.spawnUnit.path + "' holds no unit");
        if (o) engine::Destroy(o);
        return;
    }
    // Template and abilities are set before the unit is placed and registered, and the event is
    // raised last, so subscribers receive a unit that is already on its tile and in its faction.
    u->prefab = ability.spawnUnit;
    u->InitUnitAbility();
    u->SetNewTile(target);
    FactionManager::InsertUnit(u, caster->factionID);
    // Outside the player's turn the selection is left alone. Otherwise the caster is selected
    // again if the new unit is within its move range: with range 3, distance 2 does so and
    // distance 4 does not.
    if (FactionManager::IsPlayerTurn() &&
        GridManager::GetDistance(target, caster->tile.get(), false) <= caster->GetMoveRange())
        GameControl::SelectUnit(caster);
    if (OnSpawnNewUnitE.HasSubscribers()) OnSpawnNewUnitE.Raise(u);
}

void AbilityManagerUnit::ApplyPermutation(Unit* caster, Tile* target) {
    Unit* other = target->unit.get();
    if (!other || other == caster) {
        engine::Log::Info("swap of '" + caster->unitName + "' cancelled: no unit on its target tile");
        return;
    }
    GameControl::ClearSelectedUnit();
    // Saved before the first move, because SetNewTile gives the caster a new tile and the other
    // unit still needs the old one.
    Tile* from = caster->tile.get();
    caster->SetNewTile(target);
    other->SetNewTile(from);
    // Both occupants are written after both moves, so the result does not depend on what the
    // second SetNewTile leaves behind on the tile the other unit departs.
    target->unit = caster;
    if (from) from->unit = other;
    if (FactionManager::IsPlayerFaction(caster->factionID)) GameControl::SelectUnit(caster);
}

}  // namespace norvane
