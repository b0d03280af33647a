/*
 * Drives the battle HUD's row of ability buttons inside a playing scene and checks what a player
 * would see and trigger. The fixture takes the first unit of faction 0, gives it made-up abilities
 * and traits, and selects it so that the bar redraws. The tests then read the buttons, tooltip and
 * action bar, or send taps, mouse moves and direct handler calls and look at the ids gathered in
 * clicks_. Start has to run before Give, because bar_ and unit_ are null until then.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/hud/BattleHudFixture.h"
#include "platform/Log.h"
#include "ui/hud/UIAbilityButtonUnit.h"
#include "ui/widgets/ScreenPlacement.h"

namespace battle_test {
namespace {

using engine::UiTest;

// Filled by position: cooldown, rounds left, use limit, uses made, needs a target. So {3, 2, -1,
// 0} is a three-round cooldown with two rounds to go and no use limit, while {} is an ability
// ready for use.
struct Ab {
    int cooldown = 3;
    float left = 0;
    int useLimit = -1;
    int useCount = 0;
    bool target = false;
};

// The index i runs through id, name, description and icon, so a test can tell whose data a button
// or click carries: ability 0 is "Ability0" with id 900. The differing range (4) and aoeRange (1)
// let the tooltip test see which of the two was displayed.
UnitAbility Make(Unit* u, int i, const Ab& a) {
    UnitAbility ab;
    ab.prefabID = 900 + i;
    ab.name = "Ability" + std::to_string(i);
    ab.desp = "Does " + std::to_string(i);
    ab.icon = "Gen/Star/" + std::to_string(100000 + i);
    ab.cost = 0;
    ab.cooldown = a.cooldown;
    ab.currentCD.duration = a.left;
    ab.useLimit = a.useLimit;
    ab.useCount = a.useCount;
    ab.requireTargetSelection = a.target;
    ab.range = 4;
    ab.aoeRange = 1;
    ab.AbilityDuration = 0;
    ab.SetUnit(u);
    return ab;
}

class UIAbilityButtonUnitTest : public BattleHudTest {
  protected:
    // Pins the texts that the expectations quote, so they do not depend on which language table is
    // loaded. Slots 498 and 499 are the name and description shown for passive 6.
    UIAbilityButtonUnitTest() {
        for (auto [slot, text] : std::vector<std::pair<int, const char*>>{
                 {40, "Passive Ability"}, {48, "Use"}, {54, "turns"}, {63, "Range"}, {64, "Duration"},
                 {65, "Cooldown"}, {93, "turn"}, {498, "Critical hit"}, {499, "Hits twice as hard"},
                 {495, "Push"}, {496, "Pushes back"}})
            Localisation::Ltxt.Set(slot, text);
    }

    // The scene must be playing before the lookups, since both the bar and the unit come out of
    // it. The handler is added here so that the ids raised by later clicks end up in clicks_.
    void Start(const std::string& scene = "Bataille_Test") {
        Play(scene);
        bar_ = engine::FindObjectOfType<UIAbilityButtonUnit>();
        ASSERT_NE(bar_, nullptr);
        unit_ = UnitsOf(0).at(0);
        UIAbilityButtonUnit::onAbilityButtonClickHandlerE.Add(Probe(), [this](int id) { Clicked(id); });
    }

    // Resets the seven trait flags and the ability list first, because a test may call this
    // repeatedly on the same unit and leftovers would add buttons. Selection comes last: the bar
    // takes in abilities and traits at that moment, even when the unit was already selected.
    void Give(const std::vector<Ab>& abilities, std::vector<bool Unit::*> traits = {}) {
        for (bool Unit::*t : {&Unit::monture, &Unit::FeuApaisant, &Unit::SerrezCoudes, &Unit::Recul, &Unit::MortExplo,
                              &Unit::TransfoMonstre, &Unit::Contamination})
            unit_->*t = false;
        for (bool Unit::*t : traits) unit_->*t = true;
        unit_->abilityList.clear();
        for (std::size_t i = 0; i < abilities.size(); ++i) unit_->abilityList.push_back(Make(unit_, static_cast<int>(i), abilities[i]));
        GameControl::SelectUnit(unit_);
    }

    // Indices come out in ascending order, so comparing with {0, 1, 2} also proves that the row
    // has no gap.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < bar_->buttonList.size(); ++i)
            if (bar_->buttonList[i].rootObj->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Offset from the first button's default position, which is where a lone button stands; a row
    // of one therefore gives 0.
    float X(int i) const { return InterfaceLocal(*bar_->buttonList[static_cast<std::size_t>(i)].rootObj).x - bar_->buttonDefaultPos.x; }
    const WidgetButton& B(int i) const { return bar_->buttonList[static_cast<std::size_t>(i)]; }
    // The first button's name carries no number, so index 0 is "button", index 1 is "button2" and
    // index 5 is "button6".
    std::string Path(int i) const { return std::string(kBarre) + (i == 0 ? "button" : "button" + std::to_string(i + 1)); }

    void Clicked(int id) { clicks_.push_back(id); }

    UIAbilityButtonUnit* bar_ = nullptr;
    Unit* unit_ = nullptr;
    // Collects the prefabID of the ability behind each click, such as 900, and not the button's
    // index.
    std::vector<int> clicks_;
};

TEST_F(UIAbilityButtonUnitTest, AbilitiesThenPassivesInARowCentredOnTheFirstButton) {
    Start();
    ASSERT_EQ(bar_->buttonList.size(), 6u);
    EXPECT_EQ(B(5).rootObj->name(), "button6");
    struct Case {
        std::vector<Ab> abilities;
        std::vector<bool Unit::*> traits;
        std::vector<int> passives;
    };
    // Id 6 is expected even with no trait set, and it comes last. In the third case two traits add
    // a single id, 0, before it.
    const std::vector<Case> cases = {
        {{{}, {}, {}}, {&Unit::Recul}, {3, 6}},
        {{}, {}, {6}},
        {{{}}, {&Unit::Contamination, &Unit::monture}, {0, 6}},
        {{{}, {}}, {&Unit::TransfoMonstre}, {5, 6}},
    };
    for (const Case& c : cases) {
        Give(c.abilities, c.traits);
        EXPECT_EQ(bar_->ListeIDCompetencePassive, c.passives);
        const int n = static_cast<int>(c.abilities.size() + c.passives.size());
        std::vector<int> want;
        for (int i = 0; i < n; ++i) want.push_back(i);
        ASSERT_EQ(Shown(), want);
        // Buttons stand 67 apart and the row is centred on offset 0. The first case has 3
        // abilities and 2 passives, so n is 5 and the offsets are -134, -67, 0, 67 and 134; with n
        // = 4 they start at -100.5.
        for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(X(i), 67.0f * static_cast<float>(i) - static_cast<float>(n - 1) * 33.5f);
        // Passives follow the abilities, so passive k sits on button abilities.size() + k. Its id
        // indexes the bar's own passive table for the icon, and having neither cooldown nor uses
        // it gets a full icon and an empty label.
        for (std::size_t k = 0; k < c.passives.size(); ++k) {
            const WidgetButton& b = B(static_cast<int>(c.abilities.size() + k));
            EXPECT_EQ(b.imageIcon->sprite, bar_->Mes_Competences_Passives[static_cast<std::size_t>(c.passives[k])].Icone);
            EXPECT_FLOAT_EQ(b.imageIcon->fillAmount(), 1.0f);
            EXPECT_EQ(b.label->text, "");
        }
    }
}

TEST_F(UIAbilityButtonUnitTest, CooldownsUsesAndAvailabilityOnEachButton) {
    Start();
    Give({{3, 2, -1, 0}, {3, 0, 3, 1}, {0, 0, -1, 0}, {2, 0, 2, 2}});
    // The fill is the share of the cooldown already served: (3 - 2) / 3, about 0.333.
    EXPECT_NEAR(B(0).imageIcon->fillAmount(), 1.0f / 3.0f, 1e-5);
    EXPECT_EQ(B(0).coolDown->text, "2");
    EXPECT_FALSE(B(0).button->interactable());
    EXPECT_EQ(B(0).label->text, "");
    EXPECT_FLOAT_EQ(B(1).imageIcon->fillAmount(), 1.0f);
    // Uses left are the limit minus the uses made, 3 - 1 = 2. An ability without a limit, like
    // button 0, has an empty label.
    EXPECT_EQ(B(1).label->text, "x2");
    EXPECT_TRUE(B(1).button->interactable());
    EXPECT_EQ(B(1).coolDown->text, "");
    // No cooldown at all: a full icon, not an empty one.
    EXPECT_FLOAT_EQ(B(2).imageIcon->fillAmount(), 1.0f);
    EXPECT_TRUE(B(2).button->interactable());
    // Used up: not interactable, and no rounds to show.
    EXPECT_FALSE(B(3).button->interactable());
    EXPECT_EQ(B(3).coolDown->text, "");
    EXPECT_EQ(B(3).label->text, "x0");
    EXPECT_EQ(B(0).imageIcon->sprite, "Gen/Star/100000");
}

TEST_F(UIAbilityButtonUnitTest, MoreThanSixAreCutWithOneWarningAndNothingShowsOffThePlayersTurn) {
    Start();
    // Created after Start, so that messages logged while the scene loads stay out of the count
    // below.
    engine::LogCapture log;
    // Five abilities plus passives 3 and 6 make seven entries for six buttons. The last entry,
    // passive 6, is dropped, which leaves passive 3 on button 5.
    Give({{}, {}, {}, {}, {}}, {&Unit::Recul});
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The row is centred on the six buttons shown, -2.5 * 67 = -167.5; counting the dropped
    // seventh would give -201.
    EXPECT_FLOAT_EQ(X(0), -167.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(B(5).imageIcon->sprite, bar_->Mes_Competences_Passives[3].Icone);

    Give({{}});
    // With faction 1 in turn, selecting a valid unit must still leave the bar empty. The id goes
    // back to 0 before the null selection, so that the missing unit is then the sole reason for
    // hiding.
    FactionManager::instance->selectedFactionID = 1;
    Unit::onUnitSelectedE.Raise(unit_);
    EXPECT_TRUE(Shown().empty());
    FactionManager::instance->selectedFactionID = 0;
    Unit::onUnitSelectedE.Raise(nullptr);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(UIAbilityButtonUnitTest, TheTutorialShowsNoCriticalHit) {
    // The copy has to exist before Start plays "Tutorial". Here passive 6 is left out, so three
    // abilities and passive 3 make four buttons, the first at -1.5 * 67 = -100.5.
    ScopedSceneCopy copy("Bataille_Test", "Tutorial");
    Start("Tutorial");
    Give({{}, {}, {}}, {&Unit::Recul});
    EXPECT_EQ(bar_->ListeIDCompetencePassive, std::vector<int>{3});
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(X(0), -100.5f);
}

TEST_F(UIAbilityButtonUnitTest, TheSelectedAbilityIsOrangeLargerAndRaised) {
    Start();
    Give({{}, {3, 0, -1, 0, true}});
    // SelectAbility answers with an empty string on success. The ability needs a target, so it
    // stays selected while the button is examined.
    ASSERT_EQ(unit_->SelectAbility(1), "");
    EXPECT_EQ(B(1).button->colors.normalColor, bar_->colorSelected);
    EXPECT_FLOAT_EQ(B(1).rootObj->transform().localScale().x, 1.15f);
    EXPECT_FLOAT_EQ(InterfaceLocal(*B(1).rootObj).y, 4.0f);
    EXPECT_EQ(B(0).button->colors.normalColor, bar_->colorNormal);
    EXPECT_FLOAT_EQ(B(0).rootObj->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(InterfaceLocal(*B(0).rootObj).y, 0.0f);
}

TEST_F(UIAbilityButtonUnitTest, TheTooltipInEnglishGermanAndChinese) {
    Start();
    struct Row {
        const char* langue;
        int duration, cooldown;
        bool target;
        const char* range;
        const char* dur;
        const char* cd;
    };
    // The cooldown text is the cooldown minus one: 3 gives 2 and 1 gives 0. A count of exactly 1
    // takes the singular from slot 93 and others the plural from slot 54, while a duration of 0
    // becomes a dash. The range is aoeRange (1) for an ability without a target and range (4) for
    // one with a target.
    const std::vector<Row> rows = {
        {"english", 2, 3, false, "Range: 1 hex(s)", "Duration: 2 turns", "Cooldown: 2 turns"},
        {"english", 0, 1, true, "Range: 4 hex(s)", "Duration: -", "Cooldown: 0 turns"},
        {"German", 1, 2, false, "Reichweite: 1 hex(s)", "Dauer: 1 Zug", "Cooldown: 1 Zug"},
        {"German", 3, 4, false, "Reichweite: 1 hex(s)", "Dauer: 3 Zuege", "Cooldown: 3 Zuege"},
        {"Chinois", 2, 3, false, "范围: 1 格", "持续: 2 回合", "冷却: 2 回合"},
    };
    // Row order matters: the English rows rely on the constructor's texts, which the later tables
    // overwrite and nothing restores. Slot 48 is left alone, so "Use" is expected in every
    // language.
    for (const Row& r : rows) {
        SolidPlayerPrefs::SetString("Langue", r.langue);
        // Small tables standing in for the language's slots.
        if (std::string(r.langue) == "German")
            for (auto [s, t] : std::vector<std::pair<int, const char*>>{{54, "Zuege"}, {63, "Reichweite"}, {64, "Dauer"}, {65, "Cooldown"}, {93, "Zug"}})
                Localisation::Ltxt.Set(s, t);
        if (std::string(r.langue) == "Chinois")
            for (auto [s, t] : std::vector<std::pair<int, const char*>>{{54, "回合"}, {63, "范围"}, {64, "持续"}, {65, "冷却"}, {93, "回合"}})
                Localisation::Ltxt.Set(s, t);
        Give({{r.cooldown, 0, -1, 0, r.target}});
        // Each row is a first tap.
        bar_->Previous_SkillButtonID = -1;
        unit_->abilityList[0].AbilityDuration = 0;
        // Changed after selection, so the expected text shows that the tooltip reads the duration
        // when it opens, not when the bar was drawn.
        unit_->abilityList[0].duration = r.duration;
        bar_->OnHoverAbilityButton(B(0).rootObj.get());
        EXPECT_TRUE(bar_->tooltipObj->activeSelf());
        EXPECT_EQ(bar_->lbTooltipName->text, "Ability0");
        EXPECT_EQ(bar_->lbTooltipDesp->text, "Does 0");
        EXPECT_EQ(bar_->TTabilityPortee->text, r.range) << r.langue;
        EXPECT_EQ(bar_->TTabilityDuree->text, r.dur) << r.langue;
        EXPECT_EQ(bar_->TTabilityCooldown->text, r.cd) << r.langue;
        EXPECT_EQ(bar_->TTabilityvignette->sprite, "Gen/Star/100000");
        // A target ability is selected at once, and the board's hints take the action bar.
        if (!r.target) {
            EXPECT_EQ(bar_->MaBarreAction->text, "Use Ability0");
        }
        bar_->OnExitHoverAbilityButton();
        EXPECT_FALSE(bar_->tooltipObj->activeSelf());
        EXPECT_EQ(bar_->MaBarreAction->text, "");
        // The row with a target leaves its ability selected; without this the next row would start
        // with that selection.
        unit_->ClearSelectedAbility();
    }
}

TEST_F(UIAbilityButtonUnitTest, APassiveOnlyOpensItsTooltip) {
    Start();
    Give({{}}, {&Unit::Recul});
    // Button 0 is the ability and button 1 is passive 3, so button 2 is passive 6. The second call
    // would use an ordinary ability; for a passive it must raise no click and spend nothing.
    for (int tap = 0; tap < 2; ++tap) bar_->OnHoverAbilityButton(B(2).rootObj.get());
    EXPECT_EQ(bar_->lbTooltipName->text, "Critical hit");
    EXPECT_EQ(bar_->lbTooltipDesp->text, "Hits twice as hard");
    EXPECT_EQ(bar_->TTabilityPortee->text, "Passive Ability");
    EXPECT_EQ(bar_->TTabilityDuree->text, "");
    EXPECT_EQ(bar_->MaBarreAction->text, "Passive Ability Critical hit");
    EXPECT_EQ(bar_->TTabilityvignette->sprite, bar_->Mes_Competences_Passives[6].Icone);
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(unit_->abilityList[0].useCount, 0);
}

// The first tap on a button opens its tooltip and stores its index in Previous_SkillButtonID; a
// second tap in a row on that button uses the ability. Use resets the index to -1 and closes the
// tooltip, so the next use takes two taps again.
TEST_F(UIAbilityButtonUnitTest, TwoTapsOnTheSameButtonUseTheAbility) {
    Start();
    Give({{}, {}});
    // A tap between on another button starts the count again.
    UiTest::TapAt(engine_, Centre(Path(0)));
    UiTest::TapAt(engine_, Centre(Path(1)));
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(bar_->Previous_SkillButtonID, 1);
    UiTest::TapAt(engine_, Centre(Path(0)));
    EXPECT_TRUE(clicks_.empty());
    UiTest::TapAt(engine_, Centre(Path(0)));
    EXPECT_EQ(clicks_, std::vector<int>{900});
    EXPECT_EQ(unit_->abilityList[0].useCount, 1);
    EXPECT_EQ(bar_->Previous_SkillButtonID, -1);
    EXPECT_FALSE(bar_->tooltipObj->activeSelf());
}

// An ability that needs a target does not wait for a second tap: the click is raised at once and
// the stored index stays at -1. Another tap keeps it selected instead of toggling it off, and no
// use is spent while no target is picked.
TEST_F(UIAbilityButtonUnitTest, ATargetAbilityIsSelectedAtEveryTap) {
    Start();
    Give({{3, 0, -1, 0, true}});
    UiTest::TapAt(engine_, Centre(Path(0)));
    EXPECT_EQ(clicks_, std::vector<int>{900});
    EXPECT_EQ(unit_->GetSelectedAbilityID(), 0);
    EXPECT_EQ(bar_->Previous_SkillButtonID, -1);
    UiTest::TapAt(engine_, Centre(Path(0)));
    EXPECT_EQ(clicks_, (std::vector<int>{900, 900}));
    EXPECT_EQ(unit_->GetSelectedAbilityID(), 0);
    EXPECT_EQ(unit_->abilityList[0].useCount, 0);
}

TEST_F(UIAbilityButtonUnitTest, AMousePassingTwiceOverAButtonUsesNothing) {
    Start();
    Give({{}});
    const engine::Vector2 c = Centre(Path(0));
    // Entering a button works like a first tap, so leaving it must put the stored index back to
    // -1; otherwise the second pass would count as the second tap.
    for (int pass = 0; pass < 2; ++pass) {
        UiTest::MoveTo(engine_, c);
        UiTest::MoveTo(engine_, engine::Vector2(c.x, c.y + 300));
    }
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(bar_->Previous_SkillButtonID, -1);
    EXPECT_EQ(unit_->abilityList[0].useCount, 0);
    // Two clicks do.
    UiTest::ClickAt(engine_, c);
    UiTest::ClickAt(engine_, c);
    EXPECT_EQ(clicks_, std::vector<int>{900});
}

// The handlers are called directly, because buttons without a unit are hidden and could not be
// tapped. The first call passes an object that is no button's root; the later ones come with no
// selected unit and include the index -1.
TEST_F(UIAbilityButtonUnitTest, TapsWithoutAUnitOrOnAnotherObjectDoNothing) {
    Start();
    Give({{}});
    bar_->OnHoverAbilityButton(bar_->tooltipObj.get());
    EXPECT_FALSE(bar_->tooltipObj->activeSelf());
    GameControl::ClearSelectedUnit();
    bar_->OnHoverAbilityButton(B(0).rootObj.get());
    bar_->OnAbilityButton(0);
    bar_->OnAbilityButton(-1);
    EXPECT_TRUE(clicks_.empty());
    EXPECT_FALSE(bar_->tooltipObj->activeSelf());
}

}  // namespace
}  // namespace battle_test
