/*
 * Ties the text names of unit-related components and their members to the C++ types, so that they
 * can be found by name at run time. One function does it all: each statement registers a type and
 * then chains its fields and, for a few types, its callable methods. No component is created and
 * no value is set here. The compiler checks the member pointers but not the strings beside them,
 * so a misspelt name still builds.
 */
#include "units/UnitComponents.h"

#include "platform/ComponentRegistry.h"
#include "units/AbilityManagerFaction.h"
#include "units/AbilityManagerUnit.h"
#include "units/AudioManager.h"
#include "units/AutoDestroyObject.h"
#include "units/Campaign_WinningReward.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "units/Machines_De_Guerre.h"
#include "units/DamageTable.h"
#include "units/ObjectPoolManager.h"
#include "units/SelfDeactivator.h"
#include "units/ShootObject.h"
#include "units/SonsprefabsUnites.h"
#include "units/TextureScroll.h"
#include "units/EffectTracker.h"
#include "units/PerkManager.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"
#include "units/UnitAudio.h"
#include "units/VisualEffectManager.h"

namespace norvane {

// Has to run before anything looks these components up by name. Renaming a C++ member forces a
// change to its pointer here, but the string should stay as it is unless the data using it changes
// too. A member added to a class stays unknown to the registry until it gets a line in that
// class's chain.
void RegisterUnitComponents() {
    using engine::ComponentRegistry;
    // Covers a unit's configurable values, with HP and AP next to their defaults. Turn state used
    // in combat, such as attackRemain, counterRemain, stunned and the tile, is not registered and
    // must be set by code. Some settings have a meaning when left out: a rotateSpeed of 0 aims at
    // once, an empty shootObject uses the game's default shot, and an empty DEGATSeffect shows no
    // damage effect. Order matters in shootPointList, as the last entry delivers the hit.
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
        .Field("Freeze", &Unit::Freeze)
        .Field("sommeil", &Unit::sommeil)
        .Field("sommeilEffet", &Unit::sommeilEffet)
        .Field("ChargeSound", &Unit::ChargeSound)
        .Field("ContreAttSound", &Unit::ContreAttSound)
        .Field("RewindSound", &Unit::RewindSound)
        .Field("TimeEffect", &Unit::TimeEffect)
        .Field("PetitMonstre", &Unit::PetitMonstre)
        .Field("TypeChargeParticles", &Unit::TypeChargeParticles)
        .Field("MVTeffect", &Unit::MVTeffect)
        .Field("CHARGEeffect", &Unit::CHARGEeffect)
        .Field("DEGATSeffect", &Unit::DEGATSeffect)
        .Field("destroyEffectObj", &Unit::destroyEffectObj)
        .Field("rotateTurretOnly", &Unit::rotateTurretOnly)
        .Field("rotateTurretAimInXAxis", &Unit::rotateTurretAimInXAxis)
        .Field("turretObject", &Unit::turretObject)
        .Field("barrelObject", &Unit::barrelObject)
        .Field("shootObject", &Unit::shootObject)
        .Field("shootPointList", &Unit::shootPointList)
        .Field("delayBetweenShootPoint", &Unit::delayBetweenShootPoint);

    // One clip for each basic action plus three specials. AnimationSpecial is registered as a
    // method because it is chosen by a text argument; combat code also calls it directly with
    // "Victory", so that word must remain one it understands.
    ComponentRegistry::Register<UnitAnimation>("UnitAnimation")
        .Field("aniRootObj", &UnitAnimation::aniRootObj)
        .Field("clipIdle", &UnitAnimation::clipIdle)
        .Field("clipMove", &UnitAnimation::clipMove)
        .Field("clipAttack", &UnitAnimation::clipAttack)
        .Field("clipHit", &UnitAnimation::clipHit)
        .Field("clipDestroy", &UnitAnimation::clipDestroy)
        .Field("clipVictory", &UnitAnimation::clipVictory)
        .Field("clipSP1", &UnitAnimation::clipSP1)
        .Field("clipSP2", &UnitAnimation::clipSP2)
        .Field("clipSP3", &UnitAnimation::clipSP3)
        .Method("AnimationSpecial", &UnitAnimation::AnimationSpecial);
    // Sounds for the unit's own actions. Combat code triggers attack, hit and destroy through this
    // component and skips them when a unit has none, so it is optional.
    ComponentRegistry::Register<UnitAudio>("UnitAudio")
        .Field("selectSound", &UnitAudio::selectSound)
        .Field("moveSound", &UnitAudio::moveSound)
        .Field("attackSound", &UnitAudio::attackSound)
        .Field("hitSound", &UnitAudio::hitSound)
        .Field("destroySound", &UnitAudio::destroySound)
        .Field("victorySound", &UnitAudio::victorySound);
    // A second set of sounds beside UnitAudio, with PlayMySoundName callable by name. Its field
    // names share the prefix Son_ and do not match those of UnitAudio, so data cannot be moved
    // from one to the other unchanged.
    ComponentRegistry::Register<SonsprefabsUnites>("SonsprefabsUnites")
        .Field("Son_Move", &SonsprefabsUnites::Son_Move)
        .Field("Son_Attack", &SonsprefabsUnites::Son_Attack)
        .Field("Son_Hit", &SonsprefabsUnites::Son_Hit)
        .Field("Son_Destroy", &SonsprefabsUnites::Son_Destroy)
        .Field("Son_Victory", &SonsprefabsUnites::Son_Victory)
        .Field("Son_SP1", &SonsprefabsUnites::Son_SP1)
        .Field("Son_SP2", &SonsprefabsUnites::Son_SP2)
        .Field("Son_SP3", &SonsprefabsUnites::Son_SP3)
        .Method("PlayMySoundName", &SonsprefabsUnites::PlayMySoundName);
    // Scene-wide sound settings, as opposed to the per-unit sounds above. Units play their own
    // clips through its static PlaySound, as with ContreAttSound and RewindSound.
    ComponentRegistry::Register<AudioManager>("AudioManager")
        .Field("musicList", &AudioManager::musicList)
        .Field("playMusic", &AudioManager::playMusic)
        .Field("shuffle", &AudioManager::shuffle)
        .Field("musicSource", &AudioManager::musicSource)
        .Field("gameWonSound", &AudioManager::gameWonSound)
        .Field("gameLostSound", &AudioManager::gameLostSound)
        .Field("abilityActivatedSound", &AudioManager::abilityActivatedSound);
    // Holds the effect for stunned units; ApplyAttack calls UnitStunned when a longer stun takes
    // hold.
    ComponentRegistry::Register<VisualEffectManager>("VisualEffectManager")
        .Field("stunEffect", &VisualEffectManager::stunEffect);
    // Here the key is duration, while AutoDestroyObject below uses Delay with a capital letter.
    // The two are not interchangeable in data.
    ComponentRegistry::Register<SelfDeactivator>("SelfDeactivator")
        .Field("timerTrackType", &SelfDeactivator::timerTrackType)
        .Field("useObjectPool", &SelfDeactivator::useObjectPool)
        .Field("duration", &SelfDeactivator::duration);
    ComponentRegistry::Register<AutoDestroyObject>("AutoDestroyObject").Field("Delay", &AutoDestroyObject::Delay);
    ComponentRegistry::Register<TextureScroll>("TextureScroll")
        .Field("uvAnimationRate", &TextureScroll::uvAnimationRate);

    // A shot template needs this component on the instantiated object itself, where Unit::Shoot
    // looks for it. If it is absent, a warning is logged and the hit lands without any flight. The
    // attack and counter routines ask for the delay before shooting from the template, before a
    // shot exists. hitThreshold is also a key of Unit; each belongs to its own type's chain.
    ComponentRegistry::Register<ShootObject>("ShootObject")
        .Field("delayBeforeShooting", &ShootObject::delayBeforeShooting)
        .Field("type", &ShootObject::type)
        .Field("speed", &ShootObject::speed)
        .Field("beamDuration", &ShootObject::beamDuration)
        .Field("maxShootAngle", &ShootObject::maxShootAngle)
        .Field("maxShootRange", &ShootObject::maxShootRange)
        .Field("hitThreshold", &ShootObject::hitThreshold)
        .Field("effectHitDelay", &ShootObject::effectHitDelay)
        .Field("autoSearchLineRenderer", &ShootObject::autoSearchLineRenderer)
        .Field("shootEffect", &ShootObject::shootEffect)
        .Field("hitEffect", &ShootObject::hitEffect)
        .Field("shootAngleY", &ShootObject::shootAngleY);
    // Shares the key uvAnimationRate with TextureScroll, but each name is bound to its own class's
    // member. No header named after LaserFade is included, so its definition arrives through
    // another one; the same is true of Blink_MGMuzzle and OPMID.
    ComponentRegistry::Register<LaserFade>("LaserFade").Field("uvAnimationRate", &LaserFade::uvAnimationRate);
    ComponentRegistry::Register<Blink_MGMuzzle>("Blink_MGMuzzle").Field("posOffset", &Blink_MGMuzzle::posOffset);
    // Registered without fields: the type can be found by name, but none of its members can be set
    // that way. DamageTable, EffectTracker, Campaign_WinningReward and AbilityManagerUnit are
    // treated alike.
    ComponentRegistry::Register<ObjectPoolManager>("ObjectPoolManager");
    ComponentRegistry::Register<OPMID>("OPMID").Field("ID", &OPMID::ID);
    ComponentRegistry::Register<DamageTable>("DamageTable");

    ComponentRegistry::Register<EffectTracker>("EffectTracker");

    // Exposes progress values, such as the purchased IDs and the currency, alongside the switches
    // singleLevelOnly and saveProgress, so a starting state can be supplied by name as well as the
    // rules.
    ComponentRegistry::Register<PerkManager>("PerkManager")
        .Field("singleLevelOnly", &PerkManager::singleLevelOnly)
        .Field("saveProgress", &PerkManager::saveProgress)
        .Field("unavailableIDList", &PerkManager::unavailableIDList)
        .Field("purchasedIDList", &PerkManager::purchasedIDList)
        .Field("perkCurrency", &PerkManager::perkCurrency)
        .Field("currencyGainOnWin", &PerkManager::currencyGainOnWin);
    ComponentRegistry::Register<Campaign_WinningReward>("Campaign_WinningReward");

    using M = Machines_De_Guerre;
    // The alias M shortens only the C++ side; the registered name stays written out in full.
    // Several keys differ by a letter or two, such as ImageFond and ImagesFond, or coolDown,
    // Cooldowns and CooldownsCourant, so check both halves of a line when editing. The four
    // methods at the end are reachable by name, which means that renaming one of those strings
    // breaks whatever calls it without a compile error.
    ComponentRegistry::Register<M>("Machines_De_Guerre")
        .Field("MonSonClick", &M::MonSonClick)
        .Field("MonSonAttack", &M::MonSonAttack)
        .Field("tooltipObj", &M::tooltipObj)
        .Field("lbTooltipName", &M::lbTooltipName)
        .Field("lbTooltipDesp", &M::lbTooltipDesp)
        .Field("lbTooltipMaxUtil", &M::lbTooltipMaxUtil)
        .Field("lbTooltipCooldown", &M::lbTooltipCooldown)
        .Field("lbTooltipvignette", &M::lbTooltipvignette)
        .Field("ImageFond", &M::ImageFond)
        .Field("MonBouton", &M::MonBouton)
        .Field("imageIcon", &M::imageIcon)
        .Field("coolDown", &M::coolDown)
        .Field("TypeMachine", &M::TypeMachine)
        .Field("MaMachine", &M::MaMachine)
        .Field("ImagesFond", &M::ImagesFond)
        .Field("Icones", &M::Icones)
        .Field("Names", &M::Names)
        .Field("Desps", &M::Desps)
        .Field("CooldownsCourant", &M::CooldownsCourant)
        .Field("AOE", &M::AOE)
        .Field("Cooldowns", &M::Cooldowns)
        .Field("NbrUtilisations", &M::NbrUtilisations)
        .Field("Dispo", &M::Dispo)
        .Field("Effet", &M::Effet)
        .Field("DG", &M::DG)
        .Field("DGperif", &M::DGperif)
        .Field("MonSon", &M::MonSon)
        .Field("MonAttente", &M::MonAttente)
        .Field("MonDelai", &M::MonDelai)
        .Field("DestructionDecors", &M::DestructionDecors)
        .Field("PanelMachinedeGuerre", &M::PanelMachinedeGuerre)
        .Field("BoutonCancel", &M::BoutonCancel)
        .Method("OnAbilityButton", &M::OnAbilityButton)
        .Method("CancelTir", &M::CancelTir)
        .Method("OnHoverAbilityButton", &M::OnHoverAbilityButton)
        .Method("OnExitHoverAbilityButton", &M::OnExitHoverAbilityButton);

    ComponentRegistry::Register<AbilityManagerUnit>("AbilityManagerUnit");
    // The faction-wide counterpart to the unit ability manager above, and the only one of the two
    // with a value that can be set by name.
    ComponentRegistry::Register<AbilityManagerFaction>("AbilityManagerFaction")
        .Field("startWithFullEnergy", &AbilityManagerFaction::startWithFullEnergy);
}

}  // namespace norvane
