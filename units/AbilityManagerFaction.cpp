/*
 * Gives the factions of a battle their energy pools and abilities, and carries a chosen ability
 * from selection to effect. _SelectAbility records the choice; then a tile picked in target mode,
 * or a second selection of an ability that needs no target, leads to ActivateAbility, which
 * charges the pool and hands over to CastAbility and the ApplyAbilityEffect routine. The selection
 * is a pair, selectedAbilityID and selectedPool_, and both are list positions, not identifiers.
 * BuildPools has to run before anything can be selected, and the turn event moves energy and
 * cooldowns on.
 */
#include "units/AbilityManagerFaction.h"

#include <algorithm>
#include <string>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/Faction.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "units/FactionAbilityDB.h"
#include "units/ObjectPoolManager.h"
#include "units/Unit.h"

namespace norvane {

void AbilityManagerFaction::Awake() {
    instance = this;
    facAbilityDBList = FactionAbilityDB::Load();
}

void AbilityManagerFaction::Start() {
    BuildPools();
}

void AbilityManagerFaction::OnEnable() {
    GameControl::onIterateTurnE.Add(this, &AbilityManagerFaction::IterateTurn);
}

void AbilityManagerFaction::OnDisable() {
    GameControl::onIterateTurnE.Remove(this, &AbilityManagerFaction::IterateTurn);
}

void AbilityManagerFaction::OnDestroy() {
    // A newer manager may have taken over instance in its Awake, so the reference is dropped only
    // if it still points here.
    if (instance == this) instance.reset();
}

void AbilityManagerFaction::Update() {
    if (engine::Input::touchCount() == 2 || engine::Input::GetMouseButtonDown(1)) _ClearSelectedAbility();
}

void AbilityManagerFaction::BuildPools() {
    abilityFactionList.clear();
    std::vector<Faction>* factions = FactionManager::GetFactionList();
    if (!factions) return;
    for (std::size_t i = 0; i < factions->size(); ++i) {
        const Faction& f = (*factions)[i];
        FactionAbilityFaction pool;
        pool.factionID = f.ID;
        pool.fullEnergy = f.fullEnergy;
        pool.energyGainPerTurn = f.energyGainPerTurn;
        // Pools are appended in loop order, so i is also the pool's position in
        // abilityFactionList, which is how ActivateAbility reads factionIndex.
        pool.Init(static_cast<int>(i), f.unavailableAbilityIDList, startWithFullEnergy, f.isPlayerFaction);
        abilityFactionList.push_back(std::move(pool));
    }
}

// Resolves the selection afresh on each call, so a position out of range gives null. With
// selectedPool_ 1 and selectedAbilityID 2 it yields abilityFactionList[1].facAbilityList[2]. The
// pointer leads into a vector and must not be kept across a change to the pools or their lists.
FactionAbility* AbilityManagerFaction::currentAbility() const {
    if (selectedAbilityID < 0 || selectedPool_ < 0 || selectedPool_ >= static_cast<int>(abilityFactionList.size()))
        return nullptr;
    auto& list = const_cast<FactionAbilityFaction&>(abilityFactionList[static_cast<std::size_t>(selectedPool_)])
                     .facAbilityList;
    return selectedAbilityID < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(selectedAbilityID)]
                                                             : nullptr;
}

FactionAbilityFaction* AbilityManagerFaction::PoolOf(int factionID) {
    for (FactionAbilityFaction& p : abilityFactionList)
        if (p.factionID == factionID) return &p;
    return nullptr;
}

// --- getters ---------------------------------------------------------------------------------------------

const std::vector<FactionAbility>& AbilityManagerFaction::GetAbilityDBList() {
    if (instance) return instance->facAbilityDBList;
    return FactionAbilityDB::Load();
}

float AbilityManagerFaction::GetFactionEnergyFull(int factionID) {
    FactionAbilityFaction* p = instance ? instance->PoolOf(factionID) : nullptr;
    return p ? p->GetEnergyFull() : 0;
}

float AbilityManagerFaction::GetFactionEnergy(int factionID) {
    FactionAbilityFaction* p = instance ? instance->PoolOf(factionID) : nullptr;
    return p ? p->GetEnergy() : 0;
}

float AbilityManagerFaction::GetFactionEnergyGainPerTurn(int factionID) {
    FactionAbilityFaction* p = instance ? instance->PoolOf(factionID) : nullptr;
    return p ? p->GetEnergyGainPerTurn() : 0;
}

// Hands out the pool's own list, so a caller's changes reach the battle. An unknown faction gets
// one shared list, emptied on each such call so that entries added by an earlier caller do not
// linger.
std::vector<FactionAbility>& AbilityManagerFaction::GetFactionAbilityList(int factionID) {
    if (FactionAbilityFaction* p = instance ? instance->PoolOf(factionID) : nullptr) return p->facAbilityList;
    static std::vector<FactionAbility> none;
    none.clear();
    return none;
}

// Takes a position in abilityFactionList, unlike the getters above, which look a pool up by
// faction ID.
float AbilityManagerFaction::GetEnergy(int index) {
    if (!instance || index < 0 || index >= static_cast<int>(instance->abilityFactionList.size())) return 0;
    return instance->abilityFactionList[static_cast<std::size_t>(index)].energy;
}

// --- energy and cooldowns --------------------------------------------------------------------------------

void AbilityManagerFaction::StartCounter() {
    if (instance) instance->counter.Count(1);
}

void AbilityManagerFaction::IterateTurn() {
    IterateCounter();
    IterateAbilityCooldown();
}

void AbilityManagerFaction::IterateCounter() {
    counter.Iterate();
    if (counter.duration != 0) return;
    // The gain is capped at the pool's maximum: with fullEnergy 10, energy 8 and a gain of 5,
    // min(10, 13) leaves 10.
    for (FactionAbilityFaction& p : abilityFactionList) p.energy = std::min(p.fullEnergy, p.energy + p.energyGainPerTurn);
    counter.Count(1);
}

void AbilityManagerFaction::IterateAbilityCooldown() {
    for (FactionAbilityFaction& p : abilityFactionList)
        for (FactionAbility& a : p.facAbilityList) a.IterateCooldown();
}

// --- selection -------------------------------------------------------------------------------------------

std::string AbilityManagerFaction::SelectAbility(int ID) {
    if (!instance) return "error";
    return instance->_SelectAbility(ID);
}

// Returns an empty string when the request was carried out, otherwise the reason for refusing it.
// ID is a position in the selected faction's list, not a prefabID. Selecting the current ability
// again casts it if it needs no target and merely cancels it if it does.
std::string AbilityManagerFaction::_SelectAbility(int ID) {
    if (Unit* u = GameControl::selectedUnit.get(); u && u->GetSelectedAbilityID() >= 0) u->ClearSelectedAbility();
    if (selectedAbilityID >= 0) {
        if (selectedAbilityID == ID) {
            FactionAbility* a = currentAbility();
            // The cast comes before the clearing, because clearing resets requireTargetSelection
            // and the positions that currentAbility reads.
            if (a && !requireTargetSelection) ActivateAbility(*a, nullptr);
            _ClearSelectedAbility();
            return "";
        }
        // The former choice goes before the new one is tested, so a refused request leaves nothing
        // selected.
        _ClearSelectedAbility();
    }
    const int faction = FactionManager::GetSelectedFactionID();
    int poolIndex = -1;
    for (std::size_t i = 0; i < abilityFactionList.size() && poolIndex < 0; ++i)
        if (abilityFactionList[i].factionID == faction) poolIndex = static_cast<int>(i);
    if (poolIndex < 0) return "error";
    std::vector<FactionAbility>& list = abilityFactionList[static_cast<std::size_t>(poolIndex)].facAbilityList;
    if (ID < 0 || ID >= static_cast<int>(list.size())) return "error";
    FactionAbility& ability = list[static_cast<std::size_t>(ID)];
    if (std::string refused = ability.IsAvailable(); !refused.empty()) return refused;

    selectedAbilityID = ID;
    selectedPool_ = poolIndex;
    requireTargetSelection = ability.requireTargetSelection;
    if (requireTargetSelection) {
        // The tile is picked later, so the callback holds a Ref and tests it before use instead of
        // capturing a bare this pointer.
        engine::Ref<AbilityManagerFaction> self = this;
        GridManager::AbilityTargetMode(ability.GetAOERange(), ability.targetType, [self](Tile* tile) {
            if (AbilityManagerFaction* m = self.get()) m->AbilityTargetSelected(tile);
        });
    }
    return "";
}

void AbilityManagerFaction::ClearSelectedAbility() {
    if (instance) instance->_ClearSelectedAbility();
}

void AbilityManagerFaction::_ClearSelectedAbility() {
    // Repeated calls stop here, so Update can call this freely and the event is raised once per
    // cleared selection. The ID is reset before the event, so a handler that clears again also
    // returns at this test.
    if (selectedAbilityID < 0) return;
    selectedAbilityID = -1;
    selectedPool_ = -1;
    requireTargetSelection = false;
    GridManager::ClearTargetMode();
    if (onClearSelectedAbilityE.HasSubscribers()) onClearSelectedAbilityE.Raise();
}

void AbilityManagerFaction::AbilityTargetSelected(Tile* tile) {
    FactionAbility* a = currentAbility();
    // A null tile counts as a cancel, as does a selection that no longer resolves.
    if (!tile || !a) {
        _ClearSelectedAbility();
        return;
    }
    ActivateAbility(*a, tile);
}

// --- casting ---------------------------------------------------------------------------------------------

void AbilityManagerFaction::ActivateAbility(FactionAbility& ability, Tile* tile) {
    // Use and payment come before the event, so listeners already see the lowered energy.
    // Availability is not tested again here; the test in _SelectAbility decides.
    ability.Use();
    const int index = ability.factionIndex;
    // The selected faction is a fallback: a valid factionIndex names the pool that pays, and that
    // pool's faction then owns the effect. With an index out of range no energy is taken.
    int factionID = FactionManager::GetSelectedFactionID();
    if (index >= 0 && index < static_cast<int>(abilityFactionList.size())) {
        FactionAbilityFaction& pool = abilityFactionList[static_cast<std::size_t>(index)];
        pool.energy -= ability.GetCost();
        factionID = pool.factionID;
    }
    if (onAbilityActivatedE.HasSubscribers()) onAbilityActivatedE.Raise();
    CastAbility(ability, tile, factionID);
}

// The effect object needs a tile, so an ability cast without a target spawns none here. The
// default effect runs as a routine and can land after this call has returned.
void AbilityManagerFaction::CastAbility(const FactionAbility& ability, Tile* tile, int factionID) {
    if (!ability.effectObject.empty() && tile)
        ObjectPoolManager::Spawn(ability.effectObject, tile->GetPos(), engine::Quaternion::identity);
    if (ability.useDefaultEffect) StartRoutine(ApplyAbilityEffect(ability, tile, factionID));
}

void AbilityManagerFaction::SpawnEffectObjectOnTarget(const engine::TemplateRef& obj, Tile* targetTile) {
    if (obj.empty() || !targetTile) return;
    engine::Instantiate(obj.path, nullptr, targetTile->GetPos(), engine::Quaternion::identity);
}

// Works on its own copy of the ability, because the routine can outlast the selection it came
// from. F is the side that counts as friendly, passed in since the selected faction may change
// during the delay.
engine::Routine AbilityManagerFaction::ApplyAbilityEffect(FactionAbility ability, engine::Ref<Tile> targetTile,
                                                          int F) {
    if (ability.delayDuration > 0) co_await engine::WaitSeconds{ability.delayDuration};
    const bool hadTarget = static_cast<bool>(targetTile);
    Tile* target = targetTile.get();
    if (hadTarget && !target) co_return;

    auto area = [&]() {
        TileList tiles = GridManager::GetTilesWithinDistance(target, ability.GetAOERange(), false, false);
        // The centre is added by hand, so the target tile is covered whatever the range query
        // returns.
        tiles.emplace_back(target);
        return tiles;
    };

    switch (ability.type) {
        case FactionAbility::_AbilityType::Generic: {
            const FactionAbility eff = ability.Clone(false);
            if (!target) {
                // Without a tile there is no centre to measure from, so AllUnit reaches every unit
                // that FactionManager lists, and other target types do nothing.
                if (ability.targetType != _TargetType::AllUnit) break;
                for (const engine::Ref<Unit>& ref : FactionManager::GetAllUnit()) {
                    Unit* u = ref.get();
                    if (!u) continue;
                    u->ApplyEffect(eff);
                    SpawnEffectObjectOnTarget(ability.effectObjectOnTarget, u->tile.get());
                }
                break;
            }
            for (const engine::Ref<Tile>& ref : area()) {
                Tile* t = ref.get();
                if (!t) continue;
                bool lands = false;
                switch (ability.targetType) {
                    case _TargetType::AllUnit:
                    case _TargetType::Tile:
                        lands = t->unit != nullptr;
                        if (lands) t->unit->ApplyEffect(eff);
                        break;
                    // Sides are judged against F: with F 0, a unit of faction 1 is hit and one of
                    // faction 0 is spared.
                    case _TargetType::HostileUnit:
                        lands = t->unit && t->unit->factionID != F;
                        if (lands) t->unit->ApplyEffect(eff);
                        break;
                    case _TargetType::FriendlyUnit:
                        lands = t->unit && t->unit->factionID == F;
                        if (lands) t->unit->ApplyEffect(eff);
                        break;
                    case _TargetType::AllTile:
                        lands = true;
                        t->ApplyEffect(eff);
                        break;
                    default:
                        break;
                }
                // Spawned just where something was affected, so an empty tile under a unit-only
                // target type shows nothing.
                if (lands) SpawnEffectObjectOnTarget(ability.effectObjectOnTarget, t);
            }
            break;
        }
        case FactionAbility::_AbilityType::SpawnNew: {
            if (!target) break;
            if (ability.spawnUnit.empty()) {
                engine::Log::Warning("Faction ability " + std::to_string(ability.prefabID) + ": no unit to summon");
                break;
            }
            if (target->unit) {
                engine::Log::Warning("Faction ability " + std::to_string(ability.prefabID) +
                                     ": the target tile is taken, nothing is summoned");
                break;
            }
            engine::SceneObject* o =
                engine::Instantiate(ability.spawnUnit.path, nullptr, target->GetPos(), engine::Quaternion::identity);
            Unit* spawned = o ? o->GetComponent<Unit>() : nullptr;
            if (!spawned) {
                engine::Log::Warning("Faction ability " + std::to_string(ability.prefabID) + ": '" +
                                     ability.spawnUnit.path + "' is not a unit");
                // The template has already been instantiated, so an object without a Unit must be
                // destroyed or it would stay in the scene.
                if (o) engine::Destroy(o);
                break;
            }
            spawned->SetNewTile(target);
            FactionManager::InsertUnit(spawned, F);
            // The selected unit is selected again if the newcomer stands within its move range,
            // where the taken tile can matter to its moves. With a range of 4, distance 3 triggers
            // this and distance 5 does not.
            if (Unit* sel = GameControl::selectedUnit.get(); sel && sel->tile &&
                GridManager::GetDistance(target, sel->tile.get(), false) <= sel->GetMoveRange())
                GameControl::SelectUnit(sel);
            break;
        }
        case FactionAbility::_AbilityType::ScanFogOfWar:
            if (!target) break;
            for (const engine::Ref<Tile>& ref : area())
                if (Tile* t = ref.get()) t->ForceVisible(ability.GetDuration());
            break;
    }
}

// --- perks -----------------------------------------------------------------------------------------------

void AbilityManagerFaction::PerkUnlockNewAbility(int ID) {
    AbilityManagerFaction* m = instance.get();
    if (!m) return;
    // ID is matched against prefabID here, not against a list position; an ability missing from
    // the database changes nothing.
    auto it = std::find_if(m->facAbilityDBList.begin(), m->facAbilityDBList.end(),
                           [ID](const FactionAbility& a) { return a.prefabID == ID; });
    if (it == m->facAbilityDBList.end()) return;
    std::vector<Faction>* factions = FactionManager::GetFactionList();
    for (std::size_t p = 0; p < m->abilityFactionList.size(); ++p) {
        FactionAbilityFaction& pool = m->abilityFactionList[p];
        // The faction's own flag, as the pools were built from it: a banner bought before play joins too.
        const bool player =
            factions && std::any_of(factions->begin(), factions->end(), [&pool](const Faction& f) {
                return f.ID == pool.factionID && f.isPlayerFaction;
            });
        if (!player) continue;
        FactionAbility copy = it->Clone(true);
        // Has to be the pool's position, since ActivateAbility charges the pool it finds through
        // factionIndex.
        copy.factionIndex = static_cast<int>(p);
        // Appending keeps earlier positions valid, so a current selection still names the same
        // ability.
        pool.facAbilityList.push_back(std::move(copy));
    }
    if (Unit* u = GameControl::selectedUnit.get()) u->Select();
}

}  // namespace norvane
