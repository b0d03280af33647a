// The challenge sheet on the army pick's scene: its grid in canvas units, the levels, the army shown after
// the purchase, the cell tooltips and the banner paid once.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Campaign.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/ScopedUserData.h"
#include "support/UiScene.h"
#include "ui/panels/UIFicheBataille.h"
#include "ui/widgets/UItooltipsGeneral.h"
#include "units/Perk.h"
#include "units/PerkManager.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace {

using namespace norvane;

// Works on the campaign menu scene loaded by name, so the sheet, the Campaign and the PerkManager
// are found in that scene and not built by hand. The game's components are registered first,
// before any scene is loaded.
class UIFicheBatailleTest : public ::testing::Test {
  protected:
    UIFicheBatailleTest() { RegisterGameComponents(); }

    // Wipes the store and writes known values before the load, because the sheet reads them as it
    // starts. `ouvert` 0 leaves both levels closed, 1 opens the first and 2 the epic one too. Each
    // call loads the scene again, so a sheet from an earlier call must be replaced by the new
    // result. Returns null if the scene does not load.
    UIFicheBataille* Open(int ouvert, int banniere = -1) {
        SolidPlayerPrefs::DeleteAll();
        SolidPlayerPrefs::SetInt("Defis_01", ouvert);
        SolidPlayerPrefs::SetInt("Defis_01_1", 120);
        SolidPlayerPrefs::SetInt("Defis_01_2", 340);
        SolidPlayerPrefs::SetInt("Defis_01_epique", 2);
        SolidPlayerPrefs::SetInt("banniere", banniere);
        for (int i : {3, 4, 5}) SolidPlayerPrefs::SetInt("unite_" + std::to_string(i) + "_dispo", 1);
        if (!engine_.scenes().LoadNow("Vyrn_Menu_Campaign")) return nullptr;
        engine_.Step(1.0 / 60.0);
        return engine::FindObjectOfType<UIFicheBataille>();
    }
    // A hidden tooltip gets its own marker, so it cannot be confused with one that is shown with
    // an empty text.
    std::string Tooltip(UIFicheBataille& f) {
        auto* tips = f.GetComponent<UItooltipsGeneral>();
        return tips->ToolTipObject->activeSelf() ? tips->ToolTipText->text : std::string("(hidden)");
    }

    // Declared before the engine, these two are built first and destroyed last, so the engine runs
    // and shuts down while they are still in place.
    testing_support::ScopedScreen screen_;
    testing_support::ScopedUserData user_;
    engine::Engine engine_;
};

TEST_F(UIFicheBatailleTest, TheGridCountsCanvasUnitsWhateverTheScreen) {
    std::size_t cells[2];
    int k = 0;
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{1920, 1200}}) {
        engine::Screen::SetSize(w, h);
        UIFicheBataille* f = Open(1);
        ASSERT_TRUE(f);
        cells[k++] = f->Unites.size();
        EXPECT_EQ(f->Unites[1]->name(), "Tile2");
        EXPECT_EQ(f->Unites[1]->GetComponent<engine::RectTransform>()->anchoredPosition, engine::Vector2(161, -55));
    }
    // The width gives 601.6 - 200 = 401.6, or 4.46 cells, and the height 360 - 260 = 100, or 1.11
    // cells; a started cell counts, hence 5 by 2. Counting in pixels at 1920 by 1200 would give
    // 702.4 and 280, so 8 by 4 cells.
    EXPECT_EQ(cells[0], cells[1]);
    // In canvas units at either size: 47 % of 1280 less 200, and 45 % of 800 less 80 and 180, in cells of 90.
    EXPECT_EQ(cells[0], 5u * 2u);
}

TEST_F(UIFicheBatailleTest, TheLevelsShowTheirRecordsTextsAndButtons) {
    UIFicheBataille* f = Open(1);
    ASSERT_TRUE(f);
    const auto& L = Localisation::Ltxt;
    EXPECT_EQ(f->NiveauDefis, 0);
    // The first level reads "Defis_01_1", and the switch to level 1 below reads "Defis_01_2",
    // hence 120 and then 340.
    EXPECT_EQ(f->Record->text, "120");
    // While the epic level is closed, the shield carries the stored "Defis_01_epique" value and
    // the false button stands where the working one would be.
    EXPECT_TRUE(f->BouclierDeblocageEpique->activeSelf());
    EXPECT_EQ(f->DeblocageEpique->text, "2");
    EXPECT_FALSE(f->BoutonDefisEpique->activeSelf());
    EXPECT_TRUE(f->FauxBoutonDefisEpique->activeSelf());
    EXPECT_EQ(f->NomBataille->text, L[101]);
    EXPECT_EQ(f->DescriptionBataille->text, L[102]);
    EXPECT_EQ(f->TextBoutonAchatUnites->text, L[15] + "   40");
    EXPECT_EQ(f->FenetreArmee->GetComponent<engine::Image>()->color, f->CouleurDefis);
    // Changes the level on the open sheet, without a reload: record, texts, button positions and
    // colour must follow from this call alone.
    f->AfficheDefis(1);
    EXPECT_EQ(f->Record->text, "340");
    EXPECT_EQ(f->NomBataille->text, L[101] + " - " + L[36]);
    EXPECT_EQ(f->ObjectifsBataille->text, L[105]);
    EXPECT_EQ(f->BoutonDefis->GetComponent<engine::RectTransform>()->anchoredPosition.x, 100.0f);
    EXPECT_EQ(f->BoutonDefisEpique->GetComponent<engine::RectTransform>()->anchoredPosition.x, 79.0f);
    EXPECT_FALSE(f->BouclierDeblocageEpique->activeSelf());
    EXPECT_EQ(f->FenetreArmee->GetComponent<engine::Image>()->color, f->CouleurDefisEpique);

    // Epic open: level 1 first; closed: neither level, no text set.
    f = Open(2);
    EXPECT_EQ(f->NiveauDefis, 1);
    EXPECT_TRUE(f->BoutonDefisEpique->activeSelf());
    f = Open(0);
    EXPECT_EQ(f->NomBataille->text, "");
    EXPECT_EQ(f->Record->text, "");
}

TEST_F(UIFicheBatailleTest, ClosingThePurchaseFillsTheCellsAndTheirTooltips) {
    UIFicheBataille* f = Open(1);
    ASSERT_TRUE(f);
    Campaign& c = *engine::FindObjectOfType<Campaign>();
    // The units go to the Campaign, not to the sheet; closing the purchase window is what carries
    // them into the cells, so the call below must come after this loop.
    for (int i : {0, 1, 2}) c.AddUnit(i);
    f->ToggleAchatUnites(false);
    EXPECT_FALSE(f->FenetreAchatUnites->activeSelf());
    const auto sprite = [&](std::size_t i) { return f->Unites[i]->GetComponent<engine::Image>()->sprite; };
    EXPECT_EQ(sprite(0), UnitPrototype::Of({"Units/Militiaman"})->iconSprite);
    EXPECT_EQ(sprite(2), UnitPrototype::Of({"Units/Horseman"})->iconSprite);
    // Three units fill cells 0 to 2, so cell 3 is the first to show the empty picture.
    EXPECT_EQ(sprite(3), f->UniteVide);
    const auto& L = Localisation::Ltxt;
    f->TooltipAffiche(f->Unites[2].get());
    EXPECT_EQ(Tooltip(*f), L[UnitPrototype::Of({"Units/Horseman"})->RefTexte]);
    f->TooltipCache();
    // Index 6 is past the three units, so nothing may appear. The tooltip was hidden just before,
    // or the last unit's text would still be showing.
    f->TooltipAffiche(f->Unites[6].get());
    EXPECT_EQ(Tooltip(*f), "(hidden)");
    // Cells 12 and 100 read all their digits.
    for (int i = 0; i < 100; ++i) f->UnitesAchetees.push_back(f->UnitesAchetees[static_cast<std::size_t>(i % 3)]);
    // Cell numbers start at 1: "Tile12" means index 11, which repeats the third unit in the filled
    // list. Reading just its first or last digit would give index 0 or 1 instead.
    for (int n : {12, 100}) {
        // A loose object is enough because the cell's number is taken from its name; the grid
        // itself has no cell 100.
        engine::SceneObject* cell = engine::CreateObject("Tile" + std::to_string(n));
        f->TooltipAffiche(cell);
        EXPECT_EQ(Tooltip(*f), L[UnitPrototype::Of(f->UnitesAchetees[static_cast<std::size_t>(n - 1)].unit)->RefTexte]) << n;
        f->TooltipCache();
    }
}

TEST_F(UIFicheBatailleTest, TheBannerIsPaidOnceAndAnUnknownOrRefusedOneLeavesTheAreaEmpty) {
    UIFicheBataille* f = Open(1, 0);
    ASSERT_TRUE(f);
    Perk* perk = PerkManager::GetPerk(0);
    ASSERT_TRUE(perk);
    EXPECT_EQ(f->NomBanniere->text, perk->name);
    // The balance is below the 12 that a fresh manager starts with, so the banner was paid for
    // during the load.
    const int left = PerkManager::GetPerkCurrency();
    EXPECT_LT(left, 12);
    // A second visit while the same manager lives pays nothing.
    f->Start();
    EXPECT_EQ(PerkManager::GetPerkCurrency(), left);
    EXPECT_EQ(f->NomBanniere->text, perk->name);

    // The capture starts before the load, so the warning about banner 9999 is caught. The balance
    // of 12 checked below also shows that the new scene brought a new manager.
    engine::LogCapture log;
    f = Open(1, 9999);
    EXPECT_EQ(f->NomBanniere->text, "");
    EXPECT_EQ(PerkManager::GetPerkCurrency(), 12);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // Too little currency: refused, nothing shown.
    SolidPlayerPrefs::SetInt("banniere", 1);
    // The balance is emptied on the living manager and Start is called directly; going through
    // Open would load the scene again and bring back 12.
    PerkManager::instance->perkCurrency = 0;
    f->Start();
    EXPECT_EQ(f->NomBanniere->text, "");
}

}  // namespace
