// The challenge army pick on its menu scene: what is offered, adding and removing within the budget, one
// hero of each class, the statistics panel, the menu's tabs and Play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/flow/Data.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Campaign.h"
#include "modes/UICampaign.h"
#include "modes/UICampaignUnit.h"
#include "modes/UICampaignUnitStats.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "support/ScopedUserData.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace {

using namespace norvane;

// The scene's list: 0 Guerrier1, 1 Mage1, 2 Pretresse1, 3 Militiaman, 4 Bowman, 5 Horseman ...
class ArmySelectionTest : public ::testing::Test {
  protected:
    ArmySelectionTest() {
        RegisterGameComponents();
        engine::AudioClip::ClearCache();
        // The backend keeps a plain pointer to audio_, a member that is already constructed when
        // this body runs.
        engine::AudioBackend::SetCurrent(&audio_);
        Data::ClearLoadData();
    }
    ~ArmySelectionTest() override {
        // The destructor body runs before the members are destroyed, so the pointer is withdrawn
        // while audio_ still exists.
        engine::AudioBackend::SetCurrent(nullptr);
        Data::ClearLoadData();
    }
    // Stores which units are available, loads the menu scene and runs one frame. The indices are
    // those of the scene's list, while the grid is filled without gaps: Open({3, 4}) puts
    // Militiaman in cell 0 and Bowman in cell 1. Returns null when the scene does not load.
    UICampaignUnit* Open(const std::vector<int>& available, int budget = 40) {
        SolidPlayerPrefs::DeleteAll();
        for (int i : available) SolidPlayerPrefs::SetInt("unite_" + std::to_string(i) + "_dispo", 1);
        // Any other value than 1 offers nothing.
        SolidPlayerPrefs::SetInt("unite_11_dispo", 2);
        if (!engine_.scenes().LoadNow("Vyrn_Menu_Campaign")) return nullptr;
        auto* window = engine::FindObjectOfType<UICampaignUnit>();
        // Replaced between the load and the first step, so the first frame already runs with the
        // test's budget.
        window->Budget = budget;
        engine_.Step(1.0 / 60.0);
        return window;
    }
    Campaign& Pick() { return *engine::FindObjectOfType<Campaign>(); }
    std::string Chosen() {
        std::string out;
        // Dropping six characters removes "Units/", so "Units/Bowman" becomes "Bowman"; names are
        // joined by commas in army order.
        for (const DataUnit& d : Pick().GetSelectedUnitList()) out += (out.empty() ? "" : ",") + d.unit.path.substr(6);
        return out;
    }
    static int Shown(const std::vector<WidgetButton>& grid) {
        int n = 0;
        // Cells without a root object count as not shown. activeSelf looks at the cell's own flag,
        // whatever its parents' state.
        for (const WidgetButton& b : grid) n += b.rootObj && b.rootObj->activeSelf();
        return n;
    }
    std::size_t Sounds(const char* clip) const { return audio_.PlaysOf(clip).size(); }

    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
};

TEST_F(ArmySelectionTest, WithoutAvailabilityKeysNothingIsOfferedAddedOrPlayed) {
    UICampaignUnit* w = Open({});
    ASSERT_TRUE(w);
    EXPECT_TRUE(Pick().allUnitList.empty());
    EXPECT_EQ(Shown(w->unitItemList), 0);
    w->OnAddButton();
    EXPECT_TRUE(Pick().GetSelectedUnitList().empty());
    // With an empty army Play neither hands over a record nor asks for a scene.
    Pick().OnPlayButton();
    EXPECT_FALSE(Data::GetLoadData(0));
    EXPECT_FALSE(engine_.scenes().pending());
}

TEST_F(ArmySelectionTest, AUnitAtExactlyTheBudgetLeavesZeroAndComesBackOnRemoval) {
    const int price = UnitPrototype::Of({"Units/Militiaman"})->value;
    // The budget equals the price of one Militiaman, so the first purchase leaves price - price =
    // 0 and a second unit cannot be paid for.
    UICampaignUnit* w = Open({3, 4}, price);
    ASSERT_TRUE(w);
    ASSERT_EQ(Shown(w->unitItemList), 2);
    // Cell names count from 1 and follow the grid position, not the unit's index: cell 1 holds
    // unit 4 and is called ItemButton2.
    EXPECT_EQ(w->unitItemList[1].rootObj->name(), "ItemButton2");
    // The cells for chosen units exist from the start, even while the army is empty.
    EXPECT_EQ(w->selectedItemList.size(), 21u);
    w->OnAddButton();
    EXPECT_EQ(w->Budget, 0);
    EXPECT_EQ(w->AffBudget->text, "0");
    EXPECT_EQ(Chosen(), "Militiaman");
    EXPECT_EQ(Sounds("UI_18_Ajout"), 1u);
    // The next one is refused.
    w->OnAllItemButton(w->unitItemList[1].rootObj.get());
    w->OnAddButton();
    EXPECT_EQ(Sounds("UI_20_Refus"), 1u);
    EXPECT_EQ(Chosen(), "Militiaman");
    // Selecting a chosen unit turns the buttons round: Remove becomes usable and Add does not.
    w->OnSelectedItemButton(w->selectedItemList[0].rootObj.get());
    EXPECT_FALSE(w->buttonAdd->interactable());
    EXPECT_TRUE(w->buttonRemove->interactable());
    w->OnRemoveButton();
    EXPECT_EQ(w->Budget, price);
    EXPECT_EQ(Chosen(), "");
    // The last one gone, the first unit on offer is selected again.
    EXPECT_EQ(w->tab, UICampaignUnit::_Tab::AllUnit);
    EXPECT_EQ(w->selectedID, 0);
    // With no chosen unit left, the highlight of that grid is parked far away from the cells.
    EXPECT_EQ(w->selectHighlightSelectedT->anchoredPosition, engine::Vector2(-999, -999));
}

TEST_F(ArmySelectionTest, OneHeroOfEachClassAndAWarriorAgainAfterItsRemoval) {
    // Grid cells: 0 Guerrier1, 1 Pretresse1, 2 Militiaman.
    UICampaignUnit* w = Open({0, 2, 3});
    ASSERT_TRUE(w);
    engine::LogCapture log;
    w->OnAddButton();
    // The same warrior is still selected, so this second press is the one refusal counted below.
    w->OnAddButton();
    EXPECT_EQ(Chosen(), "Guerrier1");
    EXPECT_EQ(Sounds("UI_20_Refus"), 1u);
    EXPECT_TRUE(log.Contains("C'est un guerrier"));
    EXPECT_TRUE(log.Contains("selectedUnit.name :::::::: " + UnitPrototype::Of({"Units/Guerrier1"})->unitName));
    w->OnAllItemButton(w->unitItemList[1].rootObj.get());
    w->OnAddButton();
    EXPECT_TRUE(log.Contains("C'est une pretresse"));
    EXPECT_TRUE(log.Contains("Pretresse : False"));
    EXPECT_EQ(Chosen(), "Guerrier1,Pretresse1");
    // Removing the warrior frees his class. Added again he goes to the end, so the order turns
    // from Guerrier1,Pretresse1 into Pretresse1,Guerrier1.
    w->OnSelectedItemButton(w->selectedItemList[0].rootObj.get());
    w->OnRemoveButton();
    w->OnAllItemButton(w->unitItemList[0].rootObj.get());
    w->OnAddButton();
    EXPECT_EQ(Chosen(), "Pretresse1,Guerrier1");
    // A hero's cell is blue.
    EXPECT_GT(w->selectedItemList[0].imageBG->color.b, 0.5f);
    // The warrior's removal moved the priestess up, so cell 0 is checked on her, a hero who was
    // first shown in cell 1.
    EXPECT_EQ(w->selectedItemList[0].imageBG->color.a, 1.0f);
}

TEST_F(ArmySelectionTest, RemovingReselectsByPositionAndOnlyTwentyOneCellsShow) {
    // The budget of 1000 is large enough for the 25 purchases below, so money does not get in the
    // way of the cell limit.
    UICampaignUnit* w = Open({3, 4, 5}, 1000);
    ASSERT_TRUE(w);
    for (int i = 0; i < 3; ++i) {
        // Add takes the current selection, so the cell has to be clicked before each purchase.
        w->OnAllItemButton(w->unitItemList[static_cast<std::size_t>(i)].rootObj.get());
        w->OnAddButton();
    }
    ASSERT_EQ(Chosen(), "Militiaman,Bowman,Horseman");
    // In the middle: the position stays and shows the next unit.
    w->OnSelectedItemButton(w->selectedItemList[1].rootObj.get());
    w->OnRemoveButton();
    EXPECT_EQ(Chosen(), "Militiaman,Horseman");
    // Position 1 held Bowman; with him gone Horseman moves up into it, and the selection follows
    // without a click.
    EXPECT_EQ(w->selectedID, 1);
    EXPECT_EQ(w->selectedUnit.path, "Units/Horseman");
    // At the end: the last chosen cell.
    w->OnRemoveButton();
    EXPECT_EQ(w->tab, UICampaignUnit::_Tab::SelectedUnit);
    EXPECT_EQ(w->selectedID, 0);
    EXPECT_EQ(w->selectedUnit.path, "Units/Militiaman");
    const auto at = w->selectedItemList[0].rootObj->GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_EQ(w->buttonRemove->GetComponent<engine::RectTransform>()->anchoredPosition, at + engine::Vector2(10, 10));
    // While a chosen unit is selected, Remove sits 10 units off its cell on both axes and Add is
    // parked out of the way.
    EXPECT_EQ(w->buttonAdd->GetComponent<engine::RectTransform>()->anchoredPosition, engine::Vector2(1000, 1000));
    // Past 21 the army grows on, with no cell of its own.
    w->OnAllItem(0);
    // One unit is left from above, so 22 more make 23, two beyond the 21 cells.
    for (int i = 0; i < 22; ++i) w->OnAddButton();
    EXPECT_EQ(Pick().GetSelectedUnitList().size(), 23u);
    EXPECT_EQ(Shown(w->selectedItemList), 21);
    const auto row3 = w->selectedItemList[14].rootObj->GetComponent<engine::RectTransform>()->anchoredPosition;
    // Cell 14 lies in the third row, two row steps below cell 0, hence 150 = 2 x 75.
    EXPECT_EQ(row3.y, w->selectedItemList[0].rootObj->GetComponent<engine::RectTransform>()->anchoredPosition.y - 150);
}

TEST_F(ArmySelectionTest, TheStatisticsPanelShowsHeroesWithTheirLevelAndTheAbilityTooltip) {
    // Cell 0 is Pretresse1, a hero, and is selected from the start; cell 1 is Bowman, who is not.
    UICampaignUnit* w = Open({2, 4});
    ASSERT_TRUE(w);
    UICampaignUnitStats* s = w->unitStats.get();
    const Unit* hero = UnitPrototype::Of({"Units/Pretresse1"});
    EXPECT_EQ(s->lbLevel->text, Localisation::Ltxt[38] + " " + std::to_string(hero->GetLevel()));
    // The range text runs from 1 to the unit's attack range; for a range of 3 it would read "1-3".
    EXPECT_EQ(s->TTportee->text, "1-" + std::to_string(hero->attackRange));
    EXPECT_TRUE(s->Fondportee->activeSelf());
    ASSERT_EQ(s->currentAbilityIndexList.size(), hero->abilityIDList.size());
    EXPECT_TRUE(s->abilityButtonList[1].rootObj->activeSelf());
    EXPECT_FALSE(s->abilityButtonList[2].rootObj->activeSelf());
    EXPECT_EQ(s->abilityButtonList[1].rootObj->name(), "ItemAbility2");
    EXPECT_EQ(s->abilityButtonList[1].rootObj->GetComponent<engine::RectTransform>()->anchoredPosition.x,
              s->abilityButtonList[0].rootObj->GetComponent<engine::RectTransform>()->anchoredPosition.x - 67);
    // A copy of the unit, four times its size, as preview.
    ASSERT_TRUE(s->currentPreviewObj);
    EXPECT_EQ(s->currentPreviewObj->transform().localScale().x, 4.0f);
    s->OnHoverAbilityButton(s->abilityButtonList[0].rootObj.get());
    EXPECT_TRUE(s->TTcompetence->activeSelf());
    // Two lookups: the cell number gives an entry of currentAbilityIndexList, and that entry is
    // the index into abilityList.
    const auto& a0 = s->abilityList[static_cast<std::size_t>(s->currentAbilityIndexList[0])];
    EXPECT_EQ(s->TTcompetencePortee->text, "Portee : " + std::to_string(a0.range) + " hexagones");
    EXPECT_EQ(s->TTcompetenceDuree->text, "Duree : Instantane");
    EXPECT_EQ(s->TTcompetenceCooldown->text, "Cooldown : " + std::to_string(a0.cooldown) + " tour(s)");
    // A cell past the unit's abilities keeps the texts.
    s->OnHoverAbilityButton(s->abilityButtonList[4].rootObj.get());
    EXPECT_EQ(s->TTcompetencePortee->text, "Portee : " + std::to_string(a0.range) + " hexagones");
    s->OnExitHoverAbilityButton();
    EXPECT_FALSE(s->TTcompetence->activeSelf());

    w->OnAllItemButton(w->unitItemList[1].rootObj.get());
    // The level line belongs to heroes, so selecting Bowman empties it.
    EXPECT_EQ(s->lbLevel->text, "");
    const Unit* bowman = UnitPrototype::Of({"Units/Bowman"});
    // The hit points are shown as a whole number with the fraction cut off, so the expected text
    // is built with the same cast.
    EXPECT_EQ(s->TTpv->text, std::to_string(static_cast<int>(bowman->defaultHP)));
    EXPECT_EQ(s->TTatt->text, "");
    // A statistic without text also hides its background.
    EXPECT_FALSE(s->Fondatt->activeSelf());
    // Hidden, the panel drops its preview.
    s->object()->SetActive(false);
    engine_.Step(1.0 / 60.0);
    EXPECT_FALSE(s->currentPreviewObj);
}

TEST_F(ArmySelectionTest, TheMenuSwitchesTabsAndPlayOpensTheChallengeLevelOnlyFromAChallengeSheet) {
    UICampaignUnit* w = Open({3});
    ASSERT_TRUE(w);
    auto* menu = engine::FindObjectOfType<UICampaign>();
    menu->OnSwitchButton();
    // The label names the page the next press leads to, not the current one: on the perk page it
    // reads "Unit Menu".
    EXPECT_EQ(menu->switchButton.label->text, "Unit Menu");
    EXPECT_FALSE(menu->unitMenuObj->activeSelf());
    menu->OnNextButton();
    EXPECT_TRUE(menu->SceneMenuObj->activeSelf());
    EXPECT_FALSE(menu->mainObj->activeSelf());
    menu->BackFromLevel();
    // Coming back from the level page restores the page that was open before, here the perks.
    EXPECT_EQ(menu->tab, UICampaign::_Tab::Perk);
    EXPECT_TRUE(menu->mainObj->activeSelf());
    menu->OnSwitchButton();
    EXPECT_EQ(menu->switchButton.label->text, "Perk Menu");
    EXPECT_TRUE(menu->unitMenuObj->activeSelf());
    menu->OnMenuButton();
    EXPECT_EQ(*engine_.scenes().pending(), "Vyrn_Menu_Demo");

    // Play needs at least one unit in the army before it hands anything over.
    w->OnAddButton();
    struct Case {
        bool defis;
        int niveau;
        // The level counts from 0 and the scene suffix from 1, so level 1 opens Defis01_2. An
        // empty name means that no scene is expected.
        const char* scene;
    } cases[] = {{true, 0, "Defis01_1"}, {true, 1, "Defis01_2"}, {false, 0, ""}};
    for (const Case& c : cases) {
        // Overwrites the request left by the menu button or the previous case. Without it the last
        // case would still see Defis01_2 and could not show that Play asked for nothing.
        engine_.scenes().Request("");
        Data::ClearLoadData();
        UIFicheBataille* fiche = Pick().MaFicheBataille.get();
        fiche->UIdefis = c.defis;
        fiche->NiveauDefis = c.niveau;
        Pick().OnPlayButton();
        // The army is handed over in the last case too, although no scene is opened.
        ASSERT_TRUE(Data::GetLoadData(0));
        EXPECT_EQ(Data::GetLoadData(0)->size(), 1u);
        EXPECT_EQ(engine_.scenes().pending().value_or(""), c.scene);
    }
}

}  // namespace
