/*
 * Tests the faction ability button: how its flags pick an ability, how its icon and texts reflect
 * that ability's state, and how its colour follows the selection. A battle is played up to the
 * player's turn first, because the button draws on the faction ability data. Buttons are then
 * assembled in code and refreshed after that data is changed by hand. The last test instead loads
 * a story battle and inspects the button placed in that scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "ui/hud/BattleHudFixture.h"
#include "ui/hud/UIAbilityButtonFaction.h"

namespace battle_test {
namespace {

class UIAbilityButtonFactionTest : public BattleHudTest {
  protected:
    // A banner button built in code, its flags set before it wakes.
    UIAbilityButtonFaction* Make(bool catapulte, bool baliste, int ref = -1) {
        engine::SceneObject* o = engine::CreateObject("BanniereTest");
        // The object stays inactive while its flags and parts are assigned. Activating it at the
        // end lets the button wake with its final setup, since the flags decide the ability at
        // that point.
        o->SetActive(false);
        auto* f = o->AddComponent<UIAbilityButtonFaction>();
        f->Catapulte = catapulte;
        f->Baliste = baliste;
        f->Ref = ref;
        engine::SceneObject* b = engine::CreateObject("Bouton", &o->transform());
        f->MonBouton = b->AddComponent<engine::Button>();
        f->imageIcon = engine::CreateObject("Image", &b->transform())->AddComponent<engine::Image>();
        f->coolDown = engine::CreateObject("CoolDownText", &b->transform())->AddComponent<engine::Text>();
        f->label = engine::CreateObject("Text", &b->transform())->AddComponent<engine::Text>();
        f->lbTooltipDuree = engine::CreateObject("Duree", &o->transform())->AddComponent<engine::Text>();
        f->lbTooltipCooldown = engine::CreateObject("Cooldown", &o->transform())->AddComponent<engine::Text>();
        o->SetActive(true);
        Frames(1);
        return f;
    }
};

TEST_F(UIAbilityButtonFactionTest, TheFlagsChooseTheAbilityAndNoneOrABadIndexTurnsTheButtonOff) {
    Play();
    // With both flags set, Catapulte wins and gives ability 3; Baliste alone gives 4.
    EXPECT_EQ(Make(true, true)->Ref, 3);
    EXPECT_EQ(Make(false, true)->Ref, 4);
    UIAbilityButtonFaction* none = Make(false, false);
    EXPECT_FALSE(none->object()->activeSelf());
    // Capturing starts after the button without flags was made, so the single warning counted
    // below comes from the index 99 alone. That index is also replaced by -1.
    engine::LogCapture log;
    UIAbilityButtonFaction* bad = Make(false, false, 99);
    EXPECT_FALSE(bad->object()->activeSelf());
    EXPECT_EQ(bad->Ref, -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(UIAbilityButtonFactionTest, IconTintLabelsAndColourFollowTheAbility) {
    Play();
    UIAbilityButtonFaction* f = Make(false, true);
    ASSERT_TRUE(f->object()->activeSelf());
    // The inner button is hidden at first and appears only with a refresh, as the loop checks.
    EXPECT_FALSE(f->MonBouton->object()->activeSelf());
    // The fill is the share of the cooldown already served, 1 - left / cooldown: with 1 of 3 turns
    // left it is 2/3. A cooldown of 0 gives a full icon and no division by zero.
    struct Row {
        int duration, cooldown;
        float left;
        int useLimit, useCount;
        float energy;
        float fill;
        bool white;
        const char* cd;
        const char* uses;
        const char* duree;
    };
    // White means usable. The second and third rows are grey because turns are left, the fourth
    // because energy 0 does not cover the cost of 10. Uses left are limit minus count, so 2 - 1
    // shows 1, while limits of -1 and 0 show nothing. A duration of 0 reads as Instantane.
    const std::vector<Row> rows = {
        {2, 3, 0, -1, 0, 100, 1, true, "b", "", "Duree : 2 tour(s)"},
        {0, 3, 3, 2, 1, 100, 0, false, "3", "1", "Duree : Instantane"},
        {1, 3, 1, 0, 0, 100, 2.0f / 3.0f, false, "1", "", "Duree : 1 tour(s)"},
        {0, 0, 0, 1, 0, 0, 1, false, "b", "1", "Duree : Instantane"},
    };
    for (const Row& r : rows) {
        // A reference into the button's own list, so the edits are what OnRefreshButtons reads;
        // energy is kept apart, in the manager's entry for faction 0.
        FactionAbility& a = f->currentFacAbilityList[4];
        a.duration = r.duration;
        a.cooldown = r.cooldown;
        a.currentCD.duration = r.left;
        a.useLimit = r.useLimit;
        a.useCount = r.useCount;
        a.cost = 10;
        AbilityManagerFaction::instance->abilityFactionList[0].energy = r.energy;
        f->OnRefreshButtons();
        EXPECT_NEAR(f->imageIcon->fillAmount(), r.fill, 1e-5);
        EXPECT_EQ(f->imageIcon->color, r.white ? engine::Color(1, 1, 1, 1) : engine::Color(0.125f, 0.125f, 0.125f, 1));
        EXPECT_EQ(f->coolDown->text, r.cd);
        EXPECT_EQ(f->label->text, r.uses);
        EXPECT_EQ(f->lbTooltipDuree->text, r.duree);
        EXPECT_EQ(f->lbTooltipCooldown->text, "Cooldown : " + std::to_string(r.cooldown) + " tour(s)");
        EXPECT_TRUE(f->MonBouton->object()->activeSelf());
    }
    EXPECT_EQ(f->MonBouton->colors.normalColor, f->colorNormal);
    // The last row left the button without energy and its list edited, so both are restored before
    // the ability is selected.
    AbilityManagerFaction::instance->abilityFactionList[0].energy = 100;
    f->currentFacAbilityList = AbilityManagerFaction::GetAbilityDBList();
    f->OnAbilityButton();
    EXPECT_EQ(AbilityManagerFaction::GetSelectedAbilityID(), 4);
    EXPECT_EQ(f->MonBouton->colors.normalColor, f->colorSelected);
    // No refresh is called here: clearing the selection must by itself bring the normal colour
    // back.
    AbilityManagerFaction::ClearSelectedAbility();
    EXPECT_EQ(f->MonBouton->colors.normalColor, f->colorNormal);
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

TEST_F(UIAbilityButtonFactionTest, StoryBattleTwelveCarriesTheBallistaControl) {
    ASSERT_TRUE(engine_.scenes().LoadNow("Campagne1_Bataille_12"));
    Frames(2);
    // The button is looked up in the loaded scene, so its flags and references come from the
    // scene's data and not from Make.
    auto* f = engine::FindObjectOfType<UIAbilityButtonFaction>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Ref, 4);
    EXPECT_TRUE(f->object()->activeSelf());
    ASSERT_NE(f->lbTooltipName.get(), nullptr);
    ASSERT_EQ(f->currentFacAbilityList.size(), AbilityManagerFaction::GetAbilityDBList().size());
    // The size is asserted first because the next check reads index 4, which needs at least five
    // entries.
    ASSERT_GT(f->currentFacAbilityList.size(), 4u);
    EXPECT_EQ(f->lbTooltipName->text, f->currentFacAbilityList[4].name);
}

}  // namespace
}  // namespace battle_test
