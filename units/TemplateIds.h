// Template numbers (`prefabID`) that carry fixed behaviour in code. Which unit, ability or effect stands
// behind a number is template data; the rules know only the number.
#pragma once

#include <algorithm>
#include <array>

namespace norvane::TemplateIds {

// --- unit templates

inline constexpr int kHealingHeroWide = 0;      // a hero; on the computer's side it heals allies within 3
inline constexpr int kHorseman = 2;             // battle 4's guards, woken when the first jailer dies
inline constexpr int kGoblinFootsoldier = 4;    // a goblin of battle 6's count
inline constexpr int kTrollHunter = 5;          // a troll that casts at the weakest hostile in sight
inline constexpr int kOrcBoss = 8;              // battle 1's boss
inline constexpr int kGoblinSniper = 11;        // a goblin of battle 6's count
inline constexpr int kBallisticTroll = 15;      // a troll carrying a ballista
inline constexpr int kGoblinShaman = 18;        // a goblin that puts the farthest isolated hostile to sleep
inline constexpr int kOrcScout = 19;            // its death lets battle 13's boss raise a skeleton
inline constexpr int kTroll = 21;               // a troll that casts at the most surrounded hostile
inline constexpr int kElementalSummoner = 22;   // summons the elemental and may again once it dies
inline constexpr int kHealingHeroMid = 25;      // a hero; on the computer's side it heals allies within 2
inline constexpr int kScout = 26;               // teleports past line of sight
inline constexpr int kNotForDefence = 27;       // the unit the Defence shop refuses the computer
inline constexpr int kLesserSpiritMelee = 28;   // its victims rise as spirits
inline constexpr int kLesserSpiritRanged = 29;  // its victims rise as spirits
inline constexpr int kBossSpirit = 30;          // battle 5's boss; casts on itself below half HP
inline constexpr int kExplodingGoblin = 34;     // explodes when it dies
inline constexpr int kHighPriestess = 35;       // a hero; on the computer's side it heals allies within 1
inline constexpr int kHealer = 36;              // heals the weakest damaged ally in range
inline constexpr int kOrak = 37;                // battle 9's boss; heals itself back to full
inline constexpr int kElemental = 38;           // the summoned elemental
inline constexpr int kEngineer = 39;            // works battle 11's systems
inline constexpr int kOrcLancer = 40;           // its death lets battle 13's boss raise a skeleton
inline constexpr int kPlainHero = 41;           // a hero with no casting rule
inline constexpr int kHeroCendor = 42;          // Cendor of the story battles
inline constexpr int kBigMonster = 43;          // the monster form of the small monster
inline constexpr int kSmallMonster = 44;        // turns into the big monster next to a foe
inline constexpr int kOrcNecro = 46;            // battle 13's boss; its push hurts the unit behind
inline constexpr int kGiantSkeleton = 47;       // its summon holds the turn for a while
inline constexpr int kIdleCasterA = 49;         // casting row that never casts
inline constexpr int kPressedCasterA = 50;      // casts on itself when pressed and out of attacks
inline constexpr int kIdleCasterB = 51;         // casting row that never casts
inline constexpr int kPressedCasterB = 52;      // casts on itself when pressed and out of attacks

// Units whose death loses the battle.
inline constexpr std::array<int, 4> kHeroes = {kHealingHeroWide, kHealingHeroMid, kHighPriestess, kPlainHero};
// Heroes that heal the computer's side when it plays them.
inline constexpr std::array<int, 3> kHealingHeroes = {kHealingHeroWide, kHealingHeroMid, kHighPriestess};
inline constexpr std::array<int, 3> kTrolls = {kTrollHunter, kBallisticTroll, kTroll};
inline constexpr std::array<int, 3> kGoblins = {kGoblinFootsoldier, kGoblinSniper, kGoblinShaman};
// Casters whose computer cast gives the turn back 1 s after its animation.
inline constexpr std::array<int, 8> kReleasedAfterCast = {
    kHealingHeroWide, kElementalSummoner, kHealingHeroMid, kHighPriestess,
    kIdleCasterA,     kPressedCasterA,    kIdleCasterB,    kPressedCasterB};
// Casters that the computer aims with a target search; on the player's side they cast without their
// special animation.
inline constexpr std::array<int, 4> kSearchingCasters = {kGoblinShaman, kHealer, kTroll, kTrollHunter};
inline constexpr std::array<int, 3> kSpiritRaisers = {kLesserSpiritMelee, kLesserSpiritRanged, kBossSpirit};
// Computer units at whose death battle 13's boss raises a skeleton.
inline constexpr std::array<int, 3> kSkeletonOnDeath = {kOrcScout, kHealer, kOrcLancer};
// Units that never come back as reinforcements.
inline constexpr std::array<int, 2> kNeverRespawned = {kElemental, kBigMonster};

// --- ability templates

inline constexpr int kLightningAbility = 3;
inline constexpr int kSleepAbility = 5;
inline constexpr int kElementalSummoningAbility = 10;
inline constexpr int kTeleportAbility = 19;  // aims past line of sight
inline constexpr int kRageAbility = 21;      // one use per battle

// --- effect templates

inline constexpr int kSleepEffect = 5;        // told apart from the two-allies mark by its name
inline constexpr int kTwoAlliesEffect = 5;    // the formation mark for two adjacent allies
inline constexpr int kThreeAlliesEffect = 6;  // the formation mark for three or more

template <std::size_t N>
constexpr bool In(const std::array<int, N>& set, int number) {
    return std::find(set.begin(), set.end(), number) != set.end();
}

}  // namespace norvane::TemplateIds
