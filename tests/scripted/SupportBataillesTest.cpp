/*
 * Exercises the battle toolbox behind `sb_` on a small kit board: tile choice, spawning, death
 * counts, music fades, screen effects, turn start and battle numbers. Tests of random choice save
 * the global random state, make one call and then replay the source to count its draws. Timed
 * tests start a routine or a fade and move the clock on with `Seconds`, so their checks depend on
 * the order and sum of those waits. Preferences, the random source, the time scale, the gate and
 * the events are static state, so a test sets what it relies on before the call it checks.
 */
#include <gtest/gtest.h>

#include "battle/board/GridManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/RandomState.h"
#include "platform/ui/Text.h"
#include "scripted/KitBattleFixture.h"

namespace kit_test {
namespace {

// Draws taken from the random source since `before`.
int DrawsSince(const engine::RandomState& before) {
    // The count comes from a replay: the source is rewound to `before` and advanced one step at a
    // time until it equals the saved end state. It therefore finishes where the measured call left
    // it, and later draws are not disturbed. Equal states give 0. The cap of 1000 ends the loop
    // when the end state is never met, so a result of 1000 means no match.
    const engine::RandomState after = engine::Random::GetState();
    engine::Random::SetState(before);
    int n = 0;
    while (!(engine::Random::GetState() == after) && n < 1000) {
        engine::Random::NextUInt();
        ++n;
    }
    return n;
}

// The three tile pointers stay null until a test calls `Board()`, so it has to come first in any
// test that uses them.
class ToolboxTest : public KitBattleTest {
  protected:
    // One free tile (3,1), one unwalkable (3,2) and one occupied (3,3).
    void Board() {
        free_ = T(3, 1);
        blocked_ = T(3, 2);
        occupied_ = T(3, 3);
        blocked_->walkable = false;
        // Occupancy is made by moving a real unit of faction 0, so the tile stays walkable and is
        // refused only for its unit.
        UnitsOf(0)[0]->SetNewTile(occupied_);
    }
    Tile* free_ = nullptr;
    Tile* blocked_ = nullptr;
    Tile* occupied_ = nullptr;
};

TEST_F(ToolboxTest, ListChoiceDrawsAtMostOncePerEntry) {
    Board();
    struct Case {
        std::vector<engine::Ref<Tile>> list;
        int index;
        int draws;
    };
    // An empty list must answer -1 without touching the source. Three unusable entries cost three
    // draws, one each, although `blocked_` stands in the list twice. A single free tile still
    // costs one draw, so the index is drawn even when there is nothing to choose between.
    const std::vector<Case> cases = {
        {{}, -1, 0},
        {{blocked_, occupied_, blocked_}, -1, 3},
        {{free_}, 0, 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const engine::RandomState before = engine::Random::GetState();
        EXPECT_EQ(sb_->ChoisirUneTile(cases[i].list), cases[i].index) << "case " << i;
        EXPECT_EQ(DrawsSince(before), cases[i].draws) << "case " << i;
    }
}

TEST_F(ToolboxTest, RectangleChoiceTriesTwentyTimesXBeforeY) {
    Board();
    struct Case {
        int x0, x1, y0, y1;
        Tile* tile;
        int draws;
    };
    // Both bounds are inclusive, so 3 to 3 names one column. A try draws x and then y: a hit on
    // the first try costs 2 draws, and twenty failed tries cost 40 before null is returned. The
    // last rectangle yields no tile at all and must run through the same twenty tries.
    const std::vector<Case> cases = {
        {3, 3, 1, 1, free_, 2},
        {3, 3, 2, 2, nullptr, 40},
        {20, 22, 20, 22, nullptr, 40},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const engine::RandomState before = engine::Random::GetState();
        EXPECT_EQ(sb_->ChoisirUneTile(cases[i].x0, cases[i].x1, cases[i].y0, cases[i].y1), cases[i].tile)
            << "case " << i;
        EXPECT_EQ(DrawsSince(before), cases[i].draws) << "case " << i;
    }
    // x is drawn first: a column range with a fixed row lands on the column of the first draw.
    engine::Random::InitState(99);
    // `Range` leaves out its upper bound, so (2, 6) matches the inclusive columns 2 to 5. The
    // comparison needs a free tile at the first draw, since a refused one would lead to a second
    // try and another column.
    const int x = engine::Random::Range(2, 6);
    engine::Random::InitState(99);
    Tile* t = sb_->ChoisirUneTile(2, 5, 0, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, T(x, 0));
}

TEST_F(ToolboxTest, SeededChoiceRepeatsOnAnUnchangedBoardAndSeedsWithZeroWithoutId) {
    const std::vector<engine::Ref<Tile>> list = {T(3, 0), T(3, 1), T(4, 0), T(4, 1), T(4, 2)};
    SolidPlayerPrefs::SetInt("id", 42);
    const int first = sb_->ChoisirUneTile_NoRandom(list);
    // Comparing whole states is stricter than comparing results: two calls could pick the same
    // index by chance, but equal states show that the second call seeded again and drew the same
    // number of times.
    const engine::RandomState seeded = engine::Random::GetState();
    EXPECT_EQ(sb_->ChoisirUneTile_NoRandom(list), first);
    EXPECT_TRUE(engine::Random::GetState() == seeded);
    Tile* rect = sb_->ChoisirUneTile_NoRandom(3, 5, 0, 3);
    EXPECT_EQ(sb_->ChoisirUneTile_NoRandom(3, 5, 0, 3), rect);

    SolidPlayerPrefs::DeleteKey("id");
    const int unseeded = sb_->ChoisirUneTile_NoRandom(list);
    // Seeding with 0 by hand and calling the plain choice must give the same index, which ties the
    // seeded form to a seed followed by the ordinary draw.
    engine::Random::InitState(0);
    EXPECT_EQ(sb_->ChoisirUneTile(list), unseeded);
    // The source is left seeded: the next draw follows the seeded sequence.
    const int next = engine::Random::Range(0, 1000);
    sb_->ChoisirUneTile_NoRandom(list);
    EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

TEST_F(ToolboxTest, DeltaTileNeverDrawsTheLastCandidate) {
    Tile* centre = T(4, 3);
    const TileList around = GridManager::GetTilesWithinDistance(centre, 1, true, false);
    // At least two candidates are needed, because a lone candidate is also the last one and does
    // get drawn, as the end of this test shows.
    ASSERT_GT(around.size(), 1u);
    // A tile on the hex board has at most six neighbours. If the last one could be drawn, missing
    // it in 200 seeds would have a chance of about (5/6)^200, so the loop leaves practically no
    // room for luck.
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        Tile* t = sb_->DeltaTile(centre, 1);
        ASSERT_NE(t, nullptr);
        EXPECT_NE(t, around.back().get());
        EXPECT_EQ(GridManager::GetDistance(centre, t, false), 1);
    }
    // With one tile in range that tile is drawn.
    Tile* edge = T(3, 0);
    // Closing both neighbours in row 0 leaves (3,1) as the one walkable tile at distance 1 from
    // (3,0).
    T(2, 0)->walkable = false;
    T(4, 0)->walkable = false;
    EXPECT_EQ(sb_->DeltaTile(edge, 1), T(3, 1));
    EXPECT_EQ(sb_->DeltaTile(nullptr, 1), nullptr);
}

TEST_F(ToolboxTest, TileIncluseReadsTheTileName) {
    Tile* t = T(5, 2);
    // The arguments are first and last x, then first and last y, bounds included: x = 5 passes on
    // the upper bound of 4 to 5. A reversed range such as 5 to 4 holds nothing, and failing on one
    // axis is enough to be refused.
    EXPECT_TRUE(sb_->TileIncluse(t, 4, 5, 1, 3));
    EXPECT_FALSE(sb_->TileIncluse(t, 5, 4, 1, 3));
    EXPECT_FALSE(sb_->TileIncluse(t, 0, 4, 0, 5));
    EXPECT_FALSE(sb_->TileIncluse(t, 5, 5, 3, 5));
    // The tile has not moved and 0 to 9 would cover it, so the refusal shows that the coordinates
    // are parsed from the object's name and that an unreadable name counts as outside.
    t->object()->SetName("Board_5x2");
    EXPECT_FALSE(sb_->TileIncluse(t, 0, 9, 0, 9));
}

TEST_F(ToolboxTest, SpawnOfAMissingTemplateOrTileGivesNoneAndChangesNothing) {
    const std::size_t before = UnitsOf(1).size();
    Tile* tile = T(4, 2);
    // One input is missing in each call: no template name, a name that resolves to nothing, no
    // tile. The unit count and the tile are read afterwards, because a half-finished spawn could
    // return null and still leave a unit behind.
    EXPECT_EQ(sb_->SpawnUnite({}, tile, 1, 180), nullptr);
    EXPECT_EQ(sb_->SpawnUnite({"Units/NoSuchUnit"}, tile, 1, 180), nullptr);
    EXPECT_EQ(sb_->SpawnUnite({"Units/Imp"}, nullptr, 1, 180), nullptr);
    EXPECT_EQ(UnitsOf(1).size(), before);
    EXPECT_FALSE(tile->unit);
}

TEST_F(ToolboxTest, ASpawnedUnitJoinsItsFactionBeforeItTakesItsTile) {
    std::vector<Unit*> horde = UnitsOf(1);
    ASSERT_EQ(horde.size(), 3u);
    // Two of the three are removed so that the faction hangs on its last unit, the one about to be
    // replaced.
    horde[0]->DestructionUnite();
    horde[1]->DestructionUnite();
    Step(1);
    int fins = 0;
    FactionManager::onFINE.Add(Probe(), [&fins](int) { ++fins; });
    // Starts as true so that the check below also fails when the event is never raised. The
    // callback has to read the tile at the moment of joining, as it is set by the time
    // `SpawnUnite` returns.
    bool onTileWhenJoined = true;
    FactionManager::onInsertUnitE.Add(Probe(),
                                      [&onTileWhenJoined](Unit* u) { onTileWhenJoined = u->tile.get(); });

    // The replacement stands on the tile of the unit it replaces.
    Tile* tile = horde[2]->tile.get();
    Unit* spawned = sb_->SpawnUnite({"Units/Imp"}, tile, 1, 180);
    ASSERT_NE(spawned, nullptr);
    EXPECT_FALSE(onTileWhenJoined);
    EXPECT_EQ(tile->unit.get(), spawned);
    EXPECT_EQ(spawned->tile.get(), tile);
    EXPECT_TRUE(spawned->isAIUnit);
    EXPECT_NEAR(spawned->transform().rotation().eulerAngles().y, 180.0f, 0.01f);
    // The replaced unit goes only after its successor has joined. The faction thus never drops to
    // zero units, and the end event counted in `fins` must stay silent.
    horde[2]->DestructionUnite();
    Step(1);
    EXPECT_EQ(fins, 0);
    EXPECT_EQ(UnitsOf(1), std::vector<Unit*>{spawned});
}

TEST_F(ToolboxTest, DeathsCountByFactionAndRemovalsDoNot) {
    std::vector<Unit*> mine = UnitsOf(0);
    std::vector<Unit*> horde = UnitsOf(1);
    mine[0]->ApplyDamage(1000, false);
    horde[0]->ApplyDamage(1000, false);
    // Moved to faction 2 before it dies, to show that a kill is not tied to faction 1. The sums
    // are one loss from `mine[0]` and two kills from `horde[0]` and `horde[1]`; the two units
    // removed through `DestructionUnite` add nothing.
    horde[1]->factionID = 2;
    horde[1]->ApplyDamage(1000, false);
    mine[1]->DestructionUnite();
    horde[2]->DestructionUnite();
    Step(1);
    EXPECT_EQ(sb_->unitesPerdues, 1);
    EXPECT_EQ(sb_->unitesTuees, 2);
}

TEST_F(ToolboxTest, GameTimerSumsScaledTimeOnly) {
    const float start = sb_->GetGameTimer();
    Seconds(1.0);
    EXPECT_NEAR(sb_->GetGameTimer() - start, 1.0f, 1e-3f);
    // With the scale at 0 another second of stepping adds nothing, so the difference from `start`
    // is still 1.
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.0);
    EXPECT_NEAR(sb_->GetGameTimer() - start, 1.0f, 1e-3f);
}

TEST_F(ToolboxTest, MusicFadesOutOverTwoSecondsThenPlaysTheNewClipAtTheStoredVolume) {
    engine::AudioSource* src = sb_->MonAudioSource.get();
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(src->object()->name(), "Main Camera");
    SolidPlayerPrefs::SetFloat("Volume", 0.3f);
    SolidPlayerPrefs::SetInt("Musique", 1);
    src->SetVolume(1.0f);
    const auto first = engine::AudioClip::MakeTone("First", 440, 10);
    const auto second = engine::AudioClip::MakeTone("Second", 220, 10);
    sb_->FadeTo(first);
    // A full volume falls to zero in two seconds, 0.5 per second, which leaves 0.5 after this one.
    Seconds(1.0);
    EXPECT_NEAR(src->volume(), 0.5f, 0.02f);
    // A second fade replaces the clip and keeps falling from where the volume is.
    sb_->FadeTo(second);
    EXPECT_NE(src->clip, second);
    // The remaining 0.5 needs one more second. A fade that began its two seconds again would still
    // be running after 1.1 s, so `FadeOut` tells the two apart. The clip is swapped at silence,
    // and the volume then goes straight to the stored 0.3.
    Seconds(1.1);
    EXPECT_FALSE(sb_->FadeOut);
    EXPECT_EQ(src->clip, second);
    EXPECT_FLOAT_EQ(src->volume(), 0.3f);
    EXPECT_TRUE(src->isPlaying());
    sb_->MusiqueLoop(true);
    EXPECT_TRUE(src->loop);
}

TEST_F(ToolboxTest, WithTheMusicSwitchedOffAFadeOnlySilencesTheSource) {
    engine::AudioSource* src = sb_->MonAudioSource.get();
    ASSERT_NE(src, nullptr);
    const auto before = src->clip;
    // Off, and of the wrong type: both read as the default, off.
    for (bool wrongType : {false, true}) {
        if (wrongType)
            SolidPlayerPrefs::SetString("Musique", "1");
        else
            SolidPlayerPrefs::SetInt("Musique", 0);
        // Needed on the second pass, since the first leaves the volume at 0 and there would be
        // nothing to fade.
        src->SetVolume(1.0f);
        sb_->FadeTo(engine::AudioClip::MakeTone("Boss", 110, 10));
        Seconds(2.1);
        EXPECT_FALSE(sb_->FadeOut);
        // The requested clip is dropped: the source keeps its old one, stopped and silent.
        EXPECT_EQ(src->clip, before) << wrongType;
        EXPECT_FALSE(src->isPlaying()) << wrongType;
        EXPECT_FLOAT_EQ(src->volume(), 0.0f) << wrongType;
    }
}

TEST_F(ToolboxTest, PresentationSwitches) {
    engine::SceneObject* screen = Obj("UIObject/MainCanvas/EcranNoir");
    ASSERT_NE(screen, nullptr);
    sb_->EcranNoir(false);
    EXPECT_FALSE(screen->activeSelf());
    sb_->EcranNoir(true);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(screen->GetComponent<engine::Animator>()->currentStateName(),
              "Animation_MonEcranNoir_Apparition");
    // Hiding a screen that is shown plays the disappearing state, whereas the first call above had
    // to leave it inactive.
    sb_->EcranNoir(false);
    EXPECT_EQ(screen->GetComponent<engine::Animator>()->currentStateName(),
              "Animation_MonEcranNoir_Disparition");
    sb_->BandesCine(true);
    EXPECT_EQ(Obj("UIObject/MainCanvas/BandesCine")->GetComponent<engine::Animator>()->currentStateName(),
              "AnimationBandesCine");

    Tile* tile = T(4, 2);
    sb_->SelectronOn(1, tile);
    engine::SceneObject* marker = Obj("Selectron_1");
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(marker->transform().position().y, tile->GetPos().y + 0.1f, 1e-5f);
    EXPECT_NEAR(marker->transform().position().x, tile->GetPos().x, 1e-5f);
    sb_->SelectronOff(1);
    EXPECT_FALSE(marker->activeSelf());
    // Nothing is checked after this call; it only has to return.
    sb_->SelectronOn(7, tile);

    Unit* victim = UnitsOf(1)[0];
    Tile* lit = victim->tile.get();
    int deaths = 0;
    Unit::onUnitDestroyedE.Add(Probe(), [&deaths](Unit*) { ++deaths; });
    // Switching a tile off destroys the unit on it, raising the event once, and clears both
    // `walkable` and the object's active flag. Switching it on restores those two.
    sb_->EteindreTile(lit);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(lit->walkable);
    EXPECT_FALSE(lit->object()->activeSelf());
    sb_->allumeTile(lit);
    EXPECT_TRUE(lit->walkable);
    EXPECT_TRUE(lit->object()->activeSelf());

    Tile* struck = nullptr;
    SupportBatailles::onDestructionE.Add(Probe(), [&struck](Tile* t) { struck = t; });
    sb_->destructionTile(tile);
    EXPECT_EQ(struck, tile);
    // The callback holds a reference to the local `struck`, so it must leave the static event
    // before the test returns.
    SupportBatailles::onDestructionE.Remove(Probe());
}

TEST_F(ToolboxTest, TurnStartFreesCameraAndGate600msAfterItStarts) {
    for (bool withHero : {true, false}) {
        Unit* hero = withHero ? UnitsOf(0)[0] : nullptr;
        CameraControl* cam = sb_->MonCameraControl.get();
        ASSERT_NE(cam, nullptr);
        // Both flags are set against the expected outcome on each pass, because the first pass
        // leaves them changed.
        cam->CameraenMvt = false;
        CameraControl::CameraOccupe = true;
        // The hold raises `actionInProgress` to 1 and moves into the routine, which keeps it until
        // the turn start is over. The camera check follows without a wait, so that flag has to be
        // set before the routine first suspends. The checks at 0.58 s and 0.62 s then bracket the
        // release at 0.6 s.
        caller_->StartRoutine(sb_->EvenementDebutdeTour(hero, 2, GateHold::Take()));
        EXPECT_EQ(cam->CameraenMvt, withHero);
        Seconds(0.58);
        EXPECT_EQ(TurnControl::actionInProgress, 1);
        EXPECT_TRUE(CameraControl::CameraOccupe);
        Seconds(0.04);
        EXPECT_EQ(TurnControl::actionInProgress, 0);
        EXPECT_FALSE(CameraControl::CameraOccupe);
    }
}

TEST_F(ToolboxTest, TurnStartOpensTheAdvisorOnTurnOneOnly) {
    engine::SceneObject* advisor = Obj("UIObject/MainCanvas/PanelAdvisorGlobal");
    // Turn 2 goes first: after turn 1 the panel is open, and a wrong opening on turn 2 could not
    // be seen.
    caller_->StartRoutine(sb_->EvenementDebutdeTour(nullptr, 2, GateHold::Take()));
    EXPECT_FALSE(advisor->activeSelf());
    caller_->StartRoutine(sb_->EvenementDebutdeTour(nullptr, 1, GateHold::Take()));
    EXPECT_TRUE(advisor->activeSelf());
}

TEST_F(ToolboxTest, CameraFollowsTheComputerOnlyWhenTheOptionIsOn) {
    GameControl::StartGame();
    Seconds(1.0);
    ASSERT_TRUE(FactionManager::IsPlayerTurn());
    // Cleared by hand so that the value read after each call comes from `GestionCamera`.
    CameraControl::CameraOccupe = false;
    sb_->GestionCamera();
    EXPECT_FALSE(CameraControl::CameraOccupe);
    SolidPlayerPrefs::SetInt("CameraSuiviAI", 1);
    sb_->GestionCamera();
    EXPECT_TRUE(CameraControl::CameraOccupe);
}

TEST_F(ToolboxTest, TimeTravelSkipsAMissingUnit) {
    Unit* hero = UnitsOf(0)[0];
    hero->object()->SetActive(false);
    sb_->ArriveeDuTemps(hero, nullptr);
    EXPECT_FALSE(hero->object()->activeSelf());
    // The unit appears within about half a second. In the departure it stands second, is still
    // there after 0.52 s and is gone after 1.02 s.
    Seconds(0.52);
    EXPECT_TRUE(hero->object()->activeSelf());
    sb_->DepartDuTemps(nullptr, hero);
    Seconds(0.52);
    EXPECT_TRUE(hero->object()->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(hero->object()->activeSelf());
}

TEST(BattleNumberTest, ReadsOneOrTwoDigitsAfterTheLastUnderscore) {
    // Only the text after the last underscore counts, so the 1 in `Campagne1` is ignored. It must
    // be one or two digits to the very end: 101, x and 1x all give 0, as does a name without an
    // underscore.
    const std::vector<std::pair<std::string, int>> cases = {
        {"Campagne1_Bataille_7", 7},
        {"Campagne1_Bataille_12", 12},
        {"Tutorial", 0},
        {"Campagne1_Bataille_101", 0},
        {"Campagne1_Bataille_x", 0},
        {"Bataille_1x", 0},
        {"_5", 5},
        {"", 0},
    };
    for (const auto& [scene, number] : cases)
        EXPECT_EQ(SupportBatailles::NumeroBataille(scene), number) << scene;
}

class NumberedBattleTest : public KitBattleTest {
  protected:
    // The name ends in `_7`, which the rule tested above reads as battle 7.
    NumberedBattleTest() : KitBattleTest("KitBattle_7") {}
};

TEST_F(NumberedBattleTest, TheTitleCounterShowsTheBattleAfterItsBlur) {
    engine::SceneObject* flou = Obj("UIObject/MainCanvas/CompteurCalendrier/Flou");
    EXPECT_TRUE(flou->activeSelf());
    Seconds(1.02);
    EXPECT_FALSE(flou->activeSelf());
    EXPECT_EQ(Obj("UIObject/MainCanvas/CompteurCalendrier/TexteHaut")->GetComponent<engine::Text>()->text,
              Localisation::Ltxt[157]);
}

}  // namespace
}  // namespace kit_test
