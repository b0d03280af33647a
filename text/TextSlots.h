// Slot numbers of the text list that code reads directly; slots named only by scene data are not listed.
#pragma once

#include <array>

namespace norvane::TextSlots {

// Interface words and messages.
inline constexpr int kEmpty = 0;
inline constexpr int kUnitSaved = 9;
inline constexpr int kMaxShots = 10;
inline constexpr int kObjective = 12;
inline constexpr int kPersonalButler = 15;  // also the unit-purchase caption of the challenge sheet
inline constexpr int kTurn = 21;
inline constexpr int kContinue = 32;
inline constexpr int kSurrender = 36;  // also the suffix of the epic-level title
inline constexpr int kLevelPrefix = 38;
inline constexpr int kPassiveAbility = 40;
inline constexpr int kActiveAbility = 41;
inline constexpr int kMove = 46;
inline constexpr int kAttack = 47;
inline constexpr int kUse = 48;
inline constexpr int kRightClickToCancel = 49;
inline constexpr int kTurns = 54;
inline constexpr int kCounterAttack = 59;
inline constexpr int kRange = 63;
inline constexpr int kDuration = 64;
inline constexpr int kCooldown = 65;
inline constexpr int kAreYouSure = 30;
inline constexpr int kReplaceCampaignQuestion = 80;
inline constexpr int kBattleDuration = 82;
inline constexpr int kPerTurn = 90;
inline constexpr int kTurnSingular = 93;  // written only by the second family
inline constexpr int kQualityLow = 95;    // the caption is kQualityLow + the quality level
inline constexpr int kQualityMedium = 96;
inline constexpr int kQualityHigh = 97;
inline constexpr int kMax = 98;
inline constexpr int kQuitQuestion = 105;
inline constexpr int kResetProgressQuestion = 1064;

// Star rules, battle statistics and the campaign calendar.
inline constexpr int kStarNoLoss = 130;
inline constexpr int kStarTurnsBefore = 131;  // kStarTurnsBefore, the number, kStarTurnsAfter
inline constexpr int kStarTurnsAfter = 132;
inline constexpr int kKilledUnits = 133;
inline constexpr int kLostUnits = 134;
inline constexpr int kTurnsHeading = 137;
inline constexpr int kCalendarLower = 150;  // the upper line of story battle N is kCalendarLower + N
inline constexpr int kCalendarLowerLastBattle = 164;

// Units.
inline constexpr int kHeroName = 309;

// Abilities and passive skills: the first slot of each name and description pair.
inline constexpr int kWarHeal = 401;
inline constexpr int kLightning = 403;
inline constexpr int kInvocation = 415;
inline constexpr int kTeleport = 417;
inline constexpr int kSleep = 419;  // also tells a sleep effect from the critical-hit bonuses
inline constexpr int kCharge = 441;
inline constexpr int kShoulderToShoulder = 443;
inline constexpr int kHeal = 451;
inline constexpr int kRock = 453;
inline constexpr int kSkeletalInvocation = 455;
inline constexpr int kMutation = 457;
inline constexpr int kMortalBeam = 459;
inline constexpr int kSpinAttack = 461;
inline constexpr int kMinorHeal = 463;
inline constexpr int kNatureHeal = 465;
inline constexpr int kShamanicHeal = 467;
inline constexpr int kTurnBackTime = 469;
inline constexpr int kRage = 471;
inline constexpr int kUltimateExplosion = 473;
inline constexpr int kTransformation = 476;
inline constexpr int kSoothingFire = 489;
inline constexpr int kPush = 495;
inline constexpr int kCriticalHit = 498;
inline constexpr int kContamination = 500;
inline constexpr int kContaminationDescription = 507;  // not the slot after the name

// Tutorial: window titles and bodies.
inline constexpr int kTutorialTitleWelcome = 624;
inline constexpr int kTutorialTitleUnit = 626;
inline constexpr int kTutorialTitleCombat = 627;
inline constexpr int kTutorialTitleAbilities = 628;
inline constexpr int kTutorialCounsellor = 600;
inline constexpr int kTutorialWelcome = 601;
inline constexpr int kTutorialSelectUnit = 604;
inline constexpr int kTutorialMoves = 605;
inline constexpr int kTutorialCombat = 606;
inline constexpr int kTutorialRangedUnits = 607;
inline constexpr int kTutorialShoot = 608;
inline constexpr int kTutorialHealer = 609;
inline constexpr int kTutorialHealIcon = 610;
inline constexpr int kTutorialRage = 611;
inline constexpr int kTutorialUseRage = 612;
inline constexpr int kTutorialChargeAbility = 613;
inline constexpr int kTutorialChargeEnemy = 614;
inline constexpr int kTutorialHero = 615;
inline constexpr int kTutorialTimeTravel = 616;
inline constexpr int kTutorialChargeAgain = 617;
inline constexpr int kTutorialUnitBars = 618;
inline constexpr int kTutorialCompleted = 630;

// Hero attributes read outside the hero sheet.
inline constexpr int kMovement = 707;
inline constexpr int kAttacks = 709;
inline constexpr int kArmor = 713;

// Campaign battle boards: the introduction is at the title slot + 1.
inline constexpr std::array<int, 13> kStoryBattleTitles = {901, 906, 912, 917, 922, 927, 935,
                                                           941, 947, 953, 959, 965, 971};
inline constexpr int kBonusBattleTitles = 976;  // bonus battle 101 + k is at kBonusBattleTitles + 2k
inline constexpr int kBonusBattle113Title = 898;

// Story-battle objectives.
inline constexpr int kObjectiveKillAzuk = 1000;
inline constexpr int kObjectiveDestroyBallista = 1001;
inline constexpr int kObjectiveDestroyTwoBallistas = 1002;
inline constexpr int kObjectiveHelpPrisoners = 1003;
inline constexpr int kObjectiveHelpSecondPrison = 1004;
inline constexpr int kObjectiveCloseFirstAccess = 1005;
inline constexpr int kObjectiveCloseSecondAccess = 1006;
inline constexpr int kObjectiveCloseThirdAccess = 1007;
inline constexpr int kObjectiveFloodTheCity = 1008;
inline constexpr int kObjectiveHoldUntilReload = 1009;
inline constexpr int kObjectiveLastTurn = 1010;
inline constexpr int kObjectiveExplosiveGoblin = 1011;
inline constexpr int kObjectiveRetreatToCitadel = 1012;
inline constexpr int kObjectiveExterminate = 1014;
inline constexpr int kObjectiveWakeSoldier = 1015;
inline constexpr int kObjectiveFindGoblins = 1016;
inline constexpr int kObjectiveOpenTheDoors = 1017;
inline constexpr int kObjectiveExterminateLast = 1018;
inline constexpr int kObjectiveExterminateGods = 1019;
inline constexpr int kObjectiveKillAncientGod = 1020;
inline constexpr int kObjectiveExterminateSappers = 1021;
inline constexpr int kObjectiveKeepOutOfCitadel = 1022;
inline constexpr int kObjectiveDriveOutOrcs = 1023;
inline constexpr int kObjectiveEliminateOrak = 1024;
inline constexpr int kObjectiveDestroyTimber = 1025;
inline constexpr int kObjectiveDestroyCatapult = 1026;
inline constexpr int kObjectiveBackToBoat = 1027;
inline constexpr int kObjectiveBridgeTies = 1028;

// Skirmish modes.
inline constexpr int kSeriesQuestion = 1118;
inline constexpr int kShopInfoClassic = 1127;
inline constexpr int kShopInfoDefence = 1128;
inline constexpr int kGoldPieces = 1129;
inline constexpr int kSeriesFullBudget = 1142;  // then half and no budget
inline constexpr int kBadgeConditionsClassic = 1135;  // three slots, badge 1 first
inline constexpr int kBadgeConditionsDefence = 1138;  // three slots, badge 1 first
inline constexpr int kWarMachines = 1146;
inline constexpr int kNextBattle = 1150;
inline constexpr int kKilledUnitsTwoLines = 1154;
inline constexpr int kLostUnitsTwoLines = 1155;

// Daily challenge and seasons.
inline constexpr int kSeason = 1200;
inline constexpr int kSeasonEnded = 1201;
inline constexpr int kNextSeasonBegins = 1202;
inline constexpr int kNewChallenge = 1203;
inline constexpr int kToday = 1205;
inline constexpr int kDailyChallenge = 1206;
inline constexpr int kSeasonJustStarted = 1207;
inline constexpr int kLastDayOfSeason = 1209;
inline constexpr int kRuleSurviveTurns = 1210;
inline constexpr int kRuleTurnLimit = 1211;
inline constexpr int kRuleTurnTimer = 1212;
inline constexpr int kRuleNightBattle = 1213;
inline constexpr int kRuleManyEmeralds = 1214;
inline constexpr int kRuleSomeEmeralds = 1215;
inline constexpr int kRuleSpecialUnit = 1216;
inline constexpr int kBonusTurnDuration = 1217;
inline constexpr int kBonusUnitNextSeason = 1218;
inline constexpr int kRaceHumans = 1219;  // races 1 and 5
inline constexpr int kRaceOrcs = 1220;
inline constexpr int kRaceUndeads = 1221;
inline constexpr int kRaceAncientGods = 1222;
inline constexpr int kRaceBoss = 1223;         // race 6
inline constexpr int kDailyObjectives = 1224;  // objective n (0 to 4) is kDailyObjectives + n
inline constexpr int kPrestige = 1231;
inline constexpr int kBonus = 1233;
inline constexpr int kBudget = 1241;
inline constexpr int kEmeralds = 1242;
inline constexpr int kChallengeSelected = 1258;
inline constexpr int kChallenge = 1259;
inline constexpr int kAnonymous = 1260;
inline constexpr int kConnecting = 1261;
inline constexpr int kConnected = 1262;
inline constexpr int kNotConnected = 1263;
inline constexpr int kConnectingToServers = 1281;
inline constexpr int kUnableToConnect = 1282;
inline constexpr int kBonusIfFewLosses = 1283;
inline constexpr int kBonusIfQuickWin = 1284;
inline constexpr int kResultLosses = 1285;
inline constexpr int kResultVictoryTurns = 1286;
inline constexpr int kObjectiveBonusVictory = 1287;
inline constexpr int kShareSeason = 1297;
inline constexpr int kShareCampaignVictory = 1298;
inline constexpr int kShareChallengeStanding = 1299;
// Challenge N's texts sit at N x 10 plus these.
inline constexpr int kChallengeName = 91;
inline constexpr int kChallengeDescription = 92;
inline constexpr int kChallengeObjectives = 93;
inline constexpr int kChallengeEpicDescription = 94;
inline constexpr int kChallengeEpicObjectives = 95;

}  // namespace norvane::TextSlots
