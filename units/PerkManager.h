// The perk (banner) manager: the perk list, currency and points, purchases and their stored progress, and
// the static modifier tables that unit getters (faction 0 only) and ability getters add to their values.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "units/Perk.h"
#include "units/PerkAbilityModifier.h"
#include "units/PerkUnitModifier.h"

namespace norvane {

// Keeps the player's perks and turns them into numbers that other code adds to unit and ability
// values. Progress such as the list, the currency and the points sits on a manager object, while
// the modifier records are static and so outlive it. Purchases add to those records through the
// functions ending in ModifierFor, and the getters read them back through UnitTerm, AbilityValue
// or AbilityStat, which sum a shared record and the record of one template. What a getter returns
// is an addend, not a finished value. That summing does not itself test whether a manager exists.
class PerkManager : public engine::Component {
  public:
    using UpdatePerkPointHandler = engine::Event<int>;
    // The events are static, so a listener registers with the class and not with one manager, and
    // replacing the manager leaves the event objects in place.
    static inline engine::Event<int> onPerkPointE;
    static inline engine::Event<int> onPerkCurrencyE;
    using PerkPurchasedHandler = engine::Event<Perk*>;
    static inline engine::Event<Perk*> onPerkPurchasedE;

    bool singleLevelOnly = false;
    bool saveProgress = false;
    std::vector<int> unavailableIDList;
    std::vector<int> purchasedIDList;
    // Perks are stored by value. A pointer or reference to an element stops being valid once the
    // vector reallocates or is reassigned, so fill the list before handing such pointers out, and
    // do not keep them across a change of the list.
    std::vector<Perk> perkList;
    int perkCurrency = 0;
    int currencyGainOnWin = 3;
    int perkPoint = 0;
    std::vector<int> factionAbilityIDList;
    bool init = false;

    static inline engine::Ref<PerkManager> instance;

    // Shared by every manager and every scene for the whole run; never emptied.
    static inline PerkUnitModifier emptyUnitModifier;
    // UnitTerm reads this record whatever number it is asked about, so a bonus placed here reaches
    // every template without an entry in unitModifierList.
    static inline PerkUnitModifier globalUnitModifier;
    // Holds records by value, so a reference to one of them must not be kept while further
    // templates are appended.
    static inline std::vector<PerkUnitModifier> unitModifierList;
    static inline PerkAbilityModifier emptyAbilityModifier;
    // Counterpart of globalUnitModifier for abilities used by units. Faction abilities do not read
    // it, because AbilityValue and AbilityStat switch to globalFactionAbilityModifier when their
    // flag is true.
    static inline PerkAbilityModifier globalUnitAbilityModifier;
    static inline std::vector<PerkAbilityModifier> unitAbilityModifierList;
    static inline PerkAbilityModifier globalFactionAbilityModifier;
    // Unit and faction abilities have separate lists, so one number can stand in both with
    // different modifiers, and a lookup has to say which kind it means.
    static inline std::vector<PerkAbilityModifier> factionAbilityModifierList;

    void Awake() override;
    void OnDestroy() override;
    void Init();

    static bool IsOn() { return static_cast<bool>(instance); }
    // Hands out a reference, so a change made through it alters the list itself; a caller that
    // wants a private list must copy it.
    static std::vector<Perk>& GetPerkList();
    static int GetPerkListCount() { return static_cast<int>(GetPerkList().size()); }
    // This and GetPerkPoint test the instance before reading it, so without a manager both give 0
    // and the caller needs no check of its own.
    static int GetPerkCurrency() { return instance ? instance->perkCurrency : 0; }
    static int GetPerkPoint() { return instance ? instance->perkPoint : 0; }
    // A negative value adds; no bound. Stored at once when the manager saves its progress, so a gain is
    // never lost to a later scene or run.
    static void SpendCurrency(int val);
    static void GainPerkCurrencyOnVictory();
    static std::vector<int> GetFactionAbilityIDList();
    static Perk* GetPerk(int perkID);
    // Answers with text and not with a bool, so unlike IsPerkPurchased the result cannot stand
    // directly as a condition.
    static std::string IsPerkAvailable(int perkID);
    static bool IsPerkPurchased(int perkID);
    static std::string PurchasePerk(int perkID, bool useCurrency);
    static std::string PurchasePerk(Perk& perk, bool useCurrency);
    static void LoadPerkProgress();
    static void SavePerkProgress();
    static void ClearPerkProgress();
    static void ClearPerks();
    static void ResetPerkPoint();

    // The underscore members work on one manager and need an object, while the statics of the same
    // name can be called from anywhere without one.
    std::string _PurchasePerk(Perk& perk, bool useCurrency);
    void _LoadPerkProgress();
    void _SavePerkProgress();
    void _ClearPerkProgress();
    void _ClearPerks();
    void _ResetPerkPoint();

    // The three lookups return const references: they are for reading only. Code that wants to
    // raise a value must go through the matching ModifierFor function, which returns a record it
    // can write to.
    static const PerkUnitModifier& GetUnitModifier(int prefabID);
    static const PerkAbilityModifier& GetUnitAbilityModifier(int prefabID);
    static const PerkAbilityModifier& GetFactionAbilityModifier(int prefabID);
    // The template's modifier, appended when missing (what a purchase for that template adds to).
    static PerkUnitModifier& UnitModifierFor(int prefabID);
    // A reference from here or from FactionAbilityModifierFor should be used at once, since a
    // later call for another template may append to the list and move its records.
    static PerkAbilityModifier& UnitAbilityModifierFor(int prefabID);
    static PerkAbilityModifier& FactionAbilityModifierFor(int prefabID);
    // The all-units abilities first, then the template's own.
    static std::vector<int> GetUnitAbilityIDList(int prefabID);

    // Each unit getter only picks a field of UnitStat; UnitTerm does the lookup and the sum. A new
    // stat needs one more line of this form, with a return type equal to the field's type so that
    // nothing is converted on the way out.
    static float GetUnitHPBuff(int id) { return UnitTerm(&UnitStat::HPBuff, id); }
    static float GetUnitAPBuff(int id) { return UnitTerm(&UnitStat::APBuff, id); }
    static float GetUnitMoveAPCost(int id) { return UnitTerm(&UnitStat::moveAPCost, id); }
    static float GetUnitAttackAPCost(int id) { return UnitTerm(&UnitStat::attackAPCost, id); }
    static float GetUnitTurnPriority(int id) { return UnitTerm(&UnitStat::turnPriority, id); }
    static int GetUnitMoveRange(int id) { return UnitTerm(&UnitStat::moveRange, id); }
    static int GetUnitAttackRange(int id) { return UnitTerm(&UnitStat::attackRange, id); }
    static int GetUnitSight(int id) { return UnitTerm(&UnitStat::sight, id); }
    static int GetUnitMovePerTurn(int id) { return UnitTerm(&UnitStat::movePerTurn, id); }
    static int GetUnitAttackPerTurn(int id) { return UnitTerm(&UnitStat::attackPerTurn, id); }
    static int GetUnitCounterPerTurn(int id) { return UnitTerm(&UnitStat::counterPerTurn, id); }
    static float GetUnitDamage(int id) { return UnitTerm(&UnitStat::damage, id); }
    static float GetUnitHitChance(int id) { return UnitTerm(&UnitStat::hitChance, id); }
    static float GetUnitDodgeChance(int id) { return UnitTerm(&UnitStat::dodgeChance, id); }
    static float GetUnitCritChance(int id) { return UnitTerm(&UnitStat::critChance, id); }
    static float GetUnitCritAvoidance(int id) { return UnitTerm(&UnitStat::critAvoidance, id); }
    static float GetUnitCritMultiplier(int id) { return UnitTerm(&UnitStat::critMultiplier, id); }
    static float GetUnitStunChance(int id) { return UnitTerm(&UnitStat::stunChance, id); }
    static float GetUnitStunAvoidance(int id) { return UnitTerm(&UnitStat::stunAvoidance, id); }
    static int GetUnitStunDuration(int id) { return UnitTerm(&UnitStat::stunDuration, id); }
    static float GetUnitSilentChance(int id) { return UnitTerm(&UnitStat::silentChance, id); }
    static float GetUnitSilentAvoidance(int id) { return UnitTerm(&UnitStat::silentAvoidance, id); }
    static int GetUnitSilentDuration(int id) { return UnitTerm(&UnitStat::silentDuration, id); }
    static float GetUnitFlankingBonus(int id) { return UnitTerm(&UnitStat::flankingBonus, id); }
    static float GetUnitFlankedModifier(int id) { return UnitTerm(&UnitStat::flankedModifier, id); }
    static float GetUnitHPPerTurn(int id) { return UnitTerm(&UnitStat::HPPerTurn, id); }
    static float GetUnitAPPerTurn(int id) { return UnitTerm(&UnitStat::APPerTurn, id); }

    // From here to GetAbilityStun the fields belong to the ability record itself and go through
    // AbilityValue. The flag chooses between faction and unit tables, so passing the wrong one
    // reads another ability's modifiers without any error.
    static int GetAbilityDuration(int id, bool faction) { return AbilityValue(&PerkAbilityModifier::duration, id, faction); }
    static float GetAbilityCost(int id, bool faction) { return AbilityValue(&PerkAbilityModifier::cost, id, faction); }
    static int GetAbilityCD(int id, bool faction) { return AbilityValue(&PerkAbilityModifier::cooldown, id, faction); }
    static int GetAbilityUseLimit(int id, bool faction) { return AbilityValue(&PerkAbilityModifier::useLimit, id, faction); }
    static int GetAbilityRange(int id, bool faction) { return AbilityValue(&PerkAbilityModifier::range, id, faction); }
    static int GetAbilityAOERange(int id, bool faction) { return AbilityValue(&PerkAbilityModifier::aoeRange, id, faction); }
    static float GetAbilityHP(int id, bool faction) { return AbilityValue(&PerkAbilityModifier::HP, id, faction); }
    static float GetAbilityAP(int id, bool faction) { return AbilityValue(&PerkAbilityModifier::AP, id, faction); }
    static int GetAbilityStun(int id, bool faction) { return AbilityValue(&PerkAbilityModifier::stun, id, faction); }
    // From here on the fields come from the UnitStat nested in the ability record, hence
    // AbilityStat. Mind the near twins: GetAbilityHP and GetAbilityStun read the record's own
    // fields, while GetAbilityHPBuff and GetAbilityStunDuration read the nested ones.
    static float GetAbilityHPBuff(int id, bool f) { return AbilityStat(&UnitStat::HPBuff, id, f); }
    static float GetAbilityAPBuff(int id, bool f) { return AbilityStat(&UnitStat::APBuff, id, f); }
    static float GetAbilityMoveAPCost(int id, bool f) { return AbilityStat(&UnitStat::moveAPCost, id, f); }
    static float GetAbilityAttackAPCost(int id, bool f) { return AbilityStat(&UnitStat::attackAPCost, id, f); }
    static float GetAbilityTurnPriority(int id, bool f) { return AbilityStat(&UnitStat::turnPriority, id, f); }
    static int GetAbilityMoveRange(int id, bool f) { return AbilityStat(&UnitStat::moveRange, id, f); }
    static int GetAbilityAttackRange(int id, bool f) { return AbilityStat(&UnitStat::attackRange, id, f); }
    static int GetAbilitySight(int id, bool f) { return AbilityStat(&UnitStat::sight, id, f); }
    static int GetAbilityMovePerTurn(int id, bool f) { return AbilityStat(&UnitStat::movePerTurn, id, f); }
    static int GetAbilityAttackPerTurn(int id, bool f) { return AbilityStat(&UnitStat::attackPerTurn, id, f); }
    static int GetAbilityCounterPerTurn(int id, bool f) { return AbilityStat(&UnitStat::counterPerTurn, id, f); }
    static float GetAbilityDamage(int id, bool f) { return AbilityStat(&UnitStat::damage, id, f); }
    static float GetAbilityHitChance(int id, bool f) { return AbilityStat(&UnitStat::hitChance, id, f); }
    static float GetAbilityDodgeChance(int id, bool f) { return AbilityStat(&UnitStat::dodgeChance, id, f); }
    static float GetAbilityCritChance(int id, bool f) { return AbilityStat(&UnitStat::critChance, id, f); }
    static float GetAbilityCritAvoidance(int id, bool f) { return AbilityStat(&UnitStat::critAvoidance, id, f); }
    static float GetAbilityCritMultiplier(int id, bool f) { return AbilityStat(&UnitStat::critMultiplier, id, f); }
    static float GetAbilityStunChance(int id, bool f) { return AbilityStat(&UnitStat::stunChance, id, f); }
    static float GetAbilityStunAvoidance(int id, bool f) { return AbilityStat(&UnitStat::stunAvoidance, id, f); }
    static int GetAbilityStunDuration(int id, bool f) { return AbilityStat(&UnitStat::stunDuration, id, f); }
    static float GetAbilitySilentChance(int id, bool f) { return AbilityStat(&UnitStat::silentChance, id, f); }
    static float GetAbilitySilentAvoidance(int id, bool f) { return AbilityStat(&UnitStat::silentAvoidance, id, f); }
    static int GetAbilitySilentDuration(int id, bool f) { return AbilityStat(&UnitStat::silentDuration, id, f); }
    static float GetAbilityFlankingBonus(int id, bool f) { return AbilityStat(&UnitStat::flankingBonus, id, f); }
    static float GetAbilityFlankedModifier(int id, bool f) { return AbilityStat(&UnitStat::flankedModifier, id, f); }
    static float GetAbilityHpPerTurn(int id, bool f) { return AbilityStat(&UnitStat::HPPerTurn, id, f); }
    static float GetAbilityAPPerTurn(int id, bool f) { return AbilityStat(&UnitStat::APPerTurn, id, f); }

  private:
    // Only the first argument can change; the second is const and is the side that is read.
    static void AddStats(UnitStat& t, const UnitStat& s);
    static void AddAbilityMods(PerkAbilityModifier& m, const Perk& p);
    // The key is built from the perk's name and not its number: a perk named Armor gets
    // Vyrn_Perk_Armor. Renaming a perk therefore leads to a different key, and two perks with one
    // name share a key.
    static std::string PerkKey(const Perk& p) { return "Vyrn_Perk_" + p.name; }

    // The member pointer fixes T, so int stats are summed as int and float stats as float, with
    // one body serving both.
    template <class T>
    static T UnitTerm(T UnitStat::*field, int prefabID) {
        // With a shared moveRange of 1 and a template's own of 2, the result is 3.
        return globalUnitModifier.stats.*field + GetUnitModifier(prefabID).stats.*field;
    }
    template <class T>
    static T AbilityValue(T PerkAbilityModifier::*field, int prefabID, bool faction) {
        // Both halves of the sum must come from the same kind of table, which is why the flag is
        // tested once and each branch names its own pair.
        if (faction) return globalFactionAbilityModifier.*field + GetFactionAbilityModifier(prefabID).*field;
        return globalUnitAbilityModifier.*field + GetUnitAbilityModifier(prefabID).*field;
    }
    template <class T>
    static T AbilityStat(T UnitStat::*field, int prefabID, bool faction) {
        // Same choice as in AbilityValue, one level deeper: a shared damage of 2 and an own damage
        // of 3 give 5.
        if (faction)
            return globalFactionAbilityModifier.stats.*field + GetFactionAbilityModifier(prefabID).stats.*field;
        return globalUnitAbilityModifier.stats.*field + GetUnitAbilityModifier(prefabID).stats.*field;
    }
};

}  // namespace norvane
