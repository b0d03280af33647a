// The shop cards of the daily challenge shop, driven through the pointer: double taps, greying, hover.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Dailyrun_GestionBoutique.h"
#include "modes/GestionBoutique.h"
#include "platform/AudioBackend.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"
#include "platform/SceneObject.h"
#include "platform/SceneLoader.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTest.h"
#include "support/ScopedUserData.h"
#include "support/UiScene.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "ui/panels/UIunitButton.h"
#include "ui/panels/UIunitEnnemieButton.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace {

using namespace norvane;
using engine::UiTest;

// Opens the daily challenge shop from preferences written by the test, then moves the pointer over
// its cards and reads back the budget, the frames and the tooltip. The last test builds another
// kind of shop by hand and borrows only the pointer helpers.
class ShopCardTest : public ::testing::Test {
  protected:
    ShopCardTest() {
        RegisterGameComponents();
        engine::AudioBackend::SetCurrent(&audio_);
    }
    // Runs before the members are destroyed, so the current backend is reset while audio_ still
    // exists and no pointer to it is left behind.
    ~ShopCardTest() override { engine::AudioBackend::SetCurrent(nullptr); }

    // Humans of the lower tier (Militiaman 4 first), the High Priestess as leader.
    Dailyrun_GestionBoutique* Open(int budget) {
        SolidPlayerPrefs::DeleteAll();
        // The element type is deduced from the first entry, which is why that one alone is spelled
        // as a pair. The keys must be written before the scene loads, since the shop takes its
        // budget from them.
        for (auto [k, v] : {std::pair{"budget", budget}, {"race_joueur", 1}, {"puissance_unites", 1}, {"race_ennemi", 1},
                            {"puissance_ennemi", 1}, {"id", 7}, {"type_bataille", 1}, {"unite_obligatoire_joueur", 1}})
            SolidPlayerPrefs::SetInt(k, v);
        if (!engine_.scenes().LoadNow("Dailyrun_Boutique")) return nullptr;
        UiTest::Frames(engine_, 20);
        return engine::Camera::main()->GetComponent<Dailyrun_GestionBoutique>();
    }
    static engine::Vector2 Centre(engine::SceneObject* o) {
        return o->GetComponent<engine::RectTransform>()->screenRect().center();
    }
    static engine::SceneObject* Child(const engine::Ref<engine::SceneObject>& parent, int i) {
        return &parent->transform().children()[static_cast<std::size_t>(i)]->object();
    }
    // Two taps whose releases lie `seconds` apart.
    void DoubleTap(engine::SceneObject* card, double seconds) {
        UiTest::ClickAt(engine_, Centre(card));
        // At 60 frames a second 0.2 s is 12 frames; 3 are taken off for the frames the clicks run
        // themselves, leaving 9. The 0.5 rounds to the nearest frame. At 0.05 s the count is
        // already 0, so that is the shortest gap that makes sense.
        UiTest::Frames(engine_, static_cast<int>(seconds * 60.0 + 0.5) - 3);
        UiTest::ClickAt(engine_, Centre(card));
    }

    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
};

TEST_F(ShopCardTest, TapsWithinTheDelayBuyOnceAndAGreyCardIgnoresThem) {
    // The Militiaman costs 4, so the budget counts the purchases: still 20 after the slow pair, 16
    // after the quick one, 12 after the triple tap, then 8, 4 and 0 in the loop.
    Dailyrun_GestionBoutique* shop = Open(20);
    ASSERT_TRUE(shop);
    engine::SceneObject* militia = Child(shop->ParentUnitesAchetables, 0);
    DoubleTap(militia, 0.4);
    UiTest::Frames(engine_, 20);
    EXPECT_EQ(shop->Budget, 20) << "taps 0.4 s apart";
    DoubleTap(militia, 0.2);
    UiTest::Frames(engine_, 20);
    EXPECT_EQ(shop->Budget, 16) << "taps 0.2 s apart";
    // A third tap right after a pair opens a new pair.
    UiTest::ClickAt(engine_, Centre(militia));
    UiTest::ClickAt(engine_, Centre(militia));
    UiTest::ClickAt(engine_, Centre(militia));
    UiTest::Frames(engine_, 20);
    // Had the third tap paired with the second, two units would have been bought and the budget
    // would be 8.
    EXPECT_EQ(shop->Budget, 12) << "triple tap";
    // Down to 0, the card greys out and a pair of taps does nothing.
    for (int i = 0; i < 3; ++i) {
        DoubleTap(militia, 0.1);
        UiTest::Frames(engine_, 20);
    }
    EXPECT_EQ(shop->Budget, 0);
    EXPECT_FALSE(militia->GetComponent<engine::Button>()->interactable());
    // A bought card never greys out: selling it back works at a budget of 0.
    engine::SceneObject* sold = Child(shop->ParentUnitesAchetees, 1);
    // The sold card is taken from index 1 because the mandatory leader holds index 0.
    EXPECT_TRUE(sold->GetComponent<engine::Button>()->interactable());
    DoubleTap(sold, 0.1);
    UiTest::Frames(engine_, 20);
    EXPECT_EQ(shop->Budget, 4);
    // The refund of 4 is just enough for the greyed card to become pressable again, so this
    // purchase takes the budget back to 0.
    DoubleTap(militia, 0.1);
    UiTest::Frames(engine_, 20);
    EXPECT_EQ(shop->Budget, 0);
}

TEST_F(ShopCardTest, TheBudgetRefreshDecidesWhichCardsCanBePressed) {
    // budget and machine are put into the shop, pressable is what the card's button must then
    // report. The limits lie exactly at the price: 4 for the unit, 9 for the ballista.
    struct Case {
        const char* name;
        const char* card;  // offer, bought, ballista
        int budget;
        bool machine;
        bool pressable;
    } cases[] = {
        {"unit below its price", "offer", 3, false, false},  {"unit at its price", "offer", 4, false, true},
        {"ballista at 8", "ballista", 8, false, false},       {"ballista at 9", "ballista", 9, false, true},
        {"ballista while a machine is held", "ballista", 50, true, false},
        {"bought unit at 0", "bought", 0, false, true},
    };
    Dailyrun_GestionBoutique* shop = Open(20);
    ASSERT_TRUE(shop);
    shop->BoutonUnites->transform().parent()->object().SetActive(true);
    // Buys the first offer through the handler, without a card or a tap, so that the bought list
    // has a unit at index 1 behind the leader.
    shop->EventUnite(0, ArmyShop::kOffre, nullptr);
    UiTest::Frames(engine_, 20);
    for (const Case& c : cases) {
        engine::SceneObject* card = std::string(c.card) == "offer"  ? Child(shop->ParentUnitesAchetables, 0)
                                    : std::string(c.card) == "bought" ? Child(shop->ParentUnitesAchetees, 1)
                                                                    : engine::SceneObject::Find("Canvas/Machines/OffreBaliste");
        shop->MachineDeGuerre = c.machine;
        shop->Budget = c.budget;
        // Assigning the two fields changes no button by itself; this call applies them to the
        // cards. Both are set for every case, so the rows do not depend on their order.
        shop->ValidationBudget();
        EXPECT_EQ(card->GetComponent<engine::Button>()->interactable(), c.pressable) << c.name;
    }
}

TEST_F(ShopCardTest, HoverShowsTheCardsUnitOrTheMachinesDescription) {
    Dailyrun_GestionBoutique* shop = Open(20);
    ASSERT_TRUE(shop);
    // Looks the tooltip up anew on each call and gives an empty text while there is none, so a
    // missing tooltip fails the comparison instead of crashing.
    auto name = [] { return UIUnitInfoTooltip::instance ? UIUnitInfoTooltip::instance->TTnom->text : std::string(); };
    auto nameOf = [](const char* templ) { return Localisation::Ltxt[UnitPrototype::Of({templ})->RefTexte]; };
    engine::SceneObject* offer = Child(shop->ParentUnitesAchetables, 1);
    UiTest::MoveTo(engine_, Centre(offer));
    EXPECT_EQ(offer->GetComponent<UIunitButton>()->Image_Cadre->color, engine::Color::red);
    EXPECT_TRUE(shop->FondUnitInfoTooltip->activeSelf());
    EXPECT_EQ(name(), nameOf("Units/Bowman"));
    engine::SceneObject* mandatory = Child(shop->ParentUnitesAchetees, 0);
    UiTest::MoveTo(engine_, Centre(mandatory));
    // Entering the next card must also have ended the hover on the previous one, whose frame goes
    // back from red to white.
    EXPECT_EQ(offer->GetComponent<UIunitButton>()->Image_Cadre->color, engine::Color::white);
    EXPECT_EQ(name(), nameOf("Units/HighPriestess"));
    engine::SceneObject* enemy = Child(shop->ConteneurArmeeEnnemie, 0);
    UiTest::MoveTo(engine_, Centre(enemy));
    EXPECT_EQ(enemy->GetComponent<UIunitEnnemieButton>()->Image_Cadre->color, engine::Color::red);
    // The expected name comes from the card's own unit, since the make-up of the enemy army is not
    // fixed by this test.
    EXPECT_EQ(name(), nameOf(enemy->GetComponent<UIunitEnnemieButton>()->MonUnite.path.c_str()));

    shop->BoutonUnites->transform().parent()->object().SetActive(true);
    UiTest::Frames(engine_, 2);
    engine::SceneObject* baliste = engine::SceneObject::Find("Canvas/Machines/OffreBaliste");
    // Both descriptions are reached through the ballista card, yet hovering over the catapult has
    // to switch the same two objects, so the cards must share them.
    engine::SceneObject* descBaliste = baliste->GetComponent<UIunitButton>()->MonTextBaliste.get();
    engine::SceneObject* descCatapulte = baliste->GetComponent<UIunitButton>()->MonTextCatapulte.get();
    UiTest::MoveTo(engine_, Centre(baliste));
    EXPECT_TRUE(descBaliste->activeSelf());
    EXPECT_FALSE(descCatapulte->activeSelf());
    UiTest::MoveTo(engine_, Centre(engine::SceneObject::Find("Canvas/Machines/OffreCatapulte")));
    EXPECT_FALSE(descBaliste->activeSelf());
    EXPECT_TRUE(descCatapulte->activeSelf());
    // A point in the corner, off the cards: the description has to disappear on leaving alone,
    // with no other card taking over.
    UiTest::MoveTo(engine_, engine::Vector2(2, 2));
    EXPECT_FALSE(descCatapulte->activeSelf());
    EXPECT_EQ(baliste->GetComponent<UIunitButton>()->MonPrix, 9);
}

TEST_F(ShopCardTest, ACardOutsideItsListStaysEmptyAndIgnoresTaps) {
    Dailyrun_GestionBoutique* shop = Open(20);
    ASSERT_TRUE(shop);
    // Starts after the shop is open, so warnings from loading are not counted.
    engine::LogCapture log;
    shop->AddUniteFenetre(99, ArmyShop::kOffre, shop->ParentUnitesAchetables.get());
    UiTest::Frames(engine_, 20);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // The card is added even though index 99 names no unit, and it goes to the end of the list.
    engine::SceneObject* card = &shop->ParentUnitesAchetables->transform().children().back()->object();
    EXPECT_EQ(card->GetComponent<UIunitButton>()->PortraitSprite(), "");
    engine::SceneObject* price = nullptr;
    for (engine::Transform* c : card->transform().children())
        if (c->object().name() == "MonText") price = &c->object();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->GetComponent<engine::Text>()->text, "");
    // Both ways of buying are tried, the handler directly and a double tap. Neither may change the
    // budget, and the warning count staying at 1 shows that they are refused silently.
    shop->EventUnite(99, ArmyShop::kOffre, card);
    UiTest::Frames(engine_, 20);
    DoubleTap(card, 0.1);
    UiTest::Frames(engine_, 20);
    EXPECT_EQ(shop->Budget, 20);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace

namespace {

// The skirmish shop's frame, built here with a handful of units: its cards show its own lists.
TEST_F(ShopCardTest, InTheSkirmishShopHoverShowsItsOwnListsUnits) {
    engine::SceneObject* cam = engine::CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    engine::Canvas* canvas = testing_support::MakeCanvas();
    engine::SceneObject* offre = engine::CreateObject("Offre", &canvas->transform());
    testing_support::Place(offre, {-300, 0}, {400, 300})->anchorMin = engine::Vector2(0.5f, 0.5f);
    offre->AddComponent<engine::LayoutGroup>()->kind = engine::LayoutGroup::Kind::Row;
    engine::SceneObject* armee = engine::CreateObject("Armee", &canvas->transform());
    testing_support::Place(armee, {300, 0}, {400, 300});
    armee->AddComponent<engine::LayoutGroup>()->kind = engine::LayoutGroup::Kind::Row;
    engine::SceneObject* card = engine::Instantiate("UI/UnitInfoTooltip", &canvas->transform());
    // Settings whose level names no offer, so the shop keeps the one set here.
    auto* settings = engine::CreateObject("ParametresModeFree")->AddComponent<Script_ParametresModeFree>();
    settings->mode = Script_ParametresModeFree::kClassic;
    settings->niveau = 0;
    // The lists, parents and template are filled in before a frame runs, because the cards are
    // made from them during the frames below.
    auto* shop = cam->AddComponent<GestionBoutique>();
    shop->JOUEUR_UnitList = {{"Units/Militiaman"}, {"Units/Scout"}};
    shop->JOUEUR_Obligatoires_UnitList = {{"Units/Bowman"}};
    shop->ParentUnitesAchetables = offre;
    shop->ParentUnitesAchetees = armee;
    shop->TemplateBoutonUnit = {"UI/BoutonUniteBoutique"};
    shop->MonUIUnitInfoTooltip = card->GetComponent<UIUnitInfoTooltip>();
    UiTest::Frames(engine_, 20);
    shop->Budget = 20;
    shop->ValidationBudget();
    auto nameOf = [](const char* templ) { return Localisation::Ltxt[UnitPrototype::Of({templ})->RefTexte]; };
    UiTest::MoveTo(engine_, Centre(Child(shop->ParentUnitesAchetables, 1)));
    EXPECT_EQ(shop->MonUIUnitInfoTooltip->TTnom->text, nameOf("Units/Scout"));
    UiTest::MoveTo(engine_, Centre(Child(shop->ParentUnitesAchetees, 0)));
    EXPECT_EQ(shop->MonUIUnitInfoTooltip->TTnom->text, nameOf("Units/Bowman"));
    // A double tap reaches this shop too.
    DoubleTap(Child(shop->ParentUnitesAchetables, 0), 0.1);
    EXPECT_EQ(shop->Budget, 20 - UnitPrototype::Of({"Units/Militiaman"})->value);
}

}  // namespace
