/*
 * Keeps lists of the units and tiles that carry effects and has each process its effects on every
 * turn event. Adding is immediate, while a removal is noted in a pending list and carried out by a
 * routine one frame later. Adding again takes the note back, which tells the routine to leave the
 * entry alone. The static calls do nothing until Awake has set instance.
 */
#include "units/EffectTracker.h"

#include <algorithm>

#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "units/Unit.h"

namespace norvane {

namespace {

template <class T>
bool Drop(std::vector<engine::Ref<T>>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

template <class T>
void AddTo(std::vector<engine::Ref<T>>& list, std::vector<engine::Ref<T>>& pending, T* item) {
    Drop(pending, item);
    // An entry is listed once at most, so its effects age once per turn however often it is
    // registered.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

}  // namespace

void EffectTracker::Awake() {
    instance = this;
}

void EffectTracker::OnEnable() {
    GameControl::onIterateTurnE.Add(this, &EffectTracker::IterateEffectDuration);
}

void EffectTracker::OnDisable() {
    GameControl::onIterateTurnE.Remove(this, &EffectTracker::IterateEffectDuration);
}

void EffectTracker::AddUnitWithEffect(Unit* unit) {
    if (instance && unit) AddTo(instance->unitList, instance->pendingUnits_, unit);
}

void EffectTracker::AddTileWithEffect(Tile* tile) {
    if (instance && tile) AddTo(instance->tileList, instance->pendingTiles_, tile);
}

void EffectTracker::RemoveUnitWithEffect(Unit* unit) {
    if (!instance || !unit) return;
    instance->pendingUnits_.emplace_back(unit);
    instance->StartRoutine(instance->RemoveNextFrame(&instance->unitList, &instance->pendingUnits_,
                                                     engine::Ref<Unit>(unit)));
}

void EffectTracker::RemoveTileWithEffect(Tile* tile) {
    if (!instance || !tile) return;
    instance->pendingTiles_.emplace_back(tile);
    instance->StartRoutine(instance->RemoveNextFrame(&instance->tileList, &instance->pendingTiles_,
                                                     engine::Ref<Tile>(tile)));
}

template <class T>
engine::Routine EffectTracker::RemoveNextFrame(std::vector<engine::Ref<T>>* list,
                                               std::vector<engine::Ref<T>>* pending, engine::Ref<T> item) {
    co_await engine::NextFrame{};
    // Registered again in the meantime: the new registration stands.
    if (item && Drop(*pending, item.get())) Drop(*list, item.get());
}

void EffectTracker::IterateEffectDuration() {
    // Indexing with a fresh size each time tolerates a registration made while effects are
    // processed, which could reallocate the list and invalidate iterators.
    for (std::size_t i = 0; i < tileList.size(); ++i)
        if (Tile* t = tileList[i].get()) t->ProcessEffectList();
    // Holds one entry per changed unit, so two units of faction 1 give {1, 1}. It is reported only
    // after both lists have been swept.
    std::vector<int> changed;
    for (std::size_t i = 0; i < unitList.size(); ++i)
        if (Unit* u = unitList[i].get(); u && u->ProcessEffectList()) changed.push_back(u->factionID);
    // Destroyed units and tiles read empty and are dropped here.
    std::erase_if(unitList, [](const engine::Ref<Unit>& u) { return !u; });
    std::erase_if(tileList, [](const engine::Ref<Tile>& t) { return !t; });
    if (!changed.empty()) FactionManager::UnitTurnPriorityChanged(changed);
}

}  // namespace norvane
