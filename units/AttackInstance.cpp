/*
 * Works out the result of one attack and keeps it in the instance's public fields. CalculateChance
 * sets the chances and the flanking flag once both units are known, and Process rolls against
 * them, building the damage up step by step. The calculated and processed flags guard the two
 * stages, and Process calls CalculateChance itself in case it has not run yet.
 */
#include "units/AttackInstance.h"

#include <algorithm>

#include "battle/board/Tile.h"
#include "battle/flow/GameControl.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "units/DamageTable.h"
#include "units/Unit.h"

namespace norvane {

AttackInstance::AttackInstance(Unit* sUnit, Unit* tUnit, bool counter)
    : srcUnit(sUnit), tgtUnit(tUnit), isCounter(counter) {
    CalculateChance();
}

AttackInstance::AttackInstance(Unit* sUnit, int abilityID, float hit)
    : srcUnit(sUnit), isAbility(true), unitAbilityID(abilityID), hitChance(hit) {
    missed = engine::Random::value() > hit;
}

void AttackInstance::SetTarget(Unit* unit) {
    tgtUnit = unit;
    CalculateChance();
}

void AttackInstance::CalculateChance() {
    if (calculated) return;
    Unit* src = srcUnit.get();
    Unit* tgt = tgtUnit.get();
    // While either unit is missing the flag stays clear, so a later SetTarget can still fill in
    // the chances.
    if (!src || !tgt) return;
    calculated = true;

    // Critical hits come from the formation rules of the battle toolbox, not from the units' stats.
    hitChance = 1;
    critChance = 0;
    // A chance of 0.5 against an avoidance of 0.2 gives 0.3; an avoidance above the chance gives
    // 0.
    stunChance = std::clamp(src->GetStunChance() - tgt->GetStunAvoidance(), 0.0f, 1.0f);
    silentChance = std::clamp(src->GetSilentChance() - tgt->GetSilentAvoidance(), 0.0f, 1.0f);

    if (GameControl::EnableFlanking() && src->tile && tgt->tile) {
        const float a = std::min(180.0f, GameControl::GetFlankingAngle());
        const engine::Vector3 dir = tgt->tile->GetPos() - src->tile->GetPos();
        const engine::Quaternion attackRot = engine::Quaternion::LookRotation(dir);
        // dir runs from attacker to target, so a small angle means the target has its back to the
        // attacker. With a flanking angle of 120 the limit is 60 degrees: 30 flanks, 180 (face to
        // face) does not.
        flanked = engine::Quaternion::Angle(attackRot, tgt->transform().rotation()) < 180 - a;
    }
}

void AttackInstance::Process() {
    if (processed) return;
    if (isAbility && engine::Random::value() > hitChance) {
        missed = true;
        return;
    }
    processed = true;
    CalculateChance();
    Unit* src = srcUnit.get();
    Unit* tgt = tgtUnit.get();

    // Five draws whatever the chances, so later rolls never shift with the units' stats.
    if (engine::Random::value() > hitChance) {
        missed = true;
        return;
    }
    const float dmgMin = src ? src->GetDamageMin() : 0;
    const float dmgMax = src ? src->GetDamageMax() : 0;
    damage = engine::Random::Range(dmgMin, dmgMax);
    if (tgt) {
        // Armour comes off before any factor applies: a roll of 12 against 4 leaves 8, and a
        // modifier of 1.5 then makes it 12.
        damage = std::max(damage - tgt->Armure, 0.0f);
        damageTableModifier = DamageTable::GetModifier(tgt->armorType, tgt->damageType);
        damage *= damageTableModifier;
    }
    // A counter-attack takes its own multiplier and never the flanking bonus, even when flanked is
    // set.
    if (isCounter) {
        damage *= GameControl::GetCounterDamageMultiplier();
    } else if (flanked && src && tgt) {
        flankingBonus = 1 + GameControl::GetFlankingBonus() + src->GetFlankingBonus() - tgt->GetFlankedModifier();
        damage *= flankingBonus;
    }
    if (engine::Random::value() < critChance) {
        critical = true;
        if (src) damage *= src->GetCritMultiplier();
    }
    if (engine::Random::value() < stunChance) {
        stunned = true;
        stun = src ? src->GetStunDuration() : 0;
    }
    if (engine::Random::value() < silentChance) {
        silenced = true;
        silent = src ? src->GetSilentDuration() : 0;
    }
    destroyed = tgt && damage > tgt->HP;
}

}  // namespace norvane
