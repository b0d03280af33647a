// The action bar's hints follow the board's hover events.
#include <gtest/gtest.h>

#include "battle/flow/BattleFixture.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/ScopedUserData.h"
#include "ui/hud/UIInteractionTooltip.h"

namespace battle_test {
namespace {

// Runs a two-unit battle without AI and puts the hint component on a bare text object, so that
// raised grid events are the test's sole input.
class UIInteractionTooltipTest : public BattleTest {
  protected:
    UIInteractionTooltipTest() {
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        BattleSpec spec;
        spec.factions = {{true, {"Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}};
        spec.withAI = false;
        Build(spec);
        StartPlay();
        engine::SceneObject* bar = engine::CreateObject("BarreAction");
        label_ = bar->AddComponent<engine::Text>();
        tip_ = bar->AddComponent<UIInteractionTooltip>();
        tip_->MaBarreAction = label_;
    }

    // A member, so it exists before the constructor body writes the language preference and stays
    // until the test is over.
    testing_support::ScopedUserData user_;
    engine::Text* label_ = nullptr;
    UIInteractionTooltip* tip_ = nullptr;
};

TEST_F(UIInteractionTooltipTest, TheBarNamesTheActionAndKeepsMoveWhenTheHoverLeavesAWalkableTile) {
    Unit* own = UnitsOf(0).at(0);
    Unit* enemy = UnitsOf(1).at(0);
    Tile* walk = At(3, 3);
    // Proves that the language table is loaded; with an empty one the comparisons below would say
    // little.
    ASSERT_EQ(Localisation::Ltxt[46], "Move");
    GameControl::selectedUnit = own;

    const auto attack = [&] { GridManager::onHoverAttackableTileE.Raise(enemy->tile.get()); };
    const struct {
        const char* what;
        std::function<void()> event;
        std::string bar;
        Unit* target;
    } steps[] = {
        {"hover a walkable tile", [&] { GridManager::onHoverWalkableTileE.Raise(walk); }, Localisation::Ltxt[46], nullptr},
        {"leave it", [] { GridManager::onExitWalkableTileE.Raise(); }, Localisation::Ltxt[46], nullptr},
        {"hover a hostile", attack, Localisation::Ltxt[47], enemy},
        {"leave the walkable tile under it", [] { GridManager::onExitWalkableTileE.Raise(); }, Localisation::Ltxt[47],
         enemy},
        {"leave the hostile", [] { GridManager::onExitAttackableTileE.Raise(); }, "", nullptr},
        {"aim an ability", [&] { GridManager::onHoverCompetenceTileE.Raise(walk); }, Localisation::Ltxt[49], nullptr},
        {"hover a hostile with nobody selected",
         [&] {
             // Cleared inside the step, since the steps before it need a selected unit. The hover
             // must then also wipe the hint left by the aimed ability.
             GameControl::selectedUnit.reset();
             attack();
         },
         "", nullptr},
    };
    for (const auto& s : steps) {
        s.event();
        EXPECT_EQ(label_->text, s.bar) << s.what;
        EXPECT_EQ(tip_->tgtUnit.get(), s.target) << s.what;
    }

    // Switched off, it no longer listens.
    tip_->object()->SetActive(false);
    GridManager::onHoverWalkableTileE.Raise(walk);
    EXPECT_EQ(label_->text, "");
}

}  // namespace
}  // namespace battle_test
