/*
 * Checks the card that shows a unit's figures, description and row of ability icons, together with
 * the text list built for the shop. The fixture fills the shared text table and the language
 * preference, and each test then builds bare units and passes them to the static Show and Hide.
 * These find the card through the static instance, so a test that wants a card must call MakeCard
 * first, and one test leaves it out on purpose. Results are read back from the card's public
 * widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/camera/CameraControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "support/UiScene.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "units/Unit.h"

using namespace engine;
using namespace norvane;

namespace {

class UIUnitInfoTooltipTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so engine_ already exists when the canvas is
    // made. The camera flag, the language and the text slots are static state, so they are set
    // here for each test instead of being taken from whichever test ran before.
    UIUnitInfoTooltipTest() {
        RegisterGameComponents();
        CameraControl::CameraOccupe = false;
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::Ltxt.Set(38, "Lvl");
        Localisation::Ltxt.Set(90, "/turn");
        Localisation::Ltxt.Set(700, "Spearman");
        Localisation::Ltxt.Set(701, "Holds the line.");
        canvas_ = testing_support::MakeCanvas();
    }
    // The flag outlives the fixture, and a test that stops at a failed assertion may leave it
    // true, which would keep the card hidden for later users.
    ~UIUnitInfoTooltipTest() override { CameraControl::CameraOccupe = false; }

    UIUnitInfoTooltip* MakeCard() {
        SceneObject* o = Instantiate("UI/UnitInfoTooltip", &canvas_->transform());
        // One frame is run before the card is handed out, so tests see it after its start-up work.
        engine_.Step(1.0 / 60.0);
        return o ? o->GetComponent<UIUnitInfoTooltip>() : nullptr;
    }

    // Each entry of traits is a pointer to a bool member of Unit, which lets a table of cases name
    // the flags to raise. Abilities get the icons "ability0", "ability1" and so on, so an expected
    // row shows both which abilities appear and their order.
    Unit* MakeUnit(int abilities, std::vector<bool Unit::*> traits = {}) {
        SceneObject* o = CreateObject("Unit");
        // Switched off before the component is added: the unit serves only as data for the card,
        // not as a live object in the scene.
        o->SetActive(false);
        Unit* u = o->AddComponent<Unit>();
        u->RefTexte = 700;
        u->NiveauPersonnage = 3;
        u->iconSprite = "Gen/Hex/5080D0";
        for (int i = 0; i < abilities; ++i) {
            UnitAbility a;
            a.icon = "ability" + std::to_string(i);
            u->abilityList.push_back(a);
        }
        for (bool Unit::*t : traits) u->*t = true;
        return u;
    }

    // The icons of the shown buttons, in row order.
    static std::vector<std::string> Row(const UIUnitInfoTooltip& card) {
        std::vector<std::string> out;
        for (const WidgetButton& b : card.abilityButtonList)
            if (b.rootObj && b.rootObj->activeSelf()) out.push_back(b.imageIcon->sprite);
        return out;
    }

    Engine engine_;
    Canvas* canvas_ = nullptr;
};

TEST_F(UIUnitInfoTooltipTest, TheCardIsKnownWhenCreatedAndBuildsAHiddenRowOfFive) {
    UIUnitInfoTooltip* card = MakeCard();
    ASSERT_NE(card, nullptr);
    // The card must be reachable through the static pointer even though its own object is
    // inactive, because Show starts from a hidden card.
    EXPECT_EQ(UIUnitInfoTooltip::instance.get(), card);
    EXPECT_FALSE(card->object()->activeSelf());
    ASSERT_EQ(card->abilityButtonList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const WidgetButton& b = card->abilityButtonList[static_cast<std::size_t>(i)];
        EXPECT_FALSE(b.rootObj->activeSelf());
        if (i > 0) {
            EXPECT_EQ(b.rootObj->name(), "ItemButton" + std::to_string(i + 1));
        }
        // Buttons run leftwards in steps of 35, so the fifth sits at x = -140.
        EXPECT_EQ(b.rootObj->GetComponent<RectTransform>()->anchoredPosition.x, -35.0f * static_cast<float>(i));
    }
}

// No MakeCard here, so the static calls have nothing to act on. Three calls must give one warning,
// and since Hide comes first, its message is the one expected.
TEST_F(UIUnitInfoTooltipTest, ShowAndHideWithoutACardDoNothingAndWarnOncePerScene) {
    LogCapture cap;
    Unit* u = MakeUnit(0);
    UIUnitInfoTooltip::Hide();
    UIUnitInfoTooltip::Show(u);
    UIUnitInfoTooltip::Hide();
    int warnings = 0;
    // The comparison gives 0 or 1, so the sum counts the captured lines that mention the card.
    for (const auto& line : cap.Lines()) warnings += line.text.find("UIUnitInfoTooltip") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(cap.Contains("UIUnitInfoTooltip.Hide: the scene has no unit card"));
}

TEST_F(UIUnitInfoTooltipTest, TheRowShowsAbilitiesThenThePassiveThenTheCriticalHitInFiveButtons) {
    UIUnitInfoTooltip* card = MakeCard();
    ASSERT_NE(card, nullptr);
    const std::string charge = "Gen/Diamond/E8B04A", coudes = "Gen/Square/4A90D9", crit = "Gen/Cross/F2C14E",
                      contamination = "Gen/Ring/60C060";
    // The passive is -1 when no trait gives one. With both Recul and monture raised, monture wins
    // with 0. Five buttons are the limit: four abilities and a passive push out the critical hit,
    // and with six abilities the sixth icon, the passive and the critical hit are all dropped,
    // though IDCompetencePassive is still set to 0.
    struct Case {
        int abilities;
        std::vector<bool Unit::*> traits;
        int passive;
        std::vector<std::string> row;
    } cases[] = {
        {0, {}, -1, {crit}},
        {2, {&Unit::SerrezCoudes}, 2, {"ability0", "ability1", coudes, crit}},
        {1, {&Unit::Recul, &Unit::monture}, 0, {"ability0", charge, crit}},
        {0, {&Unit::Contamination}, 7, {contamination, crit}},
        {3, {&Unit::FeuApaisant}, 1, {"ability0", "ability1", "ability2", "Gen/Disc/F07030", crit}},
        {4, {}, -1, {"ability0", "ability1", "ability2", "ability3", crit}},
        {4, {&Unit::MortExplo}, 4, {"ability0", "ability1", "ability2", "ability3", "Gen/Star/E04040"}},
        {6, {&Unit::monture}, 0, {"ability0", "ability1", "ability2", "ability3", "ability4"}},
    };
    // The same card serves every case, so a shorter row after a longer one, such as three icons
    // after four, also proves that leftover buttons are hidden again.
    for (const Case& c : cases) {
        Unit* u = MakeUnit(c.abilities, c.traits);
        UIUnitInfoTooltip::Show(u);
        EXPECT_TRUE(card->object()->activeSelf());
        EXPECT_EQ(card->IDCompetencePassive, c.passive) << c.abilities;
        EXPECT_EQ(Row(*card), c.row) << c.abilities;
        EXPECT_EQ(card->TTdescription->text, "Holds the line.");
        EXPECT_TRUE(card->TTvignette->object()->activeSelf());
        EXPECT_EQ(card->TTvignette->sprite, "Gen/Hex/5080D0");
        UIUnitInfoTooltip::Hide();
        EXPECT_FALSE(card->object()->activeSelf());
    }
}

TEST_F(UIUnitInfoTooltipTest, FiguresUseTheShortestNumberFormAndTheRangeUnitOfTheLanguage) {
    UIUnitInfoTooltip* card = MakeCard();
    ASSERT_NE(card, nullptr);
    Unit* u = MakeUnit(0);
    u->defaultHP = 12;
    // A fractional value chosen to show rounding up: 7.2 must be displayed as "8", while armour
    // keeps its fraction as "1.5" and whole floats lose their decimal point.
    u->HP = 7.2f;
    u->Armure = 1.5f;
    u->damageMin = 4;
    u->attackRange = 3;
    u->moveRange = 4;
    u->attackPerTurn = 2;
    u->counterPerTurn = 1;
    u->HPPerTurn = 0.5f;
    struct Case {
        const char* langue;
        const char* range;
    } cases[] = {{"english", "3 Hex"}, {"Chinois", "3 格"}};
    for (const Case& c : cases) {
        // Only the range unit depends on this preference here. The text table is left alone, so
        // the level, name and "/turn" texts stay the same in both passes.
        SolidPlayerPrefs::SetString("Langue", c.langue);
        UIUnitInfoTooltip::Show(u);
        EXPECT_EQ(card->lbLevel->text, "Lvl 3");
        EXPECT_EQ(card->TTnom->text, "Spearman");
        EXPECT_EQ(card->TTpv->text, "8");
        EXPECT_EQ(card->TTpvmax->text, "/12");
        EXPECT_EQ(card->TTarmure->text, "1.5");
        EXPECT_EQ(card->TTmvt->text, "4");
        EXPECT_EQ(card->TTforceCC->text, "4");
        EXPECT_EQ(card->TTportee->text, c.range);
        EXPECT_EQ(card->TTatt->text, "2/turn");
        EXPECT_EQ(card->TTcontreAtt->text, "1/turn");
        EXPECT_EQ(card->TTregeneration->text, "0.5/turn");
    }
}

TEST_F(UIUnitInfoTooltipTest, NoCardWhileTheCameraTravelsExceptInTheTutorial) {
    UIUnitInfoTooltip* card = MakeCard();
    ASSERT_NE(card, nullptr);
    // Show must leave the card inactive while the flag is set. The second half repeats the call
    // with the flag cleared, which shows that the flag alone held the card back.
    CameraControl::CameraOccupe = true;
    UIUnitInfoTooltip::Show(MakeUnit(0));
    EXPECT_FALSE(card->object()->activeSelf());
    CameraControl::CameraOccupe = false;
    UIUnitInfoTooltip::Show(MakeUnit(0));
    EXPECT_TRUE(card->object()->activeSelf());
}

TEST_F(UIUnitInfoTooltipTest, TheShopListNamesEveryTraitTheCriticalHitAndEachAbility) {
    // Each slot holds its own number, so the resulting text reveals which slot was read for each
    // title and description.
    for (int slot : {441, 442, 495, 496, 498, 499, 463, 464, 417, 418}) Localisation::Ltxt.Set(slot, "s" + std::to_string(slot));
    UIUnitInfoTooltip* card = MakeCard();
    ASSERT_NE(card, nullptr);
    Unit* u = MakeUnit(0, {&Unit::monture, &Unit::Recul});
    // The ID 9 has no entry of its own and must yield the "- Erreur" line, without stopping the
    // list: the block for 19 still follows.
    u->abilityIDList = {0, 9, 19};
    const std::string want =
        "<color=#a7caec>s441</color>\ns442\n\n<color=#a7caec>s495</color>\ns496\n\n"
        "<color=#a7caec>s498</color>\ns499\n\n<color=#ff9600>s463</color>\ns464\n\n- Erreur\n"
        "<color=#ff9600>s417</color>\ns418\n\n";
    // ShopList is called without Show, so the text depends on the unit passed in and not on the
    // one last displayed.
    EXPECT_EQ(card->ShopList(*u), want);
}

}  // namespace
