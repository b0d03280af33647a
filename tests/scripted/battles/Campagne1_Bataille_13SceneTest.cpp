// Story battle 13 on its real scene: the opening chain, the boss's entrance on turn 3, the reinforcements
// while he holds half his hit points, the skeletons he raises, the finale that only his death brings, and
// the whole battle played headless by the computer on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/board/Tile.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "scripted/battles/Campagne1_Bataille_13_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"
#include "ui/UnitOverlay.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"

namespace story_test {
namespace {

// Drives the battle from two starting points: Opening, which reaches the first playable turn, and
// BossEntered, which goes on to turn 3 with the boss on the board. From there tests spawn and kill
// units, step time by hand and compare what stands on the tiles with the expected moment.
// TurnControl::actionInProgress runs through most of them: it counts the holds on the turn gate,
// and a sequence that takes one has to give it back. The last test leaves the fixture aside, runs
// the whole game as a process and reads its log.
class Bataille13Test : public StoryBattleTest<Campagne1_Bataille_13_script> {
  protected:
    Bataille13Test() : StoryBattleTest("Campagne1_Bataille_13") {}

    // The opening, then the computer's first army cleared so only what the boss brings stands; turn 3
    // begun with the boss's lines read and the gate open.
    void BossEntered() {
        Opening(4);
        KillAll(1);
        ASSERT_TRUE(PlayerTurnOpen(10));
        NextTurn();
        ASSERT_TRUE(PlayerTurnOpen(10));
        NextTurn();
        ASSERT_TRUE(script_->FilsAzuk != nullptr);
        ReadLines(5, 7);
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
    // Places the unit directly, without raising the summoning event; a test that needs
    // OnSpawnNewUnitE raises it itself.
    Unit* Spawn(const engine::TemplateRef& t, int x, int y, int faction) {
        return sb_->SpawnUnite(t, sb_->TileAt(x, y), faction, 180.0f);
    }
    // Computer units standing in the rectangle.
    int OrcsIn(int xmin, int xmax, int ymin, int ymax) const {
        int n = 0;
        // Counts whatever belongs to faction 1, so the boss and raised skeletons are included if
        // they stand there.
        for (Unit* u : UnitsOf(1)) n += sb_->TileIncluse(u->tile.get(), xmin, xmax, ymin, ymax) ? 1 : 0;
        return n;
    }
    static int Skeletons() {
        int n = 0;
        // A raised skeleton is recognised by its text reference, here and in SkeletonOn.
        for (Unit* u : UnitsOf(1)) n += u->RefTexte == 388 ? 1 : 0;
        return n;
    }
    // Accepts a null tile, and gives nullptr as well for an empty tile or one held by another kind
    // of unit.
    static Unit* SkeletonOn(const Tile* t) {
        Unit* u = t ? t->unit.get() : nullptr;
        return u && u->RefTexte == 388 ? u : nullptr;
    }
    // The seconds from now until a skeleton stands on the tile or beside it, the gate held meanwhile.
    double SecondsToRise(const Tile* t) {
        int steps = 0;
        const auto risen = [&] {
            if (SkeletonOn(t)) return true;
            // The neighbours count too, because a skeleton whose tile has been taken rises beside
            // it.
            for (const auto& n : t->GetNeighbourList(false))
                if (SkeletonOn(n.get())) return true;
            return false;
        };
        // Gives up after 2000 steps and then returns 20 s, which fails the callers' narrow ranges.
        // A skeleton already standing gives 0.
        while (!risen() && steps < 2000) {
            engine_.Step(0.01);
            ++steps;
            // Looks at the gate once, 0.6 s in; a rise quicker than that skips the check.
            if (steps == 60) {
                EXPECT_GT(TurnControl::actionInProgress, 0) << "a raising holds the gate";
            }
        }
        return steps * 0.01;
    }
    std::vector<engine::SceneObject*> Named(const std::string& name) {
        std::vector<engine::SceneObject*> out;
        for (engine::SceneObject* o : engine_.scene().objects())
            if (o && o->IsAlive() && o->name() == name) out.push_back(o);
        return out;
    }
    Tile* FreeTile(int x, int y) {
        Tile* t = sb_->TileAt(x, y);
        // Reports an unsuitable tile but still returns it, so the test goes on and fails again
        // where the tile is used.
        EXPECT_TRUE(t && t->walkable && !t->unit) << x << "x" << y;
        return t;
    }
};

TEST_F(Bataille13Test, TheOpeningBringsTheBigMonsterAndStartsTheBattleOnlyAfterLineFour) {
    // The scene is already loaded here, so the setting has to be read when the opening reaches its
    // music, not at load.
    SolidPlayerPrefs::SetInt("Musique", 0);
    engine::AudioSource* music = engine::SceneObject::Find("Main Camera")->GetComponent<engine::AudioSource>();
    ReadLines(0, 2);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Initialization);
    ReadLines(3, 3);
    EXPECT_FALSE(music->isPlaying()) << "with the music off the opening starts none";
    EXPECT_EQ(script_->MaTileMonstre->unit, nullptr);
    ASSERT_TRUE(Until([this] { return script_->MaTileMonstre->unit != nullptr; }, 5));
    Unit* monstre = script_->MaTileMonstre->unit.get();
    EXPECT_EQ(monstre->prefabID, TemplateIds::kBigMonster);
    EXPECT_EQ(monstre->factionID, 1);
    EXPECT_NEAR(Yaw(monstre), 240.0f, 0.5f);
    Seconds(0.6);
    EXPECT_EQ(script_->MonPetitMonstre, nullptr) << "the small monster's object is gone";
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 5));
    EXPECT_NE(GameControl::GetGamePhase(), _GamePhase::Play) << "nothing is playable before line 4 closes";
    ReadLines(4, 4);
    ASSERT_TRUE(PlayerTurnOpen(10));
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
    EXPECT_EQ(script_->TourCourant, 1);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), 13);
    EXPECT_EQ(shown_, (std::vector<int>{750, 751, 752, 753, 754}));
}

TEST_F(Bataille13Test, TheOpeningMusicPlaysWithTheMusicOn) {
    // The same three lines as in the test above, but with the music setting left alone.
    ReadLines(0, 2);
    Seconds(0.1);
    EXPECT_TRUE(engine::SceneObject::Find("Main Camera")->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(Bataille13Test, TurnThreeBringsTheBossOnHisTileWithHisGroupAndNoReinforcements) {
    Opening(4);
    // With the first army gone, the counts below cover just what the turns bring.
    KillAll(1);
    EXPECT_FALSE(script_->MaTileOrcs->walkable) << "kept clear until the entrance";
    NextTurn();
    ASSERT_TRUE(PlayerTurnOpen(10));
    EXPECT_TRUE(UnitsOf(1).empty()) << "no reinforcements before the boss";
    NextTurn();
    Seconds(0.5);
    Unit* boss = script_->FilsAzuk.get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->tile.get(), script_->MaTileOrcs.get());
    EXPECT_TRUE(script_->MaTileOrcs->walkable);
    EXPECT_EQ(boss->prefabID, TemplateIds::kOrcNecro);
    EXPECT_EQ(OrcsIn(15, 19, 16, 17), 4);
    // Five is the computer's whole side here, so a single reinforcement would make it six.
    EXPECT_EQ(UnitsOf(1).size(), 5u) << "the boss and his group, nothing from the reinforcement spots";
    EXPECT_FALSE(Idle());
    ReadLines(5, 7);
    EXPECT_EQ(sb_->MaMusique, script_->MaBossMusique);
    EXPECT_TRUE(script_->AnimationNomBoss->activeSelf());
    // The turn start after the lines holds the gate of its own and gives it back.
    Seconds(0.05);
    // Exactly one hold, so the entrance has already given its own back before the turn start takes
    // this one.
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    EXPECT_TRUE(CameraControl::CameraOccupe);
    Seconds(0.7);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
    EXPECT_EQ(UnitsOf(1).size(), 5u);
}

// The fractions sit on either side of the limit: 0.5 still counts as holding half, 0.49 does not.
struct ReinforcementCase {
    const char* name;
    float bossHP;  // a fraction of his base HP
    bool come;
};

class Bataille13ReinforcementTest : public Bataille13Test, public ::testing::WithParamInterface<ReinforcementCase> {};

TEST_P(Bataille13ReinforcementTest, ReinforcementsComeFromTheTwoSpotsWhileTheBossHoldsHalfHisHitPoints) {
    const ReinforcementCase c = GetParam();
    BossEntered();
    Unit* boss = script_->FilsAzuk.get();
    int came = 0;
    for (int turn = 0; turn < 3; ++turn) {
        // The orcs of the last turn cleared, and then the skeletons they rise as.
        for (int pass = 0; pass < 2; ++pass) {
            for (Unit* u : UnitsOf(1))
                if (u != boss) Kill(u);
            // The first raising takes about 8 s, so 9 s lets the skeletons stand up before the
            // second pass kills them.
            Seconds(9);
        }
        // Set again just before each turn starts, so that the turn sees the intended fraction
        // whatever happened in between.
        boss->HP = boss->defaultHP * c.bossHP;
        NextTurn();
        Seconds(0.3);
        ASSERT_TRUE(winners_.empty());
        // Each spot brings one unit at most per turn, so three turns can bring six at the very
        // most.
        const int spotA = OrcsIn(6, 8, 22, 23), spotB = OrcsIn(20, 27, 22, 23);
        EXPECT_LE(spotA, 1);
        EXPECT_LE(spotB, 1);
        // Below half his HP the boss may summon a giant on his own turn.
        int others = 0;
        // Leaves out the boss and any giant he summons, so the remainder must match the two spots
        // exactly.
        for (Unit* u : UnitsOf(1)) others += u != boss && u->prefabID != TemplateIds::kGiantSkeleton ? 1 : 0;
        EXPECT_EQ(others, spotA + spotB) << "nothing else comes";
        came += spotA + spotB;
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
    // The arrivals are drawn at random, so the positive cases ask for at least one in three turns,
    // while the case below half demands none at all.
    if (c.come)
        EXPECT_GT(came, 0) << "three turns of two draws each brought none";
    else
        EXPECT_EQ(came, 0);
}

// Once he has fallen the victory holds the turn: no turn start comes, nor do reinforcements (the finale's test).
INSTANTIATE_TEST_SUITE_P(BossHP, Bataille13ReinforcementTest,
                         ::testing::Values(ReinforcementCase{"half", 0.5f, true}, ReinforcementCase{"full", 1.0f, true},
                                           ReinforcementCase{"belowHalf", 0.49f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille13Test, NoComputerUnitRaisesASkeletonBeforeTheBossHasEntered) {
    Opening(4);
    // Kills just the kinds that can rise, since the others would prove nothing about the entrance.
    for (Unit* u : UnitsOf(1))
        if (TemplateIds::In(TemplateIds::kSkeletonOnDeath, u->prefabID)) Kill(u);
    // Longer than the 8 s of a first raising, so a skeleton that was merely slow would be seen.
    Seconds(10);
    EXPECT_EQ(Skeletons(), 0);
    EXPECT_TRUE(Idle());
}

// The field rises is the expected outcome, for a unit of that template fighting for that faction.
struct DeathCase {
    const char* name;
    const char* templ;
    int faction;
    bool rises;
};

class Bataille13DeathTest : public Bataille13Test, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(Bataille13DeathTest, OnlyTheComputersRaisingKindsRiseAfterTheEntrance) {
    const DeathCase c = GetParam();
    BossEntered();
    // Taken before the spawn, because FreeTile requires a tile with no unit on it.
    Tile* t = FreeTile(3, 12);
    Unit* u = Spawn(engine::TemplateRef{c.templ}, 3, 12, c.faction);
    ASSERT_NE(u, nullptr);
    Kill(u);
    Seconds(9);
    // The tile was left free, so the skeleton must stand on it and not beside it.
    EXPECT_EQ(SkeletonOn(t) != nullptr, c.rises);
    EXPECT_EQ(Skeletons(), c.rises ? 1 : 0);
    EXPECT_TRUE(Idle());
    if (Unit* s = SkeletonOn(t)) {
        EXPECT_EQ(s->factionID, 1);
        EXPECT_NEAR(Yaw(s), 180.0f, 0.5f);
        // A raised skeleton never raises another.
        EXPECT_FALSE(TemplateIds::In(TemplateIds::kSkeletonOnDeath, s->prefabID));
        Kill(s);
        // Waits as long as for the first death, so a second rise would have had time to happen.
        Seconds(9);
        EXPECT_EQ(Skeletons(), 0);
    }
}

// The thrower appears on both sides, which shows that the faction decides; the skull thrower, also
// the computer's, shows that the kind decides too.
INSTANTIATE_TEST_SUITE_P(Kinds, Bataille13DeathTest,
                         ::testing::Values(DeathCase{"scout", "Units/OrcEclaireur", 1, true},
                                           DeathCase{"shaman", "Units/OrcShaman", 1, true},
                                           DeathCase{"thrower", "Units/OrcLanceur", 1, true},
                                           DeathCase{"skullThrower", "Units/SkullThrower", 1, false},
                                           DeathCase{"playersThrower", "Units/OrcLanceur", 0, false},
                                           DeathCase{"playersPriestess", "Units/Priestess", 0, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille13Test, TheFirstRaisingTakesItsCloseUpAndLaterOnesAreQuickerEachUnderItsOwnHold) {
    BossEntered();
    const engine::TemplateRef orc{"Units/OrcLanceur"};
    Tile* a = FreeTile(3, 12);
    Tile* b = FreeTile(5, 12);
    Tile* c = FreeTile(7, 12);
    Kill(Spawn(orc, 3, 12, 1));
    // Sets PremiereResurection, so the deaths that follow take the shorter path.
    EXPECT_NEAR(SecondsToRise(a), 8.05, 0.05) << "the first raising plays the close-up";
    EXPECT_TRUE(script_->PremiereResurection);
    EXPECT_TRUE(Until([] { return Idle(); }, 1));
    Seconds(4);
    // The boss has finished his raising: he turns and raises again.
    Kill(Spawn(orc, 5, 12, 1));
    // One second after the second death the boss is in his raising animation, which is the state
    // the third death needs to meet.
    Seconds(1);
    Unit* boss = script_->FilsAzuk.get();
    ASSERT_TRUE(boss->object()->GetComponent<engine::Animator>()->IsInState("Resurection"));
    // A death while he is still raising: his spell is already under way.
    Kill(Spawn(orc, 7, 12, 1));
    // The third orc died 1 s after the second yet rises first: it needs 2 s because the spell is
    // already being cast. The second follows 1.5 s later, at 1 + 2 + 1.5 = 4.5 s from its own
    // death.
    EXPECT_NEAR(SecondsToRise(c), 2.0, 0.05);
    EXPECT_EQ(SkeletonOn(b), nullptr);
    EXPECT_NEAR(SecondsToRise(b), 1.5, 0.05) << "4.5 s after its death";
    EXPECT_TRUE(Until([] { return TurnControl::actionInProgress == 0; }, 1));
    EXPECT_EQ(Skeletons(), 3);
    // Each skeleton stands on a small snow pile.
    int piles = 0;
    // Matches the piles to the three tiles by position, so a pile lying elsewhere would not make
    // up for one that is lacking.
    for (Tile* t : {a, b, c})
        for (engine::SceneObject* o : Named("TasNeige"))
            piles += (o->transform().position() - t->GetPos()).magnitude() < 0.01f ? 1 : 0;
    EXPECT_EQ(piles, 3);
}

TEST_F(Bataille13Test, TwoRaisingsAtOnceEachHoldTheGateUntilTheirOwnSkeleton) {
    BossEntered();
    const engine::TemplateRef orc{"Units/OrcEclaireur"};
    Tile* a = FreeTile(3, 12);
    Tile* b = FreeTile(5, 12);
    Kill(Spawn(orc, 3, 12, 1));
    // No step separates the two deaths, so both raisings start from the same frame.
    Kill(Spawn(orc, 5, 12, 1));
    Seconds(0.6);
    EXPECT_EQ(TurnControl::actionInProgress, 2);
    ASSERT_TRUE(Until([&] { return SkeletonOn(a) && SkeletonOn(b); }, 12));
    // Read at the very step when both skeletons stand, so neither hold may outlast its skeleton.
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

struct TakenCase {
    const char* name;
    bool neighboursTaken;
};

class Bataille13TakenTileTest : public Bataille13Test, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(Bataille13TakenTileTest, ASkeletonRisesBesideATakenTileOrNotAtAll) {
    const TakenCase c = GetParam();
    BossEntered();
    Tile* t = FreeTile(3, 12);
    Kill(Spawn(engine::TemplateRef{"Units/OrcLanceur"}, 3, 12, 1));
    // The raising is already under way when the tile is taken, so the choice of tile has to be
    // made when the skeleton rises, not when the orc dies.
    Seconds(1);
    // A friend steps onto the fallen orc's tile meanwhile.
    Spawn(engine::TemplateRef{"Units/Militiaman"}, 3, 12, 0);
    // Closing the neighbours to walking is enough to count them as taken; no units are needed on
    // them.
    if (c.neighboursTaken)
        for (const auto& n : t->GetNeighbourList(false)) n->walkable = false;
    engine::LogCapture log;
    Seconds(8);
    EXPECT_EQ(t->unit->prefabID, 1) << "the friend keeps the tile";
    EXPECT_EQ(Skeletons(), c.neighboursTaken ? 0 : 1);
    int besides = 0;
    for (const auto& n : t->GetNeighbourList(false)) besides += SkeletonOn(n.get()) ? 1 : 0;
    EXPECT_EQ(besides, c.neighboursTaken ? 0 : 1);
    std::size_t warnings = 0;
    for (const auto& l : log.Lines())
        warnings += l.text.find("no skeleton rises") != std::string::npos ? 1 : 0;
    // Giving up is logged once, and a skeleton that found a place beside the tile logs nothing.
    EXPECT_EQ(warnings, c.neighboursTaken ? 1u : 0u);
    EXPECT_TRUE(Idle());
}

INSTANTIATE_TEST_SUITE_P(Tiles, Bataille13TakenTileTest,
                         ::testing::Values(TakenCase{"aNeighbourFree", false}, TakenCase{"allNeighboursTaken", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille13Test, ARaisingAfterTheBossHasFallenRaisesNothingAndFreesTheGate) {
    BossEntered();
    Tile* early = FreeTile(3, 12);
    // Dead before the raising begins, and during one.
    Kill(Spawn(engine::TemplateRef{"Units/OrcLanceur"}, 3, 12, 1));
    // The first raising takes about 8 s, so at 3 s it is still running when the boss falls. The
    // second orc dies just before him, in the same frame.
    Seconds(3);
    Kill(Spawn(engine::TemplateRef{"Units/OrcLanceur"}, 5, 12, 1));
    Kill(script_->FilsAzuk.get());
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 12));
    EXPECT_EQ(Skeletons(), 0);
    EXPECT_EQ(SkeletonOn(early), nullptr);
    // Only the victory's holds are left: its sequence's and its dialogue's.
    EXPECT_EQ(TurnControl::actionInProgress, 2);
}

TEST_F(Bataille13Test, TheBigMonsterOnEitherSideUnlocksItsAchievementAndASummonedGiantStandsOnSnow) {
    Opening(4);
    EXPECT_FALSE(Unlocked(49));
    Kill(Spawn(engine::TemplateRef{"Units/Imp"}, 3, 12, 0));
    // Checked without stepping time, so the death itself unlocks it. The unit fought for the
    // player, which shows that the side does not matter.
    EXPECT_TRUE(Unlocked(49));

    Unit* geant = Spawn(engine::TemplateRef{"Units/GiantSkeleton"}, 5, 12, 1);
    Unit* autre = Spawn(engine::TemplateRef{"Units/OrcEclaireur"}, 7, 12, 1);
    // Spawn does not send this event, so the test raises it: first for an ordinary orc, which must
    // leave no pile, then for the giant.
    AbilityManagerUnit::OnSpawnNewUnitE.Raise(autre);
    EXPECT_TRUE(Named("TasNeigeGros").empty()) << "only a giant gets the big pile";
    AbilityManagerUnit::OnSpawnNewUnitE.Raise(geant);
    const auto piles = Named("TasNeigeGros");
    ASSERT_EQ(piles.size(), 1u);
    EXPECT_LT((piles[0]->transform().position() - geant->tile->GetPos()).magnitude(), 0.01f);
}

TEST_F(Bataille13Test, TheBossesDeathLeadsToTheBanquetAndOneVictoryThatNothingTurnsIntoADefeat) {
    BossEntered();
    engine::LogCapture log;
    // The totals are noted before the boss dies, so the differences at the end cover his death and
    // what follows.
    const int tuees = sb_->unitesTuees;
    const int perdues = sb_->unitesPerdues;
    Unit* boss = script_->FilsAzuk.get();
    // Read before the kill, since the explosion has to be compared with the place where he fell.
    const engine::Vector3 fell = boss->transform().position();
    Kill(boss);
    // Victory holds at once, before a single step, so whatever comes later in that frame already
    // meets a won battle.
    EXPECT_TRUE(script_->Victoire());
    EXPECT_FALSE(Idle()) << "the boss's fall holds the gate";
    Seconds(0.1);
    EXPECT_TRUE(script_->MonShake->activeSelf());
    EXPECT_TRUE(script_->MonBossExplo->activeSelf());
    EXPECT_LT((script_->MonBossExplo->transform().position() - fell).magnitude(), 0.01f);
    EXPECT_EQ(sb_->MaMusique, script_->SonFin);
    // A turn ended and a hero killed meanwhile change nothing.
    GameControl::EndTurn();
    Seconds(1);
    KillAll(1);
    Kill(script_->Pretresse.get());
    // A hero's fall would be reported as a defeat after about 3 s. Together with the second spent
    // above, this leaves time for one to appear.
    Seconds(4);
    EXPECT_TRUE(winners_.empty());
    ReadLines(8, 10);
    EXPECT_FALSE(Idle()) << "the departure holds the gate to the end";
    // Behind the black screen.
    Seconds(5.5);
    std::vector<Unit*> left;
    for (const auto& u : FactionManager::GetAllUnit())
        if (u) left.push_back(u.get());
    // The priestess was killed above and the rest of the board has been cleared, so the hero
    // stands alone.
    EXPECT_EQ(left, std::vector<Unit*>{script_->Cendor.get()});
    Unit* cendor = script_->Cendor.get();
    EXPECT_LT((cendor->transform().position() - script_->TileCendorFin->GetPos()).magnitude(), 0.01f);
    EXPECT_NEAR(Yaw(cendor), 120.0f, 0.5f);
    EXPECT_NEAR(cendor->transform().eulerAngles().x, 0.0f, 0.5f);
    EXPECT_TRUE(!cendor->MonUnitOverlay || !cendor->MonUnitOverlay->unit) << "the hero's overlay is hidden";
    EXPECT_FALSE(script_->DecorsDebut->activeSelf());
    EXPECT_TRUE(script_->DecorsFin->activeSelf());
    EXPECT_TRUE(script_->MonTexte->activeSelf());
    EXPECT_EQ(sb_->MaMusique, script_->MusiqueDeFete);
    EXPECT_TRUE(sb_->MonAudioSource->loop);
    ReadLines(11, 15);
    EXPECT_TRUE(winners_.empty());
    Seconds(0.1);
    EXPECT_TRUE(script_->MonMaskNoir->activeSelf());
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 3));
    // Time for a second report to arrive; the list must still hold a single winner.
    Seconds(3);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_TRUE(Unlocked(14));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // The board's clearing is no battle: the kills and losses are the fight's.
    EXPECT_EQ(sb_->unitesTuees, tuees + 1 + 4);
    EXPECT_EQ(sb_->unitesPerdues, perdues + 1);
    EXPECT_EQ(shown_.back(), 765);
}

TEST_F(Bataille13Test, TheFinalePlacesBothHeroesWithTheirYaws) {
    // The developer key needs this setting, so it comes before the press.
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    Opening(4);
    // F2: the departure and the banquet.
    engine::InputFeed::PressKey(engine::KeyCode::F2);
    engine_.Step(0.01);
    engine::InputFeed::ReleaseKey(engine::KeyCode::F2);
    EXPECT_TRUE(script_->Victoire());
    Seconds(5.5);
    // A set, because the order in which the remaining units are listed does not matter.
    std::set<Unit*> left;
    for (const auto& u : FactionManager::GetAllUnit())
        if (u) left.insert(u.get());
    EXPECT_EQ(left, (std::set<Unit*>{script_->Cendor.get(), script_->Pretresse.get()}));
    Unit* p = script_->Pretresse.get();
    EXPECT_LT((p->transform().position() - script_->TilePretresseFin->GetPos()).magnitude(), 0.01f);
    EXPECT_NEAR(Yaw(p), 300.0f, 0.5f);
    EXPECT_NEAR(Yaw(script_->Cendor.get()), 120.0f, 0.5f);
    for (Unit* h : left) EXPECT_TRUE(!h->MonUnitOverlay || !h->MonUnitOverlay->unit);
    // The dialogue goes on from the first unread line.
    ReadLines(5, 15);
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 3));
    EXPECT_EQ(winners_, std::vector<int>{0});
}

TEST_F(Bataille13Test, AWipeOutOfEitherSideEndsNothingByItself) {
    Opening(4);
    KillAll(1);
    Seconds(2);
    EXPECT_TRUE(winners_.empty());
    NextTurn();
    ASSERT_TRUE(PlayerTurnOpen(10));
    NextTurn();
    EXPECT_NE(script_->FilsAzuk, nullptr) << "the boss enters whatever happened before";
    ReadLines(5, 7);
    ASSERT_TRUE(PlayerTurnOpen(10));
    // This takes both heroes along with the rest. Nothing is reported at once, and the defeat
    // follows within 3.1 s.
    KillAll(0);
    EXPECT_TRUE(winners_.empty()) << "only the heroes' fall loses";
    Seconds(3.1);
    EXPECT_EQ(winners_, std::vector<int>{1});
}

TEST_F(Bataille13Test, MissingSceneDataIsNamedAndTheRaisingStillGivesTheGateBack) {
    engine::LogCapture log;
    // Emptied after the scene has loaded but before the battle opens, so the check that names them
    // has to run later than the load.
    script_->OrcSquelette = engine::TemplateRef{};
    script_->TasNeige = engine::TemplateRef{};
    BossEntered();
    EXPECT_TRUE(log.Contains("Scene 'Campagne1_Bataille_13': the battle script lacks OrcSquelette"));
    EXPECT_TRUE(log.Contains("Scene 'Campagne1_Bataille_13': the battle script lacks TasNeige"));
    // A field that is still filled must not be reported.
    EXPECT_FALSE(log.ContainsPart("lacks OrcNecro"));
    Kill(Spawn(engine::TemplateRef{"Units/OrcLanceur"}, 3, 12, 1));
    Seconds(9);
    EXPECT_EQ(Skeletons(), 0);
    // With no skeleton to place, the raising must still run to its end and release its hold.
    EXPECT_TRUE(Idle());
}

TEST(Bataille13AiBoth, ThreeSeedsEndWithTheBossesFallBeforeAnyVictory) {
    // Gathered over the three runs, since a single seed need not reach the boss or a raising.
    bool azuk = false, skeleton = false;
    int victories = 0;
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        testing_support::TempDir dir;
        ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", seed, "--scene",
                                            "Campagne1_Bataille_13", "--data-dir", dir.path().string()}),
                  0);
        const std::string log = testing_support::GameLog(dir.path());
        const std::size_t winner = log.find("Winner: ");
        ASSERT_NE(winner, std::string::npos);
        EXPECT_EQ(log.find("Winner: ", winner + 1), std::string::npos) << "one winner";
        // If the dialogue is not in the log, find gives npos, the largest value, and the
        // comparison fails.
        EXPECT_LT(log.find("Dialogue: 754"), log.find("Move: ")) << "the battle starts after line 4";
        azuk = azuk || log.find("Azuk Junior") != std::string::npos;
        skeleton = skeleton || log.find("Orc Skeleton of faction 1") != std::string::npos;
        // Nine characters cover the label and the faction digit, so this branch is for the
        // player's victories.
        if (log.compare(winner, 9, "Winner: 0") == 0) {
            ++victories;
            const std::size_t fell = log.find("Fallen: Azuk Junior");
            ASSERT_NE(fell, std::string::npos);
            const std::size_t last = log.find("Dialogue: 765", fell);
            EXPECT_LT(last, winner);
        }
        // Opens the finished run's data directory in this process, to read back the settings that
        // the game saved.
        testing_support::ScopedUserData store(dir.path());
        EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), 13);
    }
    EXPECT_TRUE(azuk);
    EXPECT_TRUE(skeleton);
    // Without a victory among the seeds, the checks on the order of the ending would not have run
    // at all.
    EXPECT_GE(victories, 1);
}

}  // namespace
}  // namespace story_test
