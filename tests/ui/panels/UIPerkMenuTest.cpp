/*
 * Plays a battle from an edited copy of the practice scene and checks the banner menu built in it:
 * its grid, selection, purchase, opening button and shutdown when there are no perks. Start writes
 * the banner preferences, copies the scene through SeptBannieres, plays it and fetches the menu
 * instance. The tests then mostly click at screen positions, so the input path is covered along
 * with the handlers, and compare the menu's widgets with the perk list and the stored preferences.
 * The last test instead builds a menu by hand, to cover items assigned manually.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/BattleHudFixture.h"
#include "ui/panels/UIPerkMenu.h"
#include "units/PerkManager.h"

namespace battle_test {
namespace {

using engine::UiTest;

// Scene path of the menu that SeptBannieres adds; it ends in a slash so that tests can append a
// child's path.
constexpr const char* kMenu = "Vyrn_HexGrid/UIObject/MainCanvas/PerkMenu/";

// Looks at direct children only and returns a pointer into the JSON array itself, so edits through
// it change the scene. Adding to that same array may move its elements and leave the pointer
// dangling.
nlohmann::json* Child(nlohmann::json& o, const std::string& name) {
    for (nlohmann::json& c : o["children"])
        if (c["name"] == name) return &c;
    return nullptr;
}

// The practice battle with seven banners of its own and, unless asked otherwise, the menu's opening button.
void SeptBannieres(nlohmann::json& scene, bool bouton, bool perkManager) {
    nlohmann::json& objects = scene["objects"];
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if ((*it)["name"] != "PerkManager") continue;
        if (!perkManager) {
            // Erasing invalidates the iterator, so the loop has to stop here.
            objects.erase(it);
            break;
        }
        (*it)["components"][0]["fields"] = {{"singleLevelOnly", true}, {"unavailableIDList", {7}}, {"perkCurrency", 10}};
        // The fields set above replace whatever the scene gave the manager. With id 7 unavailable,
        // the menu is left with the seven banners 0 to 6.
        break;
    }
    for (nlohmann::json& o : objects) {
        if (o["name"] != "Vyrn_HexGrid") continue;
        nlohmann::json* ui = Child(o, "UIObject");
        // A fatal assertion leaves only this function, which must therefore return void; the
        // caller goes on.
        ASSERT_NE(ui, nullptr);
        nlohmann::json* canvas = Child(*ui, "MainCanvas");
        if (!canvas) {
            (*ui)["children"].push_back({{"name", "MainCanvas"}, {"children", nlohmann::json::array()}});
            // The pointer is taken after the push, when the new canvas is in its final place as
            // the last child.
            canvas = &(*ui)["children"].back();
        }
        (*canvas)["children"].push_back(
            {{"name", "PerkMenu"},
             {"components", {{{"type", "UIPerkMenu"}, {"fields", {{"BoutonBanniereActif", bouton}}}}}}});
    }
}

class UIPerkMenuTest : public BattleHudTest {
  protected:
    // Opens banners by their index, as no part of the game does, then plays the battle.
    void Start(std::vector<int> ouvertes = {}, bool bouton = true, bool perkManager = true) {
        // The preferences are written before the scene plays, so the banners are already open when
        // the battle loads them. Index 3, for example, sets banniere_3_dispo to 1.
        for (int i : ouvertes) SolidPlayerPrefs::SetInt("banniere_" + std::to_string(i) + "_dispo", 1);
        // The copy is held in a member so that it outlives this call and lasts as long as the
        // fixture; the lambda's captured references are parameters of Start.
        copy_.emplace("Bataille_Test", "Bataille_Bannieres",
                      [&](nlohmann::json& s) { SeptBannieres(s, bouton, perkManager); });
        Play("Bataille_Bannieres");
        // This can be null if the scene made no menu, which is why the tests assert it before use.
        menu_ = UIPerkMenu::instance.get();
    }

    // Sends a real click to the centre of the object's screen rectangle instead of calling its
    // handler, so the object must be visible and not covered there.
    void Click(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        auto* rt = o->GetComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr);
        engine::EventSystem::Ensure();
        UiTest::ClickAt(engine_, rt->screenRect().center());
    }
    void ClickItem(int i) { Click(menu_->itemList[static_cast<std::size_t>(i)].button.rootObj.get()); }
    void OpenMenu() {
        // The same button also closes an open menu, so this helper expects the menu to be closed
        // when it is called.
        ASSERT_TRUE(UiTest::ClickPath(engine_, std::string(kMenu) + "BoutonMenuBanniere"));
        ASSERT_TRUE(menu_->menuObj->activeSelf());
    }
    // A missing widget gives a marker text, so that it can't pass for a label that is present but
    // empty.
    std::string Texte(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }

    std::optional<ScopedSceneCopy> copy_;
    UIPerkMenu* menu_ = nullptr;
};

// Five items fit in a row, 65 apart, and rows are 70 apart. Item 6 is therefore in column 1 of row
// 1, at (65, -70) from the template.
TEST_F(UIPerkMenuTest, SevenBannersFillTwoRowsAndTheGridGrowsToFitThem) {
    PerkManager* pm = nullptr;
    Start({3});
    ASSERT_NE(menu_, nullptr);
    pm = PerkManager::instance.get();
    ASSERT_NE(pm, nullptr);
    ASSERT_EQ(menu_->itemList.size(), 7u);
    const engine::SceneObject* first = menu_->backupItemObj.get();
    const engine::Vector2 p0 = first->GetComponent<engine::RectTransform>()->anchoredPosition;
    const std::vector<engine::Vector2> offsets = {{0, 0}, {65, 0}, {130, 0}, {195, 0}, {260, 0}, {0, -70}, {65, -70}};
    // The numbering in the names restarts with each row, so names are not unique: items 0 and 5
    // are both ItemButton1. Use the index or perkID to identify an item.
    const std::vector<std::string> names = {"ItemButton1", "ItemButton2", "ItemButton3", "ItemButton4",
                                            "ItemButton5", "ItemButton1", "ItemButton2"};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const PerkItem& item = menu_->itemList[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(item.button.rootObj->name(), names[i]);
        EXPECT_EQ(item.button.rootObj->GetComponent<engine::RectTransform>()->anchoredPosition, p0 + offsets[i]);
        EXPECT_EQ(item.perkID, static_cast<int>(i));
        EXPECT_EQ(item.perkIndex, static_cast<int>(i));
        EXPECT_EQ(item.button.label->text, "");
        // Open and purchased are separate flags: banner 3 is open from the preferences but has
        // still to be bought.
        EXPECT_FALSE(pm->perkList[i].purchased);
        // Only banner 3 is open; a closed banner is greyed out.
        EXPECT_EQ(pm->perkList[i].disponible, i == 3);
        EXPECT_EQ(item.state, i == 3 ? _ItemState::Normal : _ItemState::Unavailable);
        EXPECT_EQ(item.button.imageIcon->color, i == 3 ? engine::Color(1, 1, 1, 1) : menu_->colorUnavailable);
        // Greying applies to the icon's colour only; the button's own normal colour is the same
        // for open and closed banners.
        EXPECT_EQ(item.button.button->colors.normalColor, menu_->colorNormal);
    }
    // Item 0 and the open banner show their own icon; closed later ones keep the template's.
    EXPECT_EQ(menu_->itemList[0].button.imageIcon->sprite, pm->perkList[0].icon);
    EXPECT_EQ(menu_->itemList[3].button.imageIcon->sprite, pm->perkList[3].icon);
    EXPECT_NE(menu_->itemList[4].button.imageIcon->sprite, pm->perkList[4].icon);
    // One row of 60, one further row step of 70, and the distance of the first item from the top
    // of the content.
    EXPECT_FLOAT_EQ(menu_->scrollViewContent->sizeDelta.y, 60.0f + 70.0f + std::fabs(p0.y));
    EXPECT_FALSE(menu_->menuObj->activeSelf());
    EXPECT_FALSE(UIPerkMenu::isOn);
}

TEST_F(UIPerkMenuTest, AnOpenBannerIsDetailedAndStoredAtOnceAClosedOneShowsNothing) {
    Start({2});
    ASSERT_NE(menu_, nullptr);
    std::vector<Perk>& perks = PerkManager::GetPerkList();
    // The list is held by reference, so this edit reaches the perk the menu reads when the item is
    // clicked.
    perks[2].typeBanniere = 1;
    OpenMenu();
    ClickItem(2);
    EXPECT_EQ(menu_->selectedID, 2);
    EXPECT_EQ(menu_->itemList[2].state, _ItemState::Selected);
    EXPECT_EQ(menu_->itemList[2].button.button->colors.normalColor, menu_->colorSelected);
    EXPECT_EQ(menu_->selectHighlightT->GetComponent<engine::RectTransform>()->anchoredPosition,
              menu_->itemList[2].button.rootObj->GetComponent<engine::RectTransform>()->anchoredPosition);
    // Selecting an open banner is enough to store it; no purchase has been made at this point.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("banniere", -1), 2);
    EXPECT_EQ(Texte(menu_->lbName), perks[2].name);
    EXPECT_EQ(Texte(menu_->lbDesp), perks[2].desp);
    EXPECT_EQ(Texte(menu_->lbtype), "Competence active");
    EXPECT_EQ(Texte(menu_->lbReq), "");
    EXPECT_FALSE(menu_->lbPurchased->enabled());
    EXPECT_TRUE(menu_->lbicone->object()->activeSelf());
    EXPECT_EQ(menu_->lbicone->sprite, perks[2].icon);
    EXPECT_TRUE(menu_->butPurchase.rootObj->activeSelf());

    ClickItem(5);
    EXPECT_EQ(menu_->selectedID, 5);
    // The item that loses the selection goes back to the state its banner calls for: Normal here,
    // since banner 2 is open, and Unavailable for item 5 further down.
    EXPECT_EQ(menu_->itemList[2].state, _ItemState::Normal);
    EXPECT_EQ(menu_->itemList[5].state, _ItemState::Selected);
    for (const auto* t : {&menu_->lbName, &menu_->lbtype, &menu_->lbDesp, &menu_->lbReq}) EXPECT_EQ(Texte(*t), "");
    EXPECT_FALSE(menu_->lbicone->object()->activeSelf());
    EXPECT_FALSE(menu_->butPurchase.rootObj->activeSelf());
    // The closed banner was selected but not stored, so the preference still names the last open
    // one.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("banniere", -1), 2);

    // Back on an open passive banner; leaving for a closed one greys the open one no more.
    perks[2].typeBanniere = 0;
    ClickItem(2);
    EXPECT_EQ(Texte(menu_->lbtype), "Competence passive");
    EXPECT_EQ(menu_->itemList[5].state, _ItemState::Unavailable);

    // Something that is no item leaves the selection as it was.
    menu_->OnItemButton(menu_->menuObj.get());
    // The object above is real but belongs to no item, and this one is null; both have to be
    // ignored without clearing the details.
    menu_->OnItemButton(nullptr);
    EXPECT_EQ(menu_->selectedID, 2);
    EXPECT_EQ(menu_->itemList[2].state, _ItemState::Selected);
    EXPECT_EQ(Texte(menu_->lbtype), "Competence passive");
}

TEST_F(UIPerkMenuTest, APurchaseBuysAndClosesARefusedOneChangesNothing) {
    Start({1});
    ASSERT_NE(menu_, nullptr);
    PerkManager* pm = PerkManager::instance.get();
    // One short of the price, to test the boundary. It is set after Start because the scene's own
    // amount of 10 has been loaded by then.
    pm->perkCurrency = pm->perkList[1].cost - 1;
    OpenMenu();
    ClickItem(1);
    ASSERT_TRUE(menu_->butPurchase.rootObj->activeSelf());
    std::vector<_ItemState> before;
    // States are copied by value, so the comparison after the refused purchase is with the
    // situation before the click.
    for (const PerkItem& item : menu_->itemList) before.push_back(item.state);
    ASSERT_TRUE(UiTest::ClickPath(engine_, std::string(kMenu) + "Menu/BoutonAchat"));
    EXPECT_FALSE(pm->perkList[1].purchased);
    EXPECT_EQ(pm->perkCurrency, pm->perkList[1].cost - 1);
    EXPECT_TRUE(menu_->menuObj->activeSelf());
    EXPECT_TRUE(UIPerkMenu::isOn);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(menu_->itemList[i].state, before[i]) << i;

    // Exactly the price is enough, and the balance goes down to 0.
    pm->perkCurrency = pm->perkList[1].cost;
    ASSERT_TRUE(UiTest::ClickPath(engine_, std::string(kMenu) + "Menu/BoutonAchat"));
    EXPECT_TRUE(pm->perkList[1].purchased);
    EXPECT_EQ(pm->perkCurrency, 0);
    // Buying closes the menu but keeps the selection, so the item is still marked behind the
    // closed panel.
    EXPECT_EQ(menu_->selectedID, 1);
    EXPECT_EQ(menu_->itemList[1].state, _ItemState::Selected);
    EXPECT_FALSE(menu_->menuObj->activeSelf());
    EXPECT_FALSE(UIPerkMenu::isOn);
}

TEST_F(UIPerkMenuTest, WithoutAPerkManagerTheMenuTurnsItselfOff) {
    // Capture starts before the scene plays because the message is written during start-up.
    engine::LogCapture log;
    Start({}, true, false);
    ASSERT_NE(menu_, nullptr);
    EXPECT_FALSE(menu_->object()->activeSelf());
    EXPECT_TRUE(log.Contains("disable perkmenu, no perk"));
}

class UIPerkMenuButtonTest : public UIPerkMenuTest, public testing::WithParamInterface<bool> {};

TEST_P(UIPerkMenuButtonTest, TheOpeningButtonFollowsTheSelectionAndTogglesTheMenu) {
    const bool actif = GetParam();
    Start({}, actif);
    ASSERT_NE(menu_, nullptr);
    engine::SceneObject* bouton = menu_->perkButtonObj.get();
    Unit* unit = FactionManager::GetAllUnitsOfFaction(0).front().get();
    // Selection is cleared first so that the button is known to be hidden before the unit is
    // selected.
    GameControl::ClearSelectedUnit();
    EXPECT_FALSE(bouton->activeSelf());
    GameControl::SelectUnit(unit);
    // With the scene's flag off, selecting a unit must leave the button hidden, so there is no
    // menu to open in that run.
    EXPECT_EQ(bouton->activeSelf(), actif);
    if (actif) {
        OpenMenu();
        ASSERT_TRUE(UiTest::ClickPath(engine_, std::string(kMenu) + "Menu/Fermer"));
        EXPECT_FALSE(menu_->menuObj->activeSelf());
        EXPECT_TRUE(bouton->activeSelf());
        OpenMenu();
        ASSERT_TRUE(UiTest::ClickPath(engine_, std::string(kMenu) + "BoutonMenuBanniere"));
        EXPECT_FALSE(menu_->menuObj->activeSelf());
        // The menu is left open on purpose, so that clearing the selection has to close it as well
        // as hide the button.
        OpenMenu();
    }
    GameControl::ClearSelectedUnit();
    EXPECT_FALSE(bouton->activeSelf());
    EXPECT_FALSE(menu_->menuObj->activeSelf());
}

// Runs the test twice, with the button's scene flag false and true.
INSTANTIATE_TEST_SUITE_P(BoutonActifOuNon, UIPerkMenuButtonTest, testing::Bool());

TEST_F(UIPerkMenuTest, AManualItemNamingNoBannerIsClosedWithoutIconOrCost) {
    Play();
    engine::SceneObject* o = engine::CreateObject("MenuManuel");
    // The object stays inactive while the component is filled in, so the menu starts up only once
    // its item list is complete.
    o->SetActive(false);
    auto* m = o->AddComponent<UIPerkMenu>();
    m->assignItemManually = true;
    // Id 1 names a banner in the list, while 42 names none.
    for (int id : {1, 42}) {
        engine::SceneObject* b = engine::CreateObject("Item" + std::to_string(id), &o->transform());
        b->AddComponent<engine::Image>();
        b->AddComponent<engine::Button>();
        auto* icon = engine::CreateObject("Image", &b->transform())->AddComponent<engine::Image>();
        // The icon and the label below start with visible content, so finding them empty later
        // proves that the menu cleared them.
        icon->SetSprite("Gen/Hex/FFFFFF");
        engine::CreateObject("Text", &b->transform())->AddComponent<engine::Text>()->SetText("?");
        PerkItem item;
        item.perkID = id;
        // Only the root is given; the menu has to find the icon and label among its children, as
        // the checks on imageIcon and label rely on.
        item.button.rootObj = b;
        m->itemList.push_back(item);
    }
    engine::LogCapture log;
    o->SetActive(true);
    Frames(1);
    const Perk& perk = PerkManager::GetPerkList()[1];
    const PerkItem& known = m->itemList[0];
    EXPECT_EQ(known.button.imageIcon->sprite, perk.icon);
    // A manual item shows its price, unlike the generated items, whose label is empty.
    EXPECT_EQ(known.button.label->text, std::to_string(perk.cost));
    EXPECT_EQ(known.perkIndex, 1);
    const PerkItem& unknown = m->itemList[1];
    EXPECT_EQ(unknown.state, _ItemState::Unavailable);
    EXPECT_EQ(unknown.button.imageIcon->sprite, "");
    EXPECT_EQ(unknown.button.label->text, "");
    EXPECT_EQ(unknown.button.imageIcon->color, m->colorUnavailable);
    // One warning in all: the unknown id is reported once and the known one not at all.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace battle_test
