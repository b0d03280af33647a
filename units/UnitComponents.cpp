#include "units/UnitComponents.h"

#include "platform/ComponentRegistry.h"
#include "units/AbilityManagerFaction.h"
#include "units/AbilityManagerUnit.h"
#include "units/AudioManager.h"
#include "units/EffectTracker.h"
#include "units/PerkManager.h"
#include "units/Unit.h"

namespace norvane {

void RegisterUnitComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Unit>("Unit")
        .Field("RefTexte", &Unit::RefTexte)
        .Field("prefabID", &Unit::prefabID)
        .Field("factionID", &Unit::factionID)
        .Field("ClassePersonnage", &Unit::ClassePersonnage)
        .Field("NiveauPersonnage", &Unit::NiveauPersonnage)
        .Field("trigger", &Unit::trigger)
        .Field("damageType", &Unit::damageType)
        .Field("armorType", &Unit::armorType)
        .Field("hitThreshold", &Unit::hitThreshold)
        .Field("targetPoint", &Unit::targetPoint)
        .Field("requireDirectLOSToAttack", &Unit::requireDirectLOSToAttack)
        .Field("value", &Unit::value)
        .Field("moveSpeed", &Unit::moveSpeed)
        .Field("rotateSpeed", &Unit::rotateSpeed)
        .Field("defaultHP", &Unit::defaultHP)
        .Field("defaultAP", &Unit::defaultAP)
        .Field("HP", &Unit::HP)
        .Field("AP", &Unit::AP)
        .Field("moveAPCost", &Unit::moveAPCost)
        .Field("attackAPCost", &Unit::attackAPCost)
        .Field("monture", &Unit::monture)
        .Field("FeuApaisant", &Unit::FeuApaisant)
        .Field("SerrezCoudes", &Unit::SerrezCoudes)
        .Field("Recul", &Unit::Recul)
        .Field("MortExplo", &Unit::MortExplo)
        .Field("TransfoMonstre", &Unit::TransfoMonstre)
        .Field("Contamination", &Unit::Contamination)
        .Field("ShakeAttack", &Unit::ShakeAttack)
        .Field("turnPriority", &Unit::turnPriority)
        .Field("moveRange", &Unit::moveRange)
        .Field("attackRange", &Unit::attackRange)
        .Field("sight", &Unit::sight)
        .Field("movePerTurn", &Unit::movePerTurn)
        .Field("attackPerTurn", &Unit::attackPerTurn)
        .Field("counterPerTurn", &Unit::counterPerTurn)
        .Field("damageMin", &Unit::damageMin)
        .Field("damageMax", &Unit::damageMax)
        .Field("hitChance", &Unit::hitChance)
        .Field("dodgeChance", &Unit::dodgeChance)
        .Field("critChance", &Unit::critChance)
        .Field("critAvoidance", &Unit::critAvoidance)
        .Field("critMultiplier", &Unit::critMultiplier)
        .Field("stunChance", &Unit::stunChance)
        .Field("stunAvoidance", &Unit::stunAvoidance)
        .Field("stunDuration", &Unit::stunDuration)
        .Field("silentChance", &Unit::silentChance)
        .Field("silentAvoidance", &Unit::silentAvoidance)
        .Field("silentDuration", &Unit::silentDuration)
        .Field("flankingBonus", &Unit::flankingBonus)
        .Field("flankedModifier", &Unit::flankedModifier)
        .Field("HPPerTurn", &Unit::HPPerTurn)
        .Field("APPerTurn", &Unit::APPerTurn)
        .Field("PuissanceUnite", &Unit::PuissanceUnite)
        .Field("Armure", &Unit::Armure)
        .Field("abilityIDList", &Unit::abilityIDList)
        .Field("iconSprite", &Unit::iconSprite)
        .Field("Freeze", &Unit::Freeze);

    ComponentRegistry::Register<EffectTracker>("EffectTracker");

    ComponentRegistry::Register<PerkManager>("PerkManager")
        .Field("singleLevelOnly", &PerkManager::singleLevelOnly)
        .Field("saveProgress", &PerkManager::saveProgress)
        .Field("perkCurrency", &PerkManager::perkCurrency)
        .Field("currencyGainOnWin", &PerkManager::currencyGainOnWin);

    ComponentRegistry::Register<AbilityManagerUnit>("AbilityManagerUnit");
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<AbilityManagerFaction>("AbilityManagerFaction");
}

}  // namespace norvane
