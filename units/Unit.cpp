/*
 * Computes a battle unit's effective stats, applies and expires its effects, and keeps its HP, AP
 * and action counters. The effective getters go through Effective, which adds effect, tile and
 * perk terms to the base on each call, so a change in effectList or tile shows without a refresh.
 * ApplyEffect fills that list and ProcessEffectList counts it down. The remaining moves, attacks
 * and counters are stored instead: ResetUnitTurnData sets them from the getters, and an effect
 * arriving later has to adjust them itself.
 */
#include "units/Unit.h"

#include <algorithm>
#include <cmath>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/DataUnit.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "scripted/SupportBatailles.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/AbilityManagerUnit.h"
#include "units/EffectTracker.h"
#include "units/PerkManager.h"
#include "units/TemplateIds.h"
#include "units/TextOverlay.h"
#include "units/UnitAnimation.h"
#include "units/UnitAudio.h"
#include "units/VisualEffectManager.h"

namespace norvane {

namespace {

template <class T>
T Sum(const std::vector<Effect>& effects, T UnitStat::*field) {
    // An empty list gives 0, and an int stat is summed in int, so nothing is rounded.
    T sum = 0;
    for (const Effect& e : effects) sum += e.unitStat.*field;
    return sum;
}

}  // namespace

void Unit::Awake() {
    // Uses the static instance when it is set and otherwise searches the scene, so the lookup does
    // not depend on the camera being set up first.
    MonCameraControl = CameraControl::instance.get() ? CameraControl::instance.get()
                                                    : engine::FindObjectOfType<CameraControl>();
    // Name and description are neighbours in the text table: a RefTexte of 40 reads entries 40 and
    // 41.
    unitName = Localisation::Ltxt[RefTexte];
    desp = Localisation::Ltxt[RefTexte + 1];
    thisT = &transform();
    thisObj = object();
    // Dead references go first, because a list holding only those would not be empty and the
    // unit's own object would not be added as shooting point.
    std::erase_if(shootPointList, [](const engine::Ref<engine::SceneObject>& sp) { return !sp; });
    if (shootPointList.empty()) shootPointList.emplace_back(object());
    if (!turretObject) turretObject = object();
}

void Unit::Start() {
    // Replaces whatever HP the unit had with the effective maximum. AP is refilled only under the
    // restore-each-turn rule and otherwise keeps its value.
    HP = GetFullHP();
    if (GameControl::RestoreUnitAPOnTurn()) AP = GetFullAP();
    HighlightUnit();
    // Comes after HP is set, so that the first rewind snapshot holds the starting HP.
    SaveTimeDatas();
    // A unit created directly in the big form counts as transformed from the start.
    if (prefabID == TemplateIds::kBigMonster) TransformationMonstre = true;
}

bool Unit::InShopScene() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    return scene == "Mode_Free_Boutique" || scene == "Dailyrun_Boutique";
}

// --- effective stats -------------------------------------------------------------------------------------

template <class T>
T Unit::Effective(T base, T UnitStat::*stat, std::type_identity_t<T (Tile::*)() const> onTile,
                  std::type_identity_t<T (*)(int)> perk, PerkSides sides) const {
    // The tile and perk parameters use type_identity_t so that T is deduced from base and stat
    // alone, which lets callers pass a plain nullptr. With a base of 3, effects of +1 and -2, a
    // tile term of 2 and a perk term of 1, the result is 5. Nothing is clamped here; a getter that
    // needs a floor adds its own.
    T v = base + Sum(effectList, stat);
    // A unit on no tile gets zero for this term instead of a null access.
    if (onTile) v = v + (tile ? (tile.get()->*onTile)() : T{});
    // The || binds tighter than the ?:, so the perk is looked up for faction 0 or when Every is
    // passed, and zero is added otherwise.
    if (perk) v = v + (sides == PerkSides::Every || PerkTerms() ? perk(prefabID) : T{});
    return v;
}

float Unit::GetFullHP() const {
    return Effective(defaultHP, &UnitStat::HPBuff, nullptr, &PerkManager::GetUnitHPBuff);
}

float Unit::GetFullAP() const {
    return Effective(defaultAP, &UnitStat::APBuff, nullptr, &PerkManager::GetUnitAPBuff);
}

float Unit::GetMoveAPCost() const {
    if (!GameControl::UseAPForMove()) return 0;
    // Discounts cannot turn a move into a gain: a base of 1 with an effect of -3 costs 0, not -2.
    return std::max(0.0f, Effective(moveAPCost, &UnitStat::moveAPCost, nullptr, &PerkManager::GetUnitMoveAPCost,
                                    PerkSides::Every));
}

float Unit::GetAttackAPCost() const {
    // With the rule off an attack is free, and so is the counter-attack, whose cost is a multiple
    // of this one.
    if (!GameControl::UseAPForAttack()) return 0;
    return std::max(0.0f, Effective(attackAPCost, &UnitStat::attackAPCost, nullptr,
                                    &PerkManager::GetUnitAttackAPCost, PerkSides::Every));
}

float Unit::GetCounterAPCost() const {
    return GetAttackAPCost() * GameControl::GetCounterAPMultiplier();
}

float Unit::GetTurnPriority() const {
    return Effective(turnPriority, &UnitStat::turnPriority, nullptr, &PerkManager::GetUnitTurnPriority);
}

int Unit::GetMoveRange() const {
    return Effective(moveRange, &UnitStat::moveRange, nullptr, &PerkManager::GetUnitMoveRange);
}

int Unit::GetAttackRange() const {
    // Shop units stand on no tile, and perks are left out too, so only base and effects count.
    if (InShopScene()) return Effective(attackRange, &UnitStat::attackRange, nullptr, nullptr);
    return Effective(attackRange, &UnitStat::attackRange, &Tile::GetAttackRange, &PerkManager::GetUnitAttackRange);
}

int Unit::GetSight() const {
    return Effective(sight, &UnitStat::sight, &Tile::GetSight, &PerkManager::GetUnitSight);
}

int Unit::GetMovePerTurn() const {
    return Effective(movePerTurn, &UnitStat::movePerTurn, nullptr, &PerkManager::GetUnitMovePerTurn);
}

int Unit::GetAttackPerTurn() const {
    return Effective(attackPerTurn, &UnitStat::attackPerTurn, nullptr, &PerkManager::GetUnitAttackPerTurn);
}

int Unit::GetCounterPerTurn() const {
    return Effective(counterPerTurn, &UnitStat::counterPerTurn, nullptr, &PerkManager::GetUnitCounterPerTurn);
}

// The plain damage: base and effects only.
float Unit::GetDamage() const {
    return Effective(damageMin, &UnitStat::damage, nullptr, nullptr);
}

// In the shops the low end shows the high one's base.
float Unit::GetDamageMin() const {
    if (InShopScene()) return Effective(damageMax, &UnitStat::damage, nullptr, nullptr);
    return Effective(damageMin, &UnitStat::damage, &Tile::GetDamage, &PerkManager::GetUnitDamage);
}

float Unit::GetDamageMax() const {
    return Effective(damageMax, &UnitStat::damage, &Tile::GetDamage, &PerkManager::GetUnitDamage);
}

float Unit::GetHitChance() const {
    return Effective(hitChance, &UnitStat::hitChance, &Tile::GetHitChance, &PerkManager::GetUnitHitChance);
}

float Unit::GetDodgeChance() const {
    return Effective(dodgeChance, &UnitStat::dodgeChance, &Tile::GetDodgeChance, &PerkManager::GetUnitDodgeChance);
}

float Unit::GetCritChance() const {
    return Effective(critChance, &UnitStat::critChance, &Tile::GetCritChance, &PerkManager::GetUnitCritChance);
}

float Unit::GetCritAvoidance() const {
    return Effective(critAvoidance, &UnitStat::critAvoidance, &Tile::GetCritAvoidance,
                     &PerkManager::GetUnitCritAvoidance);
}

float Unit::GetCritMultiplier() const {
    return Effective(critMultiplier, &UnitStat::critMultiplier, &Tile::GetCritMultiplier,
                     &PerkManager::GetUnitCritMultiplier);
}

float Unit::GetStunChance() const {
    return Effective(stunChance, &UnitStat::stunChance, &Tile::GetStunChance, &PerkManager::GetUnitStunChance);
}

float Unit::GetStunAvoidance() const {
    return Effective(stunAvoidance, &UnitStat::stunAvoidance, &Tile::GetStunAvoidance,
                     &PerkManager::GetUnitStunAvoidance);
}

float Unit::GetSilentChance() const {
    return Effective(silentChance, &UnitStat::silentChance, &Tile::GetSilentChance, &PerkManager::GetUnitSilentChance);
}

float Unit::GetSilentAvoidance() const {
    return Effective(silentAvoidance, &UnitStat::silentAvoidance, &Tile::GetSilentAvoidance,
                     &PerkManager::GetUnitSilentAvoidance);
}

int Unit::GetStunDuration() const {
    return Effective(stunDuration, &UnitStat::stunDuration, &Tile::GetStunDuration, &PerkManager::GetUnitStunDuration);
}

int Unit::GetSilentDuration() const {
    return Effective(silentDuration, &UnitStat::silentDuration, &Tile::GetSilentDuration,
                     &PerkManager::GetUnitSilentDuration);
}

float Unit::GetFlankingBonus() const {
    return Effective(flankingBonus, &UnitStat::flankingBonus, nullptr, &PerkManager::GetUnitFlankingBonus);
}

float Unit::GetFlankedModifier() const {
    return Effective(flankedModifier, &UnitStat::flankedModifier, nullptr, &PerkManager::GetUnitFlankedModifier);
}

float Unit::GetHPPerTurn() const {
    return Effective(HPPerTurn, &UnitStat::HPPerTurn, &Tile::GetHPPerTurn, &PerkManager::GetUnitHPPerTurn);
}

// The modifiers scale the base rate instead of adding to it.
float Unit::GetAPPerTurn() const {
    // With a base of 2 and a single modifier of 0.5 the factor is 1.5 and the unit regains 3 AP; a
    // base of 0 stays 0 whatever the modifiers.
    return APPerTurn * Effective(1.0f, &UnitStat::APPerTurn, &Tile::GetAPPerTurn, &PerkManager::GetUnitAPPerTurn);
}

// These sums are not floored as the AP costs are, so a discount shows as a negative number.
float Unit::GetEffHPBuff() const { return Sum(effectList, &UnitStat::HPBuff); }
float Unit::GetEffAPBuff() const { return Sum(effectList, &UnitStat::APBuff); }
float Unit::GetEffMoveAPCost() const { return Sum(effectList, &UnitStat::moveAPCost); }
float Unit::GetEffAttackAPCost() const { return Sum(effectList, &UnitStat::attackAPCost); }
float Unit::GetEffTurnPriority() const { return Sum(effectList, &UnitStat::turnPriority); }
float Unit::GetEffDamage() const { return Sum(effectList, &UnitStat::damage); }
float Unit::GetEffHitChance() const { return Sum(effectList, &UnitStat::hitChance); }
float Unit::GetEffDodgeChance() const { return Sum(effectList, &UnitStat::dodgeChance); }
float Unit::GetEffCritChance() const { return Sum(effectList, &UnitStat::critChance); }
float Unit::GetEffCritAvoidance() const { return Sum(effectList, &UnitStat::critAvoidance); }
float Unit::GetEffCritMultiplier() const { return Sum(effectList, &UnitStat::critMultiplier); }
float Unit::GetEffStunChance() const { return Sum(effectList, &UnitStat::stunChance); }
float Unit::GetEffStunAvoidance() const { return Sum(effectList, &UnitStat::stunAvoidance); }
float Unit::GetEffSilentChance() const { return Sum(effectList, &UnitStat::silentChance); }
float Unit::GetEffSilentAvoidance() const { return Sum(effectList, &UnitStat::silentAvoidance); }
float Unit::GetEffFlankingBonus() const { return Sum(effectList, &UnitStat::flankingBonus); }
float Unit::GetEffFlankedModifier() const { return Sum(effectList, &UnitStat::flankedModifier); }
float Unit::GetEffHPPerTurn() const { return Sum(effectList, &UnitStat::HPPerTurn); }
float Unit::GetEffAPPerTurn() const { return Sum(effectList, &UnitStat::APPerTurn); }
int Unit::GetEffMoveRange() const { return Sum(effectList, &UnitStat::moveRange); }
int Unit::GetEffAttackRange() const { return Sum(effectList, &UnitStat::attackRange); }
int Unit::GetEffSight() const { return Sum(effectList, &UnitStat::sight); }
int Unit::GetEffMovePerTurn() const { return Sum(effectList, &UnitStat::movePerTurn); }
int Unit::GetEffAttackPerTurn() const { return Sum(effectList, &UnitStat::attackPerTurn); }
int Unit::GetEffCounterPerTurn() const { return Sum(effectList, &UnitStat::counterPerTurn); }
int Unit::GetEffStunDuration() const { return Sum(effectList, &UnitStat::stunDuration); }
int Unit::GetEffSilentDuration() const { return Sum(effectList, &UnitStat::silentDuration); }

// --- actions left ----------------------------------------------------------------------------------------

engine::Transform& Unit::GetTargetT() const {
    // A set target point wins. thisT is null until Awake has run, which is why transform() remains
    // as the last resort.
    if (engine::SceneObject* p = targetPoint.get()) return p->transform();
    return thisT ? *thisT : transform();
}

int Unit::GetEffectiveMoveRange() const {
    // A base of 0 marks a unit that stays put: effects that grant moves do not change this.
    if (movePerTurn == 0) return 0;
    const float cost = GetMoveAPCost();
    // A free move has no AP limit, so a very large number stands in and the division by zero is
    // avoided. With 7 AP and a cost of 2, 3.5 is cut to 3, so a move range of 5 becomes 3.
    const int affordable = cost == 0 ? 999999 : static_cast<int>(std::fabs(AP / cost));
    return std::min(GetMoveRange(), affordable);
}

bool Unit::CanMove() const {
    // A move left in the counter is not enough: a unit whose AP pays for less than one step has an
    // effective range of 0.
    return moveRemain > 0 && GetEffectiveMoveRange() > 0 && stunned <= 0;
}

bool Unit::CanAttack() const {
    if (attackRemain <= 0 || GetAttackRange() <= 0 || stunned > 0) return false;
    return !GameControl::UseAPForAttack() || AP > GetAttackAPCost();
}

bool Unit::IsAllActionCompleted() const {
    // A stunned unit counts as finished even with moves and attacks left.
    if (stunned > 0) return true;
    if (attackRemain > 0 && AP >= GetAttackAPCost()) return false;
    // Reached when no attack is left or affordable; the unit is then finished unless it still has
    // a move and the AP for one step.
    if (moveRemain <= 0) return true;
    return AP < GetMoveAPCost();
}

// --- army records ----------------------------------------------------------------------------------------

DataUnit Unit::GetData() const {
    DataUnit d;
    d.Setup(this);
    return d;
}

void Unit::ModifyStatsToData(const DataUnit& data, int ID) {
    dataID = ID;
    level = data.level;
    // Only -1 stands for the template's value: 0 and other negative values are recorded values too.
    auto take = [](auto recorded, auto& base) {
        if (recorded != -1) base = recorded;
    };
    // The recorded HP becomes the base as well as the current value, so buffs come on top: a
    // record of 12 with a perk of +3 gives a full HP of 15. If Start runs afterwards, it raises HP
    // from 12 to 15.
    if (data.HP != -1) {
        defaultHP = data.HP;
        HP = data.HP;
    }
    if (data.AP != -1) {
        defaultAP = data.AP;
        AP = data.AP;
    }
    take(data.turnPriority, turnPriority);
    take(data.moveRange, moveRange);
    take(data.attackRange, attackRange);
    take(data.hitChance, hitChance);
    take(data.dodgeChance, dodgeChance);
    take(data.damageMin, damageMin);
    take(data.damageMax, damageMax);
    take(data.critChance, critChance);
    take(data.critAvoidance, critAvoidance);
    take(data.critMultiplier, critMultiplier);
    take(data.stunChance, stunChance);
    take(data.stunAvoidance, stunAvoidance);
    take(data.stunDuration, stunDuration);
    take(data.silentChance, silentChance);
    take(data.silentAvoidance, silentAvoidance);
    take(data.silentDuration, silentDuration);
    take(data.HPPerTurn, HPPerTurn);
    take(data.APPerTurn, APPerTurn);
}

// --- effects ---------------------------------------------------------------------------------------------

void Unit::ApplyEffect(const Effect& eff) {
    // A duration of 0 or more puts the effect in the list; a negative one leaves only its
    // immediate parts. Listing comes first, so that GetFullHP and GetFullAP, the caps used further
    // down, already count the effect's own buffs.
    if (eff.stun > 0 || eff.duration >= 0) {
        AddUnitToEffectTracker();
        if (eff.duration >= 0) {
            effectList.push_back(eff);
            // The count starts on the stored copy, since eff is const and belongs to the caller.
            effectList.back().StartDurationCount();
            if (GameControl::GetGamePhase() == _GamePhase::Play && OnUnitProcessEffectsE.HasSubscribers())
                OnUnitProcessEffectsE.Raise(this);
        }
    }

    // One draw decides the direction: a range of -4 to -2 may give -3, which becomes 3 points of
    // damage. A positive draw heals, and exactly 0 does neither.
    const float v = engine::Random::Range(eff.HPMin, eff.HPMax);
    if (v > 0) {
        RestoreHP_SORT(v);
    } else if (v < 0) {
        if (UnitAudio* s = unitAudio.get()) s->Hit();
        if (UnitAnimation* a = unitAnim.get()) a->Hit();
        ApplyDamage(-v, false);
    }

    AP = std::clamp(AP + std::min(eff.APMin, eff.APMax), 0.0f, GetFullAP());

    // A longer stun replaces a shorter one and never adds to it: with 2 left, a new stun of 1
    // changes nothing and one of 3 sets 3.
    if (eff.stun >= 1 && stunned < eff.stun) {
        stunned = eff.stun;
        // The counter must be set along with stunned, because ProcessEffectList overwrites stunned
        // from it.
        stunCounter.Count(static_cast<float>(eff.stun));
        VisualEffectManager::UnitStunned(this, stunned);
    }

    // The sight getter follows the list by itself, but the fog does not, so it needs this refresh.
    if (eff.unitStat.sight != 0 && !isAIUnit) SetupFogOfWar(false);
    // The turn's counters were already filled, so the bonus is added here to be usable at once.
    if (eff.unitStat.counterPerTurn >= 1) counterRemain += eff.unitStat.counterPerTurn;
    if (RequireReselect(eff)) {
        // A negative stat takes moves away and may push the counter below 0, which CanMove treats
        // as none left.
        moveRemain += eff.unitStat.movePerTurn;
        attackRemain += eff.unitStat.attackPerTurn;
        // Selected again because the ranges and counts the selection was based on may have
        // changed.
        if (GameControl::selectedUnit == this) GameControl::SelectUnit(tile.get());
    }
}

void Unit::RemoveEffect(int effectID, bool critiqueOnly) {
    const std::string& sleepName = Localisation::Ltxt[TextSlots::kSleep];
    for (std::size_t i = 0; i < effectList.size(); ++i) {
        Effect& e = effectList[i];
        if (e.prefabID != effectID) continue;
        // critiqueOnly spares sleep, so removing the number it shares with the two-allies mark
        // takes only the mark. The match needs the effect's name to hold the same localised text.
        if (critiqueOnly && e.name == sleepName) continue;
        // A full removal also ends the stun, whichever effect caused it, but only once a matching
        // effect is found.
        if (!critiqueOnly) stunned = 0;
        e.duration = 0;
        effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(i));
        if (OnUnitProcessEffectsE.HasSubscribers()) OnUnitProcessEffectsE.Raise(this);
        // Only the first match goes; a unit carrying the same number twice keeps the second.
        // Leaving here also keeps the loop from running on over shifted indexes.
        return;
    }
}

bool Unit::ProcessEffectList() {
    // The counter does the counting and stunned is its whole-number copy, so a remainder below 1
    // already reads as not stunned.
    if (stunned > 0) {
        stunCounter.Iterate();
        stunned = static_cast<int>(stunCounter.duration);
    }
    if (silenced > 0) {
        silentCounter.Iterate();
        silenced = static_cast<int>(silentCounter.duration);
    }
    bool priorityChanged = false;
    // The index is signed because removing entry 0 takes it to -1 before the loop brings it back
    // to 0.
    for (int i = 0; i < static_cast<int>(effectList.size()); ++i) {
        Effect& e = effectList[static_cast<std::size_t>(i)];
        e.IterateDuration();
        if (e.duration <= 0) {
            if (e.prefabID == TemplateIds::kSleepEffect) {
                if (engine::SceneObject* fx = sommeilEffet.get()) engine::Destroy(fx);
            }
            // Must be read before the erase, after which e no longer refers to this effect. The
            // return value tells the caller that an expired effect had been altering the turn
            // priority.
            if (e.unitStat.turnPriority != 0) priorityChanged = true;
            effectList.erase(effectList.begin() + i);
            // With entry 1 of three erased, the old entry 2 sits at index 1; stepping back keeps
            // it from being skipped.
            --i;
        }
        // Raised once per effect handled, expired or not, and after the erase, so subscribers see
        // the shortened list.
        if (OnUnitProcessEffectsE.HasSubscribers()) OnUnitProcessEffectsE.Raise(this);
    }
    // The unit stays tracked while any of the three remains, since a stun or silence can outlast
    // the listed effects.
    if (stunned == 0 && silenced == 0 && effectList.empty()) EffectTracker::RemoveUnitWithEffect(this);
    return priorityChanged;
}

bool Unit::RequireReselect(const Effect& eff) {
    const UnitStat& s = eff.unitStat;
    // These stats change where the unit can go, see or strike, or how often; others, such as
    // damage or hit chance, need no new selection.
    return s.movePerTurn != 0 || s.attackPerTurn != 0 || s.moveRange != 0 || s.attackRange != 0 || s.sight != 0;
}

void Unit::AddUnitToEffectTracker() {
    if (stunned > 0 && silenced > 0 && !effectList.empty()) return;
    EffectTracker::AddUnitWithEffect(this);
}

// --- HP and AP -------------------------------------------------------------------------------------------

void Unit::RestoreHP_SORT(float val) {
    // Kept so that the support totals receive the real gain while the text shows the requested
    // amount: 8 of 10 HP healed by 5 records 2 and shows +5.
    const float old = HP;
    HP = std::min(HP + val, GetFullHP());
    if (!isAIUnit) {
        support = GridManager::OnGridObject<SupportBatailles>();
        if (SupportBatailles* s = support.get()) {
            s->NbrCumulSoins(HP - old);
            s->NbrHPsoins(HP - old);
        }
    }
    StartDelayedTextOverlay(GetTargetT().position(), "+" + std::to_string(engine::Mathf::RoundToInt(val)),
                            engine::Color(0, 1, 0, 1));
}

void Unit::RestoreHP_FEU(float val) {
    HP = std::min(HP + val, GetFullHP());
    Norvane_GameServices::Update_Achievement_NbrSoins(static_cast<int>(val));
    StartDelayedTextOverlay(GetTargetT().position(), "+" + std::to_string(engine::Mathf::RoundToInt(val)),
                            engine::Color(0, 1, 0, 1));
}

void Unit::RestoreHP_AI(float val) {
    // Feeds no total or achievement, unlike the two variants above.
    HP = std::min(HP + val, GetFullHP());
    StartDelayedTextOverlay(GetTargetT().position(), "+" + std::to_string(engine::Mathf::RoundToInt(val)),
                            engine::Color(0, 1, 0, 1));
}

void Unit::ResetUnitTurnData() {
    // The counters are set, not added to, so unused actions do not carry over. Effects still
    // listed at this moment shape the new values.
    moveRemain = GetMovePerTurn();
    attackRemain = GetAttackPerTurn();
    counterRemain = GetCounterPerTurn();
    disableAbilities = 0;
    // AP is either refilled or raised by the regeneration up to the maximum, as in 8 of 10 plus 3
    // giving 10.
    if (GameControl::RestoreUnitAPOnTurn())
        AP = GetFullAP();
    else
        AP = std::min(AP + GetAPPerTurn(), GetFullAP());
    // No lower bound: a negative regeneration lowers HP but never kills.
    HP = std::min(HP + GetHPPerTurn(), GetFullHP());
}

void Unit::StartDelayedTextOverlay(const engine::Vector3& pos, std::string text, const engine::Color& color) {
    // A unit whose object is missing or inactive shows no text.
    if (object() && object()->activeInHierarchy()) StartRoutine(DelayedTextOverlay(pos, std::move(text), color));
}

engine::Routine Unit::DelayedTextOverlay(engine::Vector3 pos, std::string text, engine::Color color) {
    // The parameters are taken by value because callers pass temporaries that are gone by the time
    // this wait ends.
    co_await engine::WaitSeconds{0.5f};
    TextOverlay(pos, std::move(text), color);
}

// --- leaving the board -----------------------------------------------------------------------------------

bool Unit::IsDestroyed() const {
    return dead_ || !object() || object()->destroyPending();
}

// --- selection and abilities -----------------------------------------------------------------------------

void Unit::InitUnitAbility() {
    // Appends to the authored list, so a second call would add the perk abilities twice.
    for (int id : PerkManager::GetUnitAbilityIDList(prefabID)) abilityIDList.push_back(id);
    abilityList = AbilityManagerUnit::GetAbilityListBasedOnIDList(abilityIDList);
    // Has to follow the assignment above, which replaces the earlier entries and their link to
    // this unit.
    for (UnitAbility& a : abilityList) a.SetUnit(this);
}

void Unit::OnEnable() {
    // Both subscriptions are undone in OnDisable; one left behind would still call a disabled or
    // destroyed unit.
    AbilityManagerUnit::onIterateAbilityCooldownE.Add(this, &Unit::OnIterateAbilityCooldown);
    GameControl::onFinDuTourE.Add(this, &Unit::OnFinDuTour);
}

void Unit::OnDisable() {
    AbilityManagerUnit::onIterateAbilityCooldownE.Remove(this, &Unit::OnIterateAbilityCooldown);
    GameControl::onFinDuTourE.Remove(this, &Unit::OnFinDuTour);
}

void Unit::OnIterateAbilityCooldown() {
    for (UnitAbility& a : abilityList) a.IterateCooldown();
}

void Unit::ClearSelectedAbility() {
    // A negative ID means no ability is selected, so target mode is left alone and no event is
    // raised.
    if (selectedAbilityID < 0) return;
    // Reset before the event, so subscribers already find no ability selected. The event carries
    // this unit because the unit itself stays selected.
    selectedAbilityID = -1;
    GridManager::ClearTargetMode();
    if (onUnitSelectedE.HasSubscribers()) onUnitSelectedE.Raise(this);
}

void Unit::Select() {
    if (onUnitSelectedE.HasSubscribers()) onUnitSelectedE.Raise(this);
}

void Unit::Deselect() {
    if (onUnitSelectedE.HasSubscribers()) onUnitSelectedE.Raise(nullptr);
}

}  // namespace norvane
