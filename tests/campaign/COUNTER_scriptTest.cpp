/*
 * Tests the calendar counter, a widget with an upper and a lower text and a blur that covers it
 * while the texts change. The texts are looked up by battle number, either directly or at the end
 * of a timed routine that first shows the blur. Such routines run on whichever component started
 * them and may overlap on the same widget. The tests therefore step time to just before and just
 * after each wait and compare blur and texts there.
 */
#include <gtest/gtest.h>

#include "campaign/COUNTER_script.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Text.h"
#include "scripted/KitBattleFixture.h"

namespace kit_test {
namespace {

// Works on the counter that belongs to the battle kit, reached through the fixture's sb_.
class CounterTest : public KitBattleTest {
  protected:
    COUNTER_script* Counter() const { return sb_->MonCOUNTER_script.get(); }
    std::string Haut() const { return Counter()->Texte_haut->text; }
    std::string Bas() const { return Counter()->Texte_bas->text; }
};

TEST_F(CounterTest, ShowsTheDaysOfEachBattle) {
    ASSERT_NE(Counter(), nullptr);
    // The number picks a fixed pair of texts. At 13 the upper line is words instead of a number of
    // days, and the lower line changes with it.
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {1, "20 days", "since the war began"},
        {12, "2 days", "since the war began"},
        {13, "The day", "it all began"},
    };
    for (const auto& [battle, haut, bas] : cases) {
        Counter()->UpdateTexteCompteur(battle);
        EXPECT_EQ(Haut(), haut) << battle;
        EXPECT_EQ(Bas(), bas) << battle;
    }
}

TEST_F(CounterTest, TheBlurCoversTheCounterForItsDelayThenTheTextsChange) {
    Counter()->UpdateTexteCompteur(1);
    sb_->StartRoutine(Counter()->EventFlouCompteur(1.0f, 13));
    engine::SceneObject* flou = Counter()->ObjetFlou.get();
    EXPECT_TRUE(flou->activeSelf());
    // At 0.98 s the one-second wait is still running and the old text stands; at 1.02 s the blur
    // is gone and the new text shows.
    Seconds(0.98);
    EXPECT_TRUE(flou->activeSelf());
    EXPECT_EQ(Haut(), "20 days");
    Seconds(0.04);
    EXPECT_FALSE(flou->activeSelf());
    EXPECT_EQ(Haut(), "The day");
    // A counter gone before the wait ends leaves the routine with nothing to write.
    sb_->StartRoutine(Counter()->EventFlouCompteur(1.0f, 2));
    engine::DestroyImmediate(Counter()->object());
    Seconds(1.1);
}

TEST_F(CounterTest, SequencesRunSideBySideTheFirstToEndUncoversAndTheLastSetsTheTexts) {
    engine::SceneObject* flou = Counter()->ObjetFlou.get();
    // A long wait started first and a short one after it, then the reverse.
    caller_->StartRoutine(Counter()->EventFlouCompteur(1.0f, 5));
    Seconds(0.5);
    caller_->StartRoutine(Counter()->EventFlouCompteur(1.0f, 9));
    // At 1.02 s the first wait is over while the second runs until 1.5 s. The first already hides
    // the shared blur and writes its text; the second overwrites that text when it ends.
    Seconds(0.52);
    EXPECT_FALSE(flou->activeSelf());
    EXPECT_EQ(Haut(), "12 days");
    Seconds(0.5);
    EXPECT_EQ(Haut(), "8 days");

    caller_->StartRoutine(Counter()->EventFlouCompteur(1.0f, 3));
    Seconds(0.5);
    caller_->StartRoutine(Counter()->EventFlouCompteur(0.25f, 7));
    // The short wait, begun at 0.5 s, ends at 0.75 s and writes battle 7's text. The long one ends
    // at 1 s and puts battle 3's in its place, so the finishing order decides, not the starting
    // order.
    Seconds(0.27);
    EXPECT_FALSE(flou->activeSelf());
    EXPECT_EQ(Haut(), "10 days");
    Seconds(0.25);
    EXPECT_EQ(Haut(), "15 days");
}

TEST_F(CounterTest, ASequenceStopsWithTheComponentItWasStartedOn) {
    Counter()->UpdateTexteCompteur(1);
    caller_->StartRoutine(Counter()->EventFlouCompteur(1.0f, 13));
    Seconds(0.5);
    // The routine belongs to caller_ and dies with it, although the counter lives on. Its closing
    // steps never run, so the blur stays visible and the old text remains.
    engine::DestroyImmediate(caller_->object());
    Seconds(1.0);
    EXPECT_TRUE(Counter()->ObjetFlou->activeSelf());
    EXPECT_EQ(Haut(), "20 days");
}

TEST_F(CounterTest, ASlotOutsideTheTextListShowsNothingWithOneWarning) {
    engine::LogCapture log;
    // A number far beyond the list clears the upper text instead of leaving the previous one
    // standing.
    Counter()->UpdateTexteCompteur(1200);
    EXPECT_EQ(Haut(), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

// The battle kit, the map and the hero sheet all show the one counter widget.
TEST_F(CounterTest, TheCounterIsOneWidgetTemplate) {
    engine::SceneObject* o = engine::Instantiate("UI/CompteurCalendrier");
    ASSERT_NE(o, nullptr);
    auto* c = o->GetComponent<COUNTER_script>();
    ASSERT_NE(c, nullptr);
    // Compares addresses, so the template's references must point at this copy's own children and
    // not at those of another instance.
    EXPECT_EQ(c->Texte_haut.get(), o->transform().Find("TexteHaut")->object().GetComponent<engine::Text>());
    EXPECT_EQ(c->Texte_bas.get(), o->transform().Find("TexteBas")->object().GetComponent<engine::Text>());
    EXPECT_EQ(c->ObjetFlou.get(), &o->transform().Find("Flou")->object());
    EXPECT_FALSE(c->ObjetFlou->activeSelf());
}

}  // namespace
}  // namespace kit_test
