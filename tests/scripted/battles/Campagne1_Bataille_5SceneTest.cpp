// Story battle 5 on its real scene: the priest struck down on the first turn, the spirit wave, the fallen
// rising as spirits, the boss wave and its pylons, the god's death with and without a pylon, and the
// defeats. The gate count is read once every event is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Input.h"
#include "platform/InputFeed.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_5_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "support/LogLines.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"
#include "text/TextSlots.h"
#include "units/TemplateIds.h"
#include "units/TextOverlay.h"

namespace story_test {
namespace {

// Plays the fifth story battle on its scene, from the priest's fall to the god's death or a
// defeat. Turn1 reads the opening lines, and the aggressor's death then raises six spirits. Once
// the computer's side is empty after that wave, the god comes with two pylons, and his death leads
// to the closing lines and the win. BossTue follows this path: -1 before the boss wave, 0 once it
// is set off, 1 when the god is dead. BossWave must follow Turn1. The last tests let the computer
// play both sides, one of them in a separate process whose log is read.
class Bataille5Test : public StoryBattleTest<Campagne1_Bataille_5_script> {
  protected:
    Bataille5Test() : StoryBattleTest("Campagne1_Bataille_5") {
        TextOverlay::onTextOverlayE.Add(probe_.Get(), [this](const TextOverlay& t) { texts_.push_back(t.msg); });
        // The name is stored rather than the pointer, because the tests read the list after the
        // unit has fallen.
        Unit::onUnitDestroyedE.Add(probe_.Get(), [this](Unit* u) { fallen_.push_back(u->object()->name()); });
    }

    // The opening line, then the priest's scene and line 1: the first turn open to the player.
    void Turn1() {
        ReadLines(0, 0);
        ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 20));
        ReadLines(1, 1);
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
    // Waits for the gate to be free, which is how these tests know that a wave or a scene has
    // played out.
    void Settle(double limit = 40) { ASSERT_TRUE(Until([] { return Idle(); }, limit)); }
    static int Count(int prefab) {
        int n = 0;
        for (Unit* u : UnitsOf(1)) n += u->prefabID == prefab;
        return n;
    }
    // The computer's side but the aggressor wiped out, the aggressor last.
    void WaveWithTheAggressorLast() {
        for (Unit* u : UnitsOf(1))
            if (u != script_->MonAgresseur1.get()) Kill(u);
        Settle();
        Kill(script_->MonAgresseur1.get());
    }
    // The boss wave set off by the side wiped out after the spirit wave, played to its turn start.
    void BossWave() {
        Kill(script_->MonAgresseur1.get());
        // The six spirits must be standing before the side is wiped out, or KillAll would miss
        // those still to come and the side would not stay empty.
        Settle();
        KillAll(1);
        // Read before time moves on: the death of the last unit sets off the boss wave at once,
        // and the god himself arrives during the Settle below.
        EXPECT_EQ(script_->BossTue, 0);
        Settle();
        ASSERT_TRUE(script_->MonEspritBoss != nullptr);
    }
    void Press(engine::KeyCode k) {
        engine::InputFeed::PressKey(k);
        engine_.Step(0.01);
        engine::InputFeed::ReleaseKey(k);
        engine_.Step(0.01);
    }
    // Builds the whole overlay message, the translated armour label followed by the change, since
    // TextsOf counts exact matches.
    std::string Armure(const char* change) const { return Localisation::Ltxt[TextSlots::kArmor] + change; }
    int TextsOf(const std::string& msg) const {
        int n = 0;
        for (const std::string& t : texts_) n += t == msg;
        return n;
    }

    std::vector<std::string> texts_;
    std::vector<std::string> fallen_;
};

TEST_F(Bataille5Test, ThePriestFallsOnTheFirstTurnAndRisesAsASpiritBeforeLineOne) {
    ReadLines(0, 0);
    ASSERT_TRUE(Until([this] { return script_->TourCourant == 1; }, 5));
    Unit* pretre = script_->MonPretreSacrifie.get();
    // The tile is kept apart from the priest, since the spirit that replaces him is looked up
    // there after he is gone.
    const engine::Ref<Tile> tile = pretre->tile;
    EXPECT_FLOAT_EQ(pretre->HP, 6.0f) << "the first blow";
    EXPECT_FALSE(script_->EffetAttack->activeSelf());
    // The two waits bracket the second blow: the effect is showing by 2.9 s and the priest has
    // fallen by 3.1 s.
    Seconds(2.9);
    EXPECT_TRUE(script_->EffetAttack->activeSelf());
    Seconds(0.2);
    ASSERT_FALSE(fallen_.empty());
    EXPECT_EQ(fallen_.front(), "MonPretreSacrifie") << "the first fallen unit, before any move";
    EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf());
    // He rises 3.5 s after his fall, during the scene's 6-s wait.
    Seconds(3.7);
    // About 6.8 s into the turn: he fell near 3 s and rose near 6.5 s, while the scene's wait runs
    // to about 9 s, so the panel is still closed and the gate held.
    ASSERT_NE(tile->unit, nullptr);
    EXPECT_EQ(tile->unit->prefabID, TemplateIds::kLesserSpiritMelee);
    EXPECT_EQ(tile->unit->factionID, 1);
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 5));
    EXPECT_FALSE(sb_->PanelAdvisorGlobal->activeSelf()) << "the turn start's advisor waits for line 1";
    ReadLines(1, 1);
    Seconds(0.3);
    EXPECT_TRUE(sb_->PanelAdvisorGlobal->activeSelf());
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveExterminateGods]);
    Settle(3);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
    EXPECT_TRUE(winners_.empty());
}

TEST_F(Bataille5Test, TheAggressorsDeathRaisesSixSpiritsOnTheRowMeleeAndRangedInTurn) {
    Turn1();
    const std::size_t before = FactionManager::GetAllUnitsOfFaction(1).size();
    Kill(script_->MonAgresseur1.get());
    EXPECT_TRUE(script_->Vague);
    EXPECT_FALSE(Idle());
    Settle();
    const auto& list = FactionManager::GetAllUnitsOfFaction(1);
    std::vector<int> kinds;
    // The aggressor has left the list and the new units are added at its end, so they start at
    // before - 1: with 10 units before, nine remain at 0 to 8 and the spirits take 9 to 14.
    for (std::size_t i = before - 1; i < list.size(); ++i) {
        ASSERT_TRUE(list[i]);
        kinds.push_back(list[i]->prefabID);
        // Columns 3 to 16 of row 11, the same row that two later tests fill to leave the wave no
        // room.
        EXPECT_TRUE(sb_->TileIncluse(list[i]->tile.get(), 3, 16, 11, 11)) << list[i]->tile->object()->name();
        EXPECT_TRUE(list[i]->trigger);
    }
    const int cc = TemplateIds::kLesserSpiritMelee, dist = TemplateIds::kLesserSpiritRanged;
    EXPECT_EQ(kinds, (std::vector<int>{cc, dist, cc, dist, cc, dist}));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
    // The spirits keep the side from being empty, so the boss wave has not been set off.
    EXPECT_EQ(script_->BossTue, -1);
}

TEST_F(Bataille5Test, ARowWithNoFreeTileSkipsEverySpiritAndTheTurnGoesOn) {
    Turn1();
    for (int x = 3; x <= 16; ++x)
        if (Tile* t = sb_->TileAt(x, 11); t && !t->unit) sb_->SpawnUnite(script_->TypeBorne, t, 1, 0);
    // Counted after the row is filled, so the units placed there are included and the aggressor is
    // the only loss expected.
    const std::size_t before = UnitsOf(1).size();
    Kill(script_->MonAgresseur1.get());
    Settle();
    EXPECT_EQ(UnitsOf(1).size(), before - 1);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_EQ(script_->BossTue, -1) << "the side still has units";
}

TEST_F(Bataille5Test, TwoUnitsFallingInOneActionRiseEachUnderAHoldOfItsOwn) {
    Turn1();
    std::vector<Unit*> troupes;
    for (Unit* u : UnitsOf(0))
        if (u != script_->Cendor.get() && u != script_->Pretresse.get()) troupes.push_back(u);
    ASSERT_GE(troupes.size(), 2u);
    const engine::Ref<Tile> a = troupes[0]->tile, b = troupes[1]->tile;
    Kill(troupes[0]);
    Kill(troupes[1]);
    EXPECT_EQ(TurnControl::actionInProgress, 2);
    // Falls between the rise at 3.5 s and the release of the holds at 3.65 s, so both spirits
    // stand while both holds are still counted.
    Seconds(3.55);
    ASSERT_NE(a->unit, nullptr);
    ASSERT_NE(b->unit, nullptr);
    EXPECT_EQ(a->unit->prefabID, TemplateIds::kLesserSpiritMelee);
    EXPECT_EQ(b->unit->factionID, 1);
    EXPECT_EQ(TurnControl::actionInProgress, 2) << "each hold goes 0.15 s after its spirit stands";
    Seconds(0.2);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(Bataille5Test, TheBossWaveBreaksTheWallAndLightsThePylonsOnce) {
    Turn1();
    // The tiles of the broken wall are hidden until the boss wave, which must make them both
    // visible and walkable.
    for (const auto& t : script_->MonMurCasse) EXPECT_FALSE(t->object()->activeSelf());
    BossWave();
    for (const auto& t : script_->MonMurCasse) {
        EXPECT_TRUE(t->object()->activeSelf());
        EXPECT_TRUE(t->walkable);
    }
    Unit* boss = script_->MonEspritBoss.get();
    EXPECT_EQ(boss->tile.get(), script_->MaBossTile.get());
    EXPECT_EQ(boss->prefabID, TemplateIds::kBossSpirit);
    // Two " +2" texts are shown, yet the armour is 4 and not 8: that value already includes both
    // pylons, and each one's fall takes 2 away.
    EXPECT_FLOAT_EQ(boss->Armure, 4.0f) << "the texts only announce the pylons";
    EXPECT_EQ(script_->EtatBorneGauche, 1);
    EXPECT_EQ(script_->EtatBorneDroite, 1);
    EXPECT_EQ(script_->BorneGauche->tile.get(), script_->TileBorneGauche.get());
    EXPECT_EQ(script_->BorneDroite->tile.get(), script_->TileBorneDroite.get());
    EXPECT_TRUE(script_->AnimationNomBoss->activeSelf());
    EXPECT_TRUE(script_->EffetBonusArmure1->activeSelf());
    EXPECT_TRUE(script_->EffetBonusArmure2->activeSelf());
    EXPECT_EQ(TextsOf(Armure(" +2")), 2);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveKillAncientGod]);
    EXPECT_EQ(sb_->MaMusique, script_->MaBossMusique);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
    // The side wiped out again but for the god: nothing more.
    script_->onFIN(0);
    Settle(2);
    // The second call for the computer's side must not start another wave, which would have placed
    // a second god by now.
    EXPECT_EQ(Count(TemplateIds::kBossSpirit), 1);
}

TEST_F(Bataille5Test, WithTheAggressorLastTheBossWaitsUntilTheSpiritsAreGone) {
    Turn1();
    WaveWithTheAggressorLast();
    Settle();
    // With the aggressor killed last, the side was empty for a moment before the wave. The boss
    // must not come on that moment, because six spirits were about to fill the side again.
    EXPECT_EQ(script_->BossTue, -1);
    EXPECT_EQ(Count(TemplateIds::kLesserSpiritMelee) + Count(TemplateIds::kLesserSpiritRanged), 6);
    KillAll(1);
    EXPECT_EQ(script_->BossTue, 0);
    Settle();
    EXPECT_EQ(Count(TemplateIds::kBossSpirit), 1);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(Bataille5Test, AWaveThatPlacedNoSpiritOnAnEmptySideBringsTheBoss) {
    Turn1();
    // The row held by the player's own units.
    for (int x = 3; x <= 16; ++x)
        if (Tile* t = sb_->TileAt(x, 11); t && !t->unit) sb_->SpawnUnite(script_->TypeBorne, t, 0, 0);
    // The units on the row belong to faction 0 here, so once the aggressor falls the computer's
    // side is truly empty. With no free tile no spirit can stand, and the boss has to follow from
    // the wave itself, since no later death would call him.
    WaveWithTheAggressorLast();
    Settle();
    EXPECT_EQ(script_->BossTue, 0);
    EXPECT_EQ(Count(TemplateIds::kBossSpirit), 1);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
}

TEST_F(Bataille5Test, EachPylonsFallTakesTwoArmourAndTheSecondTheGodsRange) {
    Turn1();
    BossWave();
    Unit* boss = script_->MonEspritBoss.get();
    // The range is read from the unit itself, so the check after the first pylon holds whatever
    // the god's starting range is.
    const int range = boss->attackRange;
    Kill(script_->BorneGauche.get());
    Seconds(1.1);
    EXPECT_FALSE(script_->ObjetBorneGauche->activeSelf());
    EXPECT_TRUE(script_->ObjetBorneDroite->activeSelf());
    EXPECT_EQ(script_->EtatBorneGauche, 0);
    // The armour goes from 4 to 2 with the first pylon and to 0 with the second; the range stays
    // as it was until the second falls, then drops to 1.
    EXPECT_FLOAT_EQ(boss->Armure, 2.0f);
    EXPECT_EQ(boss->attackRange, range);
    EXPECT_EQ(TextsOf(Armure(" -2")), 1);
    Kill(script_->BorneDroite.get());
    Seconds(1.1);
    EXPECT_EQ(script_->EtatBorneDroite, 0);
    EXPECT_FLOAT_EQ(boss->Armure, 0.0f);
    EXPECT_EQ(boss->attackRange, 1);
    EXPECT_EQ(TextsOf(Armure(" -2")), 2);
}

// One way for the god to die. The pylons fall left first, then right, and avecUnPylone fells the
// right one, so it goes with at most one already down. The achievement is expected when at least
// one pylon still stood at the moment of his death.
struct MortDuDieu {
    const char* name;
    int pylonesAbattus;  // before the god
    bool avecUnPylone;   // a pylon falling in the same blow
    bool achievement;
};

class Bataille5BossTest : public Bataille5Test, public ::testing::WithParamInterface<MortDuDieu> {};

TEST_P(Bataille5BossTest, TheGodsDeathWinsAfterLinesTwoAndThreeAndTheDeparture) {
    const MortDuDieu c = GetParam();
    Turn1();
    BossWave();
    if (c.pylonesAbattus >= 1) Kill(script_->BorneGauche.get());
    if (c.pylonesAbattus >= 2) Kill(script_->BorneDroite.get());
    // Lets the effects of the fallen pylons finish, so that the god dies with their state settled.
    Seconds(1.2);
    Unit* boss = script_->MonEspritBoss.get();
    Kill(boss);
    // No time passes between the two kills, and the god goes first, so this pylon still counts as
    // standing for the achievement.
    if (c.avecUnPylone) Kill(script_->BorneDroite.get());
    EXPECT_EQ(script_->BossTue, 1);
    EXPECT_EQ(Unlocked(39), c.achievement);
    EXPECT_TRUE(script_->Victoire());
    EXPECT_FALSE(Idle());
    // A hero killed before the closing lines loses nothing.
    Seconds(2);
    Kill(script_->Cendor.get());
    Seconds(4);
    EXPECT_TRUE(winners_.empty());
    EXPECT_EQ(sb_->MaMusique, script_->SonFin);
    ReadLines(2, 3);
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    Seconds(3);
    EXPECT_EQ(winners_, std::vector<int>{0});
    // Line n has the text id 838 + n, so the four lines give 838 to 841 with none repeated.
    EXPECT_EQ(shown_, (std::vector<int>{838, 839, 840, 841}));
}

// The names become part of the test names, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Pylones, Bataille5BossTest,
                         ::testing::Values(MortDuDieu{"bothStanding", 0, false, true},
                                           MortDuDieu{"oneStanding", 1, false, true},
                                           MortDuDieu{"noneStanding", 2, false, false},
                                           MortDuDieu{"aPylonFallingWithHim", 1, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille5Test, TheHerosDeathDuringARisingLosesAndNothingRisesAfterTheEnd) {
    Turn1();
    Unit* troupe = nullptr;
    for (Unit* u : UnitsOf(0))
        if (u != script_->Cendor.get() && u != script_->Pretresse.get()) troupe = u;
    const engine::Ref<Tile> tile = troupe->tile;
    Kill(troupe);
    // Well short of the 3.5 s a rising takes, so the spirit is still on its way when the hero
    // dies.
    Seconds(0.3);
    Kill(script_->Cendor.get());
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 4));
    EXPECT_EQ(winners_, std::vector<int>{1});
    Seconds(1);
    EXPECT_EQ(tile->unit, nullptr) << "the battle is over";
}

TEST_F(Bataille5Test, TheGodKeyDoesNothingBeforeTheGodAndThePlayersSideWipedOutLoses) {
    Turn1();
    // Turns the developer keys on; at zero F2 would be ignored anyway, and the check would say
    // nothing about the missing god.
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    Press(engine::KeyCode::F2);
    EXPECT_EQ(script_->MonEspritBoss, nullptr);
    EXPECT_TRUE(winners_.empty());
    KillAll(0);
    // Both heroes and the rest of the side die in one go, yet the defeat is recorded once, and
    // without waiting for time to pass.
    EXPECT_EQ(winners_, std::vector<int>{1});
}

TEST(Bataille5AiBoth, ThePriestFallsFirstAndAWonBattleEndsWithTheGodBeforeTheClosingLines) {
    int victories = 0;
    for (const char* seed : {"7", "11"}) {
        // A fresh data folder for each seed, so the log read below holds this run alone.
        testing_support::TempDir dir;
        ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", seed, "--scene",
                                            "Campagne1_Bataille_5", "--data-dir", dir.path().string()}),
                  0);
        const std::string log = testing_support::GameLog(dir.path());
        const std::size_t winner = log.find("Winner: ");
        ASSERT_NE(winner, std::string::npos) << seed;
        // The first fall in the log must be the priest's, and it must come before the first line
        // that reports a move by faction 0.
        const std::size_t first = log.find("Fallen: ");
        const std::string priest = "Fallen: Priestess of faction 0\n";
        EXPECT_EQ(log.compare(first, priest.size(), priest), 0) << seed;
        EXPECT_LT(first, log.find("of faction 0 to")) << seed << ": before any move of the player's side";
        // A seed may end in defeat, which has no closing lines to check; the count after the loop
        // makes sure that at least one seed was won.
        if (log.compare(winner, 9, "Winner: 0") != 0) continue;
        ++victories;
        const std::size_t god = log.find("Fallen: Ancient God of faction 1");
        ASSERT_NE(god, std::string::npos) << seed;
        EXPECT_LT(god, log.find("Dialogue: 840")) << seed;
        EXPECT_LT(log.find("Dialogue: 840"), log.find("Dialogue: 841")) << seed;
        EXPECT_LT(log.find("Dialogue: 841"), winner) << seed;
    }
    EXPECT_GE(victories, 1);
}

// Base classes are built in the order listed, so BothSides is in place before the battle's fixture
// is constructed.
class Bataille5MissingDataTest : public BothSides, public Bataille5Test {
  protected:
    testing_support::LogLines errors_{engine::LogLevel::Error};
};

TEST_F(Bataille5MissingDataTest, WithoutTheAggressorAndTheGodTheBattleStillEnds) {
    // The pointer is taken first because the script's own reference is cleared before the kill;
    // his death then no longer matches the aggressor the script knows.
    Unit* agresseur = script_->MonAgresseur1.get();
    script_->MonAgresseur1.reset();
    Kill(agresseur);
    script_->EspritBoss = {};
    script_->SonResurection.reset();
    // The limit is high because a whole battle has to play out, and either side may win it.
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 1500));
    EXPECT_EQ(winners_.size(), 1u);
    // Each emptied field must be reported by name exactly once, however often the script comes
    // back to it during the battle.
    for (const char* champ : {"MonAgresseur1", "EspritBoss", "SonResurection"})
        EXPECT_EQ(errors_.Count(std::string("Scene 'Campagne1_Bataille_5': the battle script lacks ") + champ), 1)
            << champ;
}

}  // namespace
}  // namespace story_test
