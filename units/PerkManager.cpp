/*
 * Holds the perks of a run and turns each purchase into totals that are looked up by prefabID.
 * Init fills perkList from the database, then either applies the lists of a single level or reads
 * stored progress. Static calls such as PurchasePerk forward to the live instance. _PurchasePerk
 * pays, saves, raises the events, shortens the prerequisites of other perks and only then adds the
 * perk's effect according to its type.
 */
#include "units/PerkManager.h"

#include <algorithm>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "units/AbilityManagerFaction.h"
#include "units/AbilityManagerUnit.h"
#include "units/PerkDB.h"

namespace norvane {

namespace {

// The pointer goes into the list itself, so it holds only until the list next grows.
template <class M>
M* FindByPrefab(std::vector<M>& list, int prefabID) {
    auto it = std::find_if(list.begin(), list.end(), [prefabID](const M& m) { return m.prefabID == prefabID; });
    return it == list.end() ? nullptr : &*it;
}

// Appends a default entry when the ID is new, so that later purchases for that ID add to the same
// one.
template <class M>
M& FindOrAppend(std::vector<M>& list, int prefabID) {
    if (M* m = FindByPrefab(list, prefabID)) return *m;
    list.emplace_back();
    list.back().prefabID = prefabID;
    return list.back();
}

bool Contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

void PerkManager::Awake() {
    // The first manager is kept for the whole run; a later scene's own copy goes at the end of the frame
    // but still reads the stored progress into the kept one.
    // The battle controller may have initialised this one already, which made it the live manager.
    if (!instance)
        instance = this;
    else if (instance != this)
        engine::Destroy(object());
    if (!singleLevelOnly) engine::KeepAcrossScenes(object());
    Init();
}

void PerkManager::OnDestroy() {
    // A surplus copy being destroyed must not clear the link to the kept manager.
    if (instance == this) instance.reset();
}

void PerkManager::Init() {
    // Init can be called before Awake, which calls it again; without the guard a single level
    // would append its perks twice.
    if (init) return;
    init = true;
    // Must precede LoadPerkProgress, which works through instance and would otherwise do nothing.
    if (!instance) instance = this;
    if (singleLevelOnly) {
        for (const Perk& rec : PerkDB::Load()) {
            if (Contains(unavailableIDList, rec.prefabID)) continue;
            perkList.push_back(rec.Clone());
            // Marks the clone, so the purchase does not reach the shared database record.
            if (Contains(purchasedIDList, rec.prefabID)) perkList.back().purchased = true;
        }
        return;
    }
    perkList = PerkDB::LoadClone();
    if (saveProgress) LoadPerkProgress();
}

void PerkManager::SpendCurrency(int val) {
    if (!instance) return;
    // The balance is not checked here; Perk::Purchase compares it with the cost first. A negative
    // val adds: 3 with a val of -2 becomes 5.
    instance->perkCurrency -= val;
    if (instance->saveProgress) SolidPlayerPrefs::SetInt("Vyrn_PerkCurrency", instance->perkCurrency);
    if (onPerkCurrencyE.HasSubscribers()) onPerkCurrencyE.Raise(instance->perkCurrency);
}

std::vector<Perk>& PerkManager::GetPerkList() {
    static std::vector<Perk> none;
    if (!instance) {
        // Callers get a list they can change, so anything put in it earlier is dropped.
        none.clear();
        return none;
    }
    return instance->perkList;
}

std::vector<int> PerkManager::GetFactionAbilityIDList() {
    return instance ? instance->factionAbilityIDList : std::vector<int>{};
}

Perk* PerkManager::GetPerk(int perkID) {
    for (Perk& p : GetPerkList())
        if (p.prefabID == perkID) return &p;
    return nullptr;
}

std::string PerkManager::IsPerkAvailable(int perkID) {
    if (Perk* p = GetPerk(perkID)) return p->IsAvailable();
    return "PerkID doesnt correspond to any perk in the list   " + std::to_string(perkID);
}

bool PerkManager::IsPerkPurchased(int perkID) {
    Perk* p = GetPerk(perkID);
    return p && p->purchased;
}

std::string PerkManager::PurchasePerk(int perkID, bool useCurrency) {
    Perk* p = GetPerk(perkID);
    if (!p) return "PerkID doesnt correspond to any perk in the list";
    // A perk was found, so instance is set: without one the list is empty.
    return instance->_PurchasePerk(*p, useCurrency);
}

std::string PerkManager::PurchasePerk(Perk& perk, bool useCurrency) {
    if (!instance) return "PerkID doesnt correspond to any perk in the list";
    return instance->_PurchasePerk(perk, useCurrency);
}

void PerkManager::LoadPerkProgress() {
    if (instance) instance->_LoadPerkProgress();
}
void PerkManager::SavePerkProgress() {
    if (instance) instance->_SavePerkProgress();
}
void PerkManager::ClearPerkProgress() {
    if (instance) instance->_ClearPerkProgress();
}
void PerkManager::ClearPerks() {
    if (instance) instance->_ClearPerks();
}
void PerkManager::ResetPerkPoint() {
    if (instance) instance->_ResetPerkPoint();
}

void PerkManager::_LoadPerkProgress() {
    // With nothing stored yet, the present value is the default and stays.
    perkCurrency = SolidPlayerPrefs::GetInt("Vyrn_PerkCurrency", perkCurrency);
    // A stored 1 sets the flag, while a 0 or a missing key leaves it as the record had it. The
    // modifier totals are not touched; _PurchasePerk fills those.
    for (Perk& p : perkList)
        if (SolidPlayerPrefs::GetInt(PerkKey(p), 0) == 1) p.purchased = true;
}

void PerkManager::_SavePerkProgress() {
    SolidPlayerPrefs::SetInt("Vyrn_PerkCurrency", perkCurrency);
    for (const Perk& p : perkList) SolidPlayerPrefs::SetInt(PerkKey(p), p.purchased ? 1 : 0);
}

// Erases the stored values and leaves perkCurrency and the flags in memory, the reverse of
// _ClearPerks.
void PerkManager::_ClearPerkProgress() {
    SolidPlayerPrefs::DeleteKey("Vyrn_PerkCurrency");
    for (const Perk& p : perkList) SolidPlayerPrefs::DeleteKey(PerkKey(p));
}

void PerkManager::_ClearPerks() {
    for (Perk& p : perkList) p.purchased = false;
}

void PerkManager::_ResetPerkPoint() {
    perkPoint = static_cast<int>(std::count_if(perkList.begin(), perkList.end(), [](const Perk& p) { return p.purchased; }));
}

std::string PerkManager::_PurchasePerk(Perk& perk, bool useCurrency) {
    // Only the perk of the latest call counts for every unit, even when this call is refused.
    globalUnitModifier = PerkUnitModifier{};
    // A refusal leaves before anything is saved, raised or counted.
    if (std::string refused = perk.Purchase(useCurrency); !refused.empty()) return refused;
    if (saveProgress) _SavePerkProgress();
    // Raised before the switch below, so listeners still see the modifier totals without this
    // perk.
    if (onPerkPurchasedE.HasSubscribers()) onPerkPurchasedE.Raise(&perk);
    // Strikes the bought perk from the prerequisites of those not yet purchased: buying 4 turns a
    // list of 4 and 7 into just 7.
    for (Perk& p : perkList) {
        if (p.purchased || p.prereq.empty()) continue;
        auto it = std::find(p.prereq.begin(), p.prereq.end(), perk.prefabID);
        if (it != p.prereq.end()) p.prereq.erase(it);
    }
    perkPoint += 1;
    if (onPerkPointE.HasSubscribers()) onPerkPointE.Raise(perkPoint);

    switch (perk.type) {
        case _PerkType::Unit:
            for (int id : perk.itemIDList) AddStats(UnitModifierFor(id).stats, perk.stats);
            break;
        case _PerkType::AllUnit:
            AddStats(globalUnitModifier.stats, perk.stats);
            break;
        case _PerkType::UnitAbility:
            for (int id : perk.itemIDList) AddAbilityMods(UnitAbilityModifierFor(id), perk);
            break;
        case _PerkType::AllUnitAbility:
            // Not reset between purchases, unlike globalUnitModifier, so these terms add up over
            // perks.
            AddAbilityMods(globalUnitAbilityModifier, perk);
            break;
        case _PerkType::FactionAbility:
            for (int id : perk.itemIDList) AddAbilityMods(FactionAbilityModifierFor(id), perk);
            break;
        case _PerkType::AllFactionAbility:
            AddAbilityMods(globalFactionAbilityModifier, perk);
            break;
        case _PerkType::NewUnitAbility:
            // A perk naming no unit template has no board unlock to make; an all-units unlock still counts.
            if (perk.itemIDList.empty())
                engine::Log::Warning("Perk " + std::to_string(perk.prefabID) + ": no unit template to unlock ability " +
                                     std::to_string(perk.abilityID) + " for");
            else
                AbilityManagerUnit::PerkUnlockNewAbility(perk.itemIDList[0], perk.abilityID);
            // The ability ID goes to all units or to the first listed template, not to both; later
            // itemIDList entries are not used.
            if (perk.addAbilityToAllUnit)
                globalUnitModifier.abilityIDList.push_back(perk.abilityID);
            else if (!perk.itemIDList.empty())
                UnitModifierFor(perk.itemIDList[0]).abilityIDList.push_back(perk.abilityID);
            break;
        case _PerkType::NewFactionAbility:
            AbilityManagerFaction::PerkUnlockNewAbility(perk.abilityID);
            // Kept as well so that GetFactionAbilityIDList can report it later.
            factionAbilityIDList.push_back(perk.abilityID);
            break;
    }
    return "";
}

// Adds term by term, so perks stack: +2 and +3 damage give +5.
void PerkManager::AddStats(UnitStat& t, const UnitStat& s) {
    // The silence and flanking terms are not carried by perks.
    t.HPBuff += s.HPBuff;
    t.APBuff += s.APBuff;
    t.moveAPCost += s.moveAPCost;
    t.attackAPCost += s.attackAPCost;
    t.turnPriority += s.turnPriority;
    t.moveRange += s.moveRange;
    t.attackRange += s.attackRange;
    t.hitChance += s.hitChance;
    t.dodgeChance += s.dodgeChance;
    t.damage += s.damage;
    t.movePerTurn += s.movePerTurn;
    t.attackPerTurn += s.attackPerTurn;
    t.counterPerTurn += s.counterPerTurn;
    t.critChance += s.critChance;
    t.critAvoidance += s.critAvoidance;
    t.critMultiplier += s.critMultiplier;
    t.stunChance += s.stunChance;
    t.stunAvoidance += s.stunAvoidance;
    t.stunDuration += s.stunDuration;
    t.HPPerTurn += s.HPPerTurn;
    t.APPerTurn += s.APPerTurn;
    t.sight += s.sight;
}

// A Perk left at its declared defaults is not neutral here: abCostMod, abCooldownMod and
// abRangeMod start at 5 and abUseLimitMod at -1.
void PerkManager::AddAbilityMods(PerkAbilityModifier& m, const Perk& p) {
    m.duration += p.abDurationMod;
    m.cost += p.abCostMod;
    m.cooldown += p.abCooldownMod;
    m.useLimit += p.abUseLimitMod;
    m.range += p.abRangeMod;
    m.aoeRange += p.abAOERangeMod;
    m.HP += p.abHPMod;
    m.AP += p.abAPMod;
    m.stun += p.abStunMod;
    AddStats(m.stats, p.stats);
}

void PerkManager::GainPerkCurrencyOnVictory() {
    // Earning is spending a negative amount, which reuses the saving and the event: a gain of 5
    // passes -5.
    if (instance) SpendCurrency(-instance->currencyGainOnWin);
}

// Reading an unknown ID yields the shared empty modifier and adds no entry, unlike
// UnitModifierFor.
const PerkUnitModifier& PerkManager::GetUnitModifier(int prefabID) {
    const PerkUnitModifier* m = FindByPrefab(unitModifierList, prefabID);
    return m ? *m : emptyUnitModifier;
}

const PerkAbilityModifier& PerkManager::GetUnitAbilityModifier(int prefabID) {
    const PerkAbilityModifier* m = FindByPrefab(unitAbilityModifierList, prefabID);
    return m ? *m : emptyAbilityModifier;
}

const PerkAbilityModifier& PerkManager::GetFactionAbilityModifier(int prefabID) {
    const PerkAbilityModifier* m = FindByPrefab(factionAbilityModifierList, prefabID);
    return m ? *m : emptyAbilityModifier;
}

PerkUnitModifier& PerkManager::UnitModifierFor(int prefabID) {
    return FindOrAppend(unitModifierList, prefabID);
}

PerkAbilityModifier& PerkManager::UnitAbilityModifierFor(int prefabID) {
    return FindOrAppend(unitAbilityModifierList, prefabID);
}

PerkAbilityModifier& PerkManager::FactionAbilityModifierFor(int prefabID) {
    return FindOrAppend(factionAbilityModifierList, prefabID);
}

// IDs for all units come first, then the template's own. Duplicates are kept: an ID in both lists
// appears twice.
std::vector<int> PerkManager::GetUnitAbilityIDList(int prefabID) {
    std::vector<int> ids = globalUnitModifier.abilityIDList;
    const std::vector<int>& own = GetUnitModifier(prefabID).abilityIDList;
    ids.insert(ids.end(), own.begin(), own.end());
    return ids;
}

}  // namespace norvane
