// The toolbox's battle rules on a small hex battle with the blank script, as the battle events reach them;
// achievements are read from the local game services with a signed-in player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/board/GridManager.h"
#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneLoader.h"
#include "platform/services/GameServices.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"
#include "services/Norvane_GameServices.h"
#include "ui/panels/UICompteurTour.h"
#include "units/TextOverlay.h"
#include "units/UnitAnimation.h"

namespace kit_test {
namespace {

bool Unlocked(int n) {
    return engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_" + std::to_string(n));
}

// Counts by number alone, so a sleeping unit that also carries the two-ally mark gives 2 for id 5.
int CountEffects(const Unit* u, int id) {
    int n = 0;
    for (const Effect& e : u->effectList)
        if (e.prefabID == id) ++n;
    return n;
}

// Sleep and the two-ally mark share number 5, so the name has to match too.
bool HasSleep(const Unit* u) {
    for (const Effect& e : u->effectList)
        if (e.prefabID == 5 && e.name == Localisation::Ltxt[419]) return true;
    return false;
}

Effect SleepEffect() {
    Effect e;
    e.prefabID = 5;
    e.name = Localisation::Ltxt[419];
    e.duration = 3;
    e.stun = 3;
    return e;
}

class RuleHooksTest : public KitBattleTest {
  protected:
    // Progress counters are static and would carry over from test to test, so they start at 0. The
    // seven MesComp entries are set by hand: 1 is the charge (damage +3), 2 the extra
    // counter-attack, 5 and 6 the marks for two and three allies (+1 and +3). Entry i has prefabID
    // i, which lets CountEffects find the effect a rule applied.
    explicit RuleHooksTest(const char* scene = "HookBattle") : KitBattleTest(scene) {
        engine::GameServices::SignInLocal();
        Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_18 = 0;
        Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_32 = 0;
        Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_33 = 0;
        // The rules' entries by position, as the faction-ability database gives them.
        sb_->MesComp.assign(7, FactionAbility{});
        for (int i = 0; i < 7; ++i) {
            sb_->MesComp[static_cast<std::size_t>(i)].prefabID = i;
            sb_->MesComp[static_cast<std::size_t>(i)].duration = 1;
        }
        sb_->MesComp[1].unitStat.damage = 3;
        sb_->MesComp[2].unitStat.counterPerTurn = 1;
        sb_->MesComp[5].unitStat.damage = 1;
        sb_->MesComp[6].unitStat.damage = 3;
        TextOverlay::onTextOverlayE.Add(Probe(), [this](const TextOverlay& t) { texts_.push_back(t.msg); });
        script_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<Campagne1_Bataille_vierge_script>();
    }
    ~RuleHooksTest() override { engine::GameServices::SignOutLocal(); }

    // Play under way and the first player turn free to act.
    void PlayerTurn() {
        // Four seconds of frames carry the scene through its start. The rules tested from here on
        // presuppose the play phase, the player's turn and an open gate, so these are checked
        // first.
        Seconds(4);
        ASSERT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
        ASSERT_TRUE(FactionManager::IsPlayerTurn());
        ASSERT_TRUE(TurnControl::ClearToProceed());
    }
    Unit* Spawn(const char* templ, Tile* t, int faction) {
        return sb_->SpawnUnite(engine::TemplateRef{templ}, t, faction, 0.0f);
    }
    // A free tile far from the middle of the board, one per call.
    Tile* Far() { return T(7, 5 - far_++); }
    // Raises the end-of-move event by hand: the rules bound to it run with the unit still on its
    // tile.
    static void Moved(Unit* u) { Unit::onUnitFinDeMVTE.Raise(u); }
    // Neighbours in the order the board gives them. A tile inside the hex board has six, so tests
    // can place units by ring index; at the edge there are fewer.
    static std::vector<Tile*> Around(Tile* t) {
        std::vector<Tile*> out;
        for (const auto& n : t->GetNeighbourList(false)) out.push_back(n.get());
        return out;
    }
    void Kill(Unit* u) { u->ApplyDamage(u->HP + 100, false); }
    static Unit* OfTemplate(int faction, int prefabID) {
        for (Unit* u : UnitsOf(faction))
            if (u->prefabID == prefabID) return u;
        return nullptr;
    }

    Campagne1_Bataille_vierge_script* script_ = nullptr;
    std::vector<std::string> texts_;
    // Calls of Far() so far: the first gives tile (7, 5), the second (7, 4), and the sixth reaches
    // row 0.
    int far_ = 0;
};

TEST_F(RuleHooksTest, AdjacentAlliesMarkTwoAndThreeAndLeaveWithTheUnitASleeperKeepsItsSleep) {
    PlayerTurn();
    Tile* centre = T(4, 2);
    const std::vector<Tile*> ring = Around(centre);
    ASSERT_EQ(ring.size(), 6u);
    Unit* a = UnitsOf(0)[0];
    a->ApplyEffect(SleepEffect());
    a->sommeil = true;
    a->SetNewTile(centre);
    std::vector<Unit*> allies = {UnitsOf(0)[1], UnitsOf(0)[2], Spawn("Units/Bowman", Far(), 0)};
    // An enemy beside it counts for nothing.
    UnitsOf(1)[0]->SetNewTile(ring[3]);
    struct Step {
        int allies;
        bool away;
        int critique, marks5, marks6;
    };
    // One ally gives nothing; the second gives critique 1 and mark 5; the third raises critique to
    // 2 and swaps mark 5 for mark 6; leaving takes it all away. The enemy on ring[3] touches the
    // unit during the first three steps and must not raise the count.
    const Step steps[] = {{1, false, 0, 0, 0}, {2, false, 1, 1, 0}, {3, false, 2, 0, 1}, {3, true, 0, 0, 0}};
    for (const Step& s : steps) {
        // Changing tiles is enough to bring the recount; no end-of-move event is raised in this
        // test.
        for (int i = 0; i < s.allies; ++i)
            allies[static_cast<std::size_t>(i)]->SetNewTile(ring[static_cast<std::size_t>(i)]);
        if (s.away) a->SetNewTile(T(1, 4));
        EXPECT_EQ(a->critique, s.critique) << s.allies << (s.away ? " away" : "");
        // The sleep effect also has number 5, so it is taken off to leave the marks: with two
        // allies, 2 - 1 = 1.
        EXPECT_EQ(CountEffects(a, 5) - (HasSleep(a) ? 1 : 0), s.marks5) << s.allies;
        EXPECT_EQ(CountEffects(a, 6), s.marks6) << s.allies;
        EXPECT_TRUE(HasSleep(a)) << s.allies;
        EXPECT_TRUE(a->sommeil);
    }
    EXPECT_EQ(UnitsOf(1)[0]->critique, 0);
}

TEST_F(RuleHooksTest, WakingRemovesOnlyTheSleepEffectAndAMoveBesideASleeperWakesIt) {
    PlayerTurn();
    Tile* centre = T(4, 2);
    const std::vector<Tile*> ring = Around(centre);
    Unit* a = UnitsOf(0)[0];
    engine::Animator* anim = a->object()->AddComponent<engine::Animator>();
    anim->LoadController("Units/Unit");
    UnitAnimation* ua = a->object()->AddComponent<UnitAnimation>();
    ua->anim = anim;
    a->SetAnimation(ua);
    a->ApplyEffect(SleepEffect());
    a->sommeil = true;
    a->stunned = 3;
    a->sommeilEffet = engine::Instantiate("Effects/Stun");
    a->SetNewTile(centre);
    UnitsOf(0)[1]->SetNewTile(ring[0]);
    std::vector<Unit*> woken;
    SupportBatailles::onUnitReveilleeE.Add(Probe(), [&woken](Unit* u) { woken.push_back(u); });

    // The mover steps beside the sleeper: now three units of its side touch, and the sleeper wakes.
    UnitsOf(0)[2]->SetNewTile(ring[1]);
    // One from sleep, one from the two-ally mark; a removal by number alone would take both.
    ASSERT_EQ(CountEffects(a, 5), 2);
    Moved(UnitsOf(0)[2]);
    SupportBatailles::onUnitReveilleeE.Remove(Probe());
    Step(1);
    EXPECT_EQ(woken, std::vector<Unit*>{a});
    EXPECT_FALSE(a->sommeil);
    EXPECT_EQ(a->stunned, 0);
    EXPECT_FALSE(HasSleep(a));
    EXPECT_FALSE(a->sommeilEffet);
    EXPECT_EQ(CountEffects(a, 5), 1);
    EXPECT_EQ(a->critique, 1);
    EXPECT_EQ(anim->currentStateName(), "Victory");
    EXPECT_NE(engine::SceneObject::Find("Reveil"), nullptr);
}

TEST_F(RuleHooksTest, AChargeEndsWithTheBonusAndItsParticlesStopThenGo) {
    PlayerTurn();
    Unit* h = OfTemplate(0, 2);
    ASSERT_TRUE(h && h->monture);
    h->charge = true;
    h->ChargeParticles = engine::Instantiate("Effects/ChargeParticles", &h->transform());
    Step(1);
    engine::ParticleSystem* ps = h->ChargeParticles->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(ps->isEmitting());
    Moved(h);
    EXPECT_FALSE(h->charge);
    EXPECT_EQ(CountEffects(h, 1), 1);
    EXPECT_FALSE(ps->isEmitting());
    // Emission stops at once, but the object is still there at 0.9 s and gone at 1.1 s, so
    // particles already emitted are not cut off.
    Seconds(0.9);
    EXPECT_TRUE(h->ChargeParticles);
    Seconds(0.2);
    EXPECT_FALSE(h->ChargeParticles);
    // Without a charge under way a move adds nothing.
    Moved(h);
    EXPECT_EQ(CountEffects(h, 1), 1);
}

TEST_F(RuleHooksTest, SoothingFireHealsWoundedAlliesAroundAndFiveUnlockTheAchievement) {
    PlayerTurn();
    Tile* centre = T(4, 2);
    const std::vector<Tile*> ring = Around(centre);
    Unit* p = Spawn("Units/HighPriestess", centre, 0);
    ASSERT_TRUE(p && p->FeuApaisant);
    std::vector<Unit*> around;
    for (int i = 0; i < 5; ++i)
        around.push_back(Spawn("Units/Militiaman", ring[static_cast<std::size_t>(i)], 0));
    Unit* foe = Spawn("Units/SkirmisherOrc", ring[5], 1);
    // Units take their starting figures at their first frame.
    Step(1);
    // Wounded and adjacent, so healing that ignored the side would change this value.
    foe->HP = 2;
    struct Case {
        int wounded;
        bool achievement;
    };
    // Four comes first because an unlocked achievement stays unlocked and would hide a threshold
    // that is too low. The fifth ally is then at full life and counts for neither the achievement
    // nor the texts.
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        for (int i = 0; i < 5; ++i)
            around[static_cast<std::size_t>(i)]->HP =
                i < c.wounded ? 5 : around[static_cast<std::size_t>(i)]->GetFullHP();
        texts_.clear();
        Moved(p);
        // The achievement is decided when the move ends, before the healing itself, which adds 1
        // HP (5 to 6) between 0.45 and 0.55 s.
        EXPECT_EQ(Unlocked(26), c.achievement) << c.wounded;
        Seconds(0.45);
        EXPECT_EQ(around[0]->HP, 5) << "healed only after half a second";
        Seconds(0.1);
        for (int i = 0; i < c.wounded; ++i)
            EXPECT_EQ(around[static_cast<std::size_t>(i)]->HP, 6) << c.wounded;
        EXPECT_EQ(foe->HP, 2);
        int soothing = 0;
        for (const std::string& t : texts_) soothing += t == Localisation::Ltxt[489] ? 1 : 0;
        EXPECT_EQ(soothing, c.wounded);
    }
}

TEST_F(RuleHooksTest, TheSmallMonsterHoldsTheGateThreeAndAHalfSecondsAndLeavesTheBigOneAloneOnItsTile) {
    PlayerTurn();
    Tile* t = T(4, 2);
    const std::vector<Tile*> ring = Around(t);
    UnitsOf(0)[0]->SetNewTile(ring[2]);
    // A Ref turns false once its object is destroyed, which lets the test ask later whether the
    // small unit is gone.
    engine::Ref<Unit> small = Spawn("Units/SmallImp", t, 1);
    ASSERT_EQ(small->prefabID, 44);
    // The change replaces one unit by another and must not pass for a death, so the kill tally and
    // the destroyed event are watched from here.
    const int killed = sb_->unitesTuees;
    int deaths = 0;
    Unit::onUnitDestroyedE.Add(Probe(), [&deaths](Unit*) { ++deaths; });
    Moved(small.get());
    EXPECT_FALSE(TurnControl::ClearToProceed());
    EXPECT_NE(engine::SceneObject::Find("Transforme"), nullptr);
    Seconds(1.05);
    Unit* big = t->unit.get();
    ASSERT_NE(big, small.get());
    EXPECT_EQ(big->prefabID, 43);
    Seconds(0.5);
    EXPECT_FALSE(small);
    EXPECT_EQ(t->unit.get(), big);
    const std::vector<Unit*> horde = UnitsOf(1);
    EXPECT_NE(std::find(horde.begin(), horde.end(), big), horde.end());
    // The steps add up to 1.05 + 0.5 + 1.9 = 3.45 s, with the gate still held; 0.1 s more passes
    // the three and a half seconds.
    Seconds(1.9);
    EXPECT_FALSE(TurnControl::ClearToProceed());
    Seconds(0.1);
    EXPECT_TRUE(TurnControl::ClearToProceed());
    EXPECT_EQ(t->unit.get(), big);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(sb_->unitesTuees, killed);
    // With no enemy around, nothing happens.
    Unit* lone = Spawn("Units/SmallImp", T(6, 0), 1);
    Moved(lone);
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

TEST_F(RuleHooksTest, ShoulderToShoulderAtTheEndOfTheTurnNeedsTwoPlayerUnitsBeside) {
    PlayerTurn();
    Tile* centre = T(4, 2);
    const std::vector<Tile*> ring = Around(centre);
    Unit* m = OfTemplate(0, 1);
    ASSERT_TRUE(m && m->SerrezCoudes);
    Unit* h = OfTemplate(0, 2);
    Unit* b = OfTemplate(0, 3);
    m->SetNewTile(centre);
    h->SetNewTile(ring[0]);
    // An enemy on the second tile: two units now touch the centre, but the rule counts a single
    // ally.
    UnitsOf(1)[0]->SetNewTile(ring[1]);
    m->counterRemain = 0;
    // Runs the end-of-turn step directly, so the turn stays with the player; the second round goes
    // through EndTurn instead.
    sb_->OnFinDuTour();
    EXPECT_EQ(CountEffects(m, 2), 0);
    EXPECT_EQ(m->counterRemain, 0);
    b->SetNewTile(ring[2]);
    GameControl::EndTurn();
    EXPECT_EQ(CountEffects(m, 2), 1);
    EXPECT_EQ(m->counterRemain, 1);
}

TEST_F(RuleHooksTest, APlayerTurnWithEveryUnitStunnedEndsAtOnce) {
    PlayerTurn();
    // The computer's units meet the same condition as the player's below, so the side alone makes
    // the difference.
    for (Unit* u : UnitsOf(1)) u->stunned = 5;
    // The computer's turn start never ends the turn.
    GameControl::EndTurn();
    ASSERT_EQ(FactionManager::GetSelectedFactionID(), 1);
    sb_->OnDebutDuTour();
    EXPECT_EQ(FactionManager::GetSelectedFactionID(), 1);
    GameControl::EndTurn();
    ASSERT_EQ(FactionManager::GetSelectedFactionID(), 0);
    for (Unit* u : UnitsOf(0)) u->stunned = 5;
    UnitsOf(0)[0]->stunned = 0;
    sb_->OnDebutDuTour();
    EXPECT_EQ(FactionManager::GetSelectedFactionID(), 0);
    UnitsOf(0)[0]->stunned = 1;
    sb_->OnDebutDuTour();
    EXPECT_EQ(FactionManager::GetSelectedFactionID(), 1);
}

TEST_F(RuleHooksTest, RegenerationTextsComeLaterOnThePlayersTurnAndOnlyForTheWounded) {
    PlayerTurn();
    Unit* full = UnitsOf(0)[0];
    Unit* hurt = UnitsOf(0)[1];
    // Both regenerate, but the first is at full life and must stay without a text.
    full->HPPerTurn = 1;
    hurt->HPPerTurn = 0.5f;
    hurt->HP = 3;
    texts_.clear();
    sb_->OnDebutDuTour();
    // The player's text comes between 2.4 and 2.6 s after the turn start, the computer's within
    // 0.55 s.
    Seconds(2.4);
    EXPECT_TRUE(texts_.empty());
    Seconds(0.2);
    EXPECT_EQ(texts_, std::vector<std::string>{"+0.5"});
    GameControl::EndTurn();
    for (Unit* u : UnitsOf(1)) u->HPPerTurn = 1;
    texts_.clear();
    sb_->OnDebutDuTour();
    Seconds(0.55);
    EXPECT_GE(texts_.size(), UnitsOf(1).size());
}

TEST_F(RuleHooksTest, TheLastTurnOfALimitedBattleStartsTheCounterWarning) {
    PlayerTurn();
    engine::SceneObject* compteur = engine::SceneObject::Find("Compteur");
    auto* counter = compteur->GetComponent<UICompteurTour>();
    auto* anim = compteur->GetComponent<engine::Animator>();
    for (const bool last : {false, true}) {
        // Switched off before each pass, so an enabled animator can only come from the turn start
        // just run.
        anim->SetEnabled(false);
        counter->LimiteTours = true;
        counter->TourMax = counter->TourCourant + (last ? 0 : 1);
        sb_->OnDebutDuTour();
        EXPECT_EQ(anim->enabled(), last);
    }
}

TEST_F(RuleHooksTest, AnElementalsDeathFreesItsSummonersSummoning) {
    PlayerTurn();
    Unit* summoner = Spawn("Units/Invocateur", T(5, 1), 1);
    ASSERT_EQ(summoner->prefabID, 22);
    // Two used abilities: 10 is the summoning to be given back, 3 is there to show that another
    // use count stays at 1.
    summoner->abilityList.assign(2, UnitAbility{});
    summoner->abilityList[0].prefabID = 10;
    summoner->abilityList[1].prefabID = 3;
    for (UnitAbility& ab : summoner->abilityList) ab.useCount = 1;
    Unit* elemental = Spawn("Units/SkirmisherOrc", T(5, 2), 1);
    // The rule goes by the number 38, so an orc given that number serves as the elemental.
    elemental->prefabID = 38;
    // The blank script's unit-death step applies the rule.
    Kill(elemental);
    EXPECT_EQ(summoner->abilityList[0].useCount, 0);
    EXPECT_EQ(summoner->abilityList[1].useCount, 1);
    Seconds(1);
    Unit* second = Spawn("Units/SkirmisherOrc", T(5, 2), 1);
    second->prefabID = 38;
    // The summoner dies first, so the elemental's death has to be handled without it, and play
    // must go on.
    Kill(summoner);
    Kill(second);
    Seconds(1);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
}

TEST_F(RuleHooksTest, TheGoblinBlastHoldsTheGateUntilHalfASecondAfterItsEffect) {
    PlayerTurn();
    Unit* gob = nullptr;
    for (Unit* u : UnitsOf(1))
        if (u->prefabID == 34) gob = u;
    ASSERT_NE(gob, nullptr);
    Kill(gob);
    // The gate is held at 0.55 and 1.55 s and open at 2.05 s; the explosion appears between the
    // first two checks.
    Seconds(0.55);
    EXPECT_FALSE(TurnControl::ClearToProceed());
    EXPECT_EQ(engine::SceneObject::Find("GobExplo"), nullptr);
    Seconds(1.0);
    int effects = 0;
    for (engine::SceneObject* o : engine_.scene().objects()) effects += o && o->IsAlive() && o->name() == "GobExplo";
    EXPECT_EQ(effects, 1) << "the bomb's own explosion, not the kit's too";
    EXPECT_FALSE(TurnControl::ClearToProceed());
    Seconds(0.5);
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

TEST_F(RuleHooksTest, PerTurnThresholdsCountWithinOneTurnOnly) {
    PlayerTurn();
    struct Case {
        int achievement;
        void (*add)(SupportBatailles&, float);
        // Added together the two amounts meet the threshold exactly: 4 + 1 = 5, 2 + 1 = 3, 24.5 +
        // 0.5 = 25. Neither is enough alone.
        float below, reach;
    };
    const Case cases[] = {
        {22, [](SupportBatailles& s, float n) { s.NbrVictimesFoudre(static_cast<int>(n)); }, 4, 1},
        {29, [](SupportBatailles& s, float n) { s.NbrTUESmachines(static_cast<int>(n)); }, 2, 1},
        {23, [](SupportBatailles& s, float n) { s.NbrHPsoins(n); }, 24.5f, 0.5f},
    };
    for (const Case& c : cases) {
        // The turn change clears the first amount, so reach alone unlocks nothing; adding below in
        // the same turn then completes the threshold. The second EndTurn hands the turn back to
        // the player before the next case.
        c.add(*sb_, c.below);
        GameControl::EndTurn();
        c.add(*sb_, c.reach);
        EXPECT_FALSE(Unlocked(c.achievement)) << c.achievement;
        c.add(*sb_, c.below);
        EXPECT_TRUE(Unlocked(c.achievement)) << c.achievement;
        GameControl::EndTurn();
    }
}

TEST_F(RuleHooksTest, DeathsAreTalliedAndATrollCountsTwice) {
    PlayerTurn();
    Unit* troll = UnitsOf(1)[0];
    troll->prefabID = 15;
    Kill(troll);
    EXPECT_EQ(sb_->unitesTuees, 1);
    EXPECT_TRUE(Unlocked(15));
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_18, 1.0);
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_32, 1.0);
    // The list is read anew, so this is another unit. Counter 18 goes up for both kills, counter
    // 32 for the troll alone.
    Kill(UnitsOf(1)[0]);
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_18, 2.0);
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_32, 1.0);
    Kill(UnitsOf(0)[2]);
    EXPECT_EQ(sb_->unitesPerdues, 1);
    EXPECT_EQ(sb_->unitesTuees, 2);
}

TEST_F(RuleHooksTest, AComputerHealerOfAHeroTemplateDiesWithoutADefeat) {
    PlayerTurn();
    // The healer fights for the computer, so the side has to be looked at as well as the template
    // number 35.
    Unit* healer = Spawn("Units/HighPriestess", T(5, 1), 1);
    ASSERT_EQ(healer->prefabID, 35);
    Kill(healer);
    Seconds(3.5);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

TEST_F(RuleHooksTest, AVictoryCountsABattleAndHidesTheAdvisor) {
    PlayerTurn();
    ASSERT_TRUE(sb_->PanelAdvisorGlobal->activeSelf());
    GameControl::GameOver(0);
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_33, 1.0);
    EXPECT_FALSE(sb_->PanelAdvisorGlobal->activeSelf());
    EXPECT_FALSE(Unlocked(36));
}

// Reuses the hooks fixture under the scene name of battle 2. The scene is a link to the HookBattle
// board, so the name is what brings the rule of achievement 36 into play.
class Battle2VictoryTest : public RuleHooksTest, public ::testing::WithParamInterface<bool> {
  protected:
    Battle2VictoryTest() : RuleHooksTest("Campagne1_Bataille_2") {}
};

// Battle 2 won without (true) or with (false) a sleep cast.
TEST_P(Battle2VictoryTest, WinningBattleTwoWithoutSleepUnlocksItsAchievement) {
    PlayerTurn();
    // Set directly in place of a cast: true means no sleep was cast, and the expected unlock state
    // is the parameter itself.
    sb_->NoSommeil = GetParam();
    GameControl::GameOver(0);
    EXPECT_EQ(Unlocked(36), GetParam());
}

INSTANTIATE_TEST_SUITE_P(SleepCastOrNot, Battle2VictoryTest, ::testing::Bool());

}  // namespace
}  // namespace kit_test
