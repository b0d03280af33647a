#include <gtest/gtest.h>

#include "campaign/COUNTER_script.h"
#include "platform/ui/Text.h"
#include "scripted/KitBattleFixture.h"

namespace kit_test {
namespace {

class CounterTest : public KitBattleTest {
  protected:
    COUNTER_script* Counter() const { return sb_->MonCOUNTER_script.get(); }
    std::string Haut() const { return Counter()->Texte_haut->text; }
    std::string Bas() const { return Counter()->Texte_bas->text; }
};

TEST_F(CounterTest, ShowsTheDaysOfEachBattle) {
    ASSERT_NE(Counter(), nullptr);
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

}  // namespace
}  // namespace kit_test
