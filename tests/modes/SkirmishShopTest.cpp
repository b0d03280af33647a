// The skirmish shop on its scene: the budgets by settings and series, the offer, the computer's armies by
// categories and the special armies, Defence's refused unit, the survivors carried over, and Play with its
// size suffix.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "battle/flow/Data.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/GestionBoutique.h"
#include "modes/Script_ParametresModeFree.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/NullAudioBackend.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/UiTest.h"
#include "support/LogLines.h"
#include "support/ScopedUserData.h"
#include "ui/panels/UIunitButton.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace {

using namespace norvane;
using Prefs = SolidPlayerPrefs;
using P = Script_ParametresModeFree;

// The cases fill this by position, as in {2, 1, 3, -1} for mode, level, budget and difficulty. All
// the fields are integers, so reordering them would change the cases without a compile error.
struct Settings {
    int mode = 2, niveau = 1, budget = 1, difficulte = 0, race = 1, ennemi = 2, biome = 1;
};

// The audio backend is declared before the engine and is therefore destroyed after it, so the
// engine's teardown still finds it alive.
class SkirmishShopTest : public ::testing::Test {
  protected:
    // Clips cached by an earlier test are dropped before the new backend is installed, so that
    // this test loads its own.
    SkirmishShopTest() {
        RegisterGameComponents();
        engine::AudioClip::ClearCache();
        engine::AudioBackend::SetCurrent(&audio_);
        Prefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    // The current backend is a pointer to a member of this fixture, so it is reset before that
    // member dies. The load data filled by the play button lives outside the fixture too and would
    // reach the next test.
    ~SkirmishShopTest() override {
        if (auto* o = engine::SceneObject::Find("ParametresModeFree")) engine::DestroyImmediate(o);
        engine::AudioBackend::SetCurrent(nullptr);
        engine::AudioClip::ClearCache();
        Data::ClearLoadData();
    }
    // Stands in for the settings screen: it builds the settings object by hand, then loads the
    // shop and returns the component on the main camera. A second call destroys the earlier
    // settings, so pointers from a previous call must not be used afterwards.
    GestionBoutique* Open(const Settings& s) {
        if (auto* o = engine::SceneObject::Find("ParametresModeFree")) engine::DestroyImmediate(o);
        engine::SceneObject* o = engine::CreateObject("ParametresModeFree");
        settings_ = o->AddComponent<P>();
        settings_->mode = s.mode;
        settings_->niveau = s.niveau;
        settings_->budget = s.budget;
        settings_->difficulte = s.difficulte;
        settings_->race = s.race;
        settings_->ennemi = s.ennemi;
        settings_->biome = s.biome;
        // Without this the scene load would discard the settings before the shop could read them.
        engine::KeepAcrossScenes(o);
        if (!engine_.scenes().LoadNow("Mode_Free_Boutique")) return nullptr;
        engine::UiTest::Frames(engine_, 15);
        return engine::Camera::main()->GetComponent<GestionBoutique>();
    }
    // Reduces templates to their numbers, keeping order and repeats, so that whole lists can be
    // compared.
    static std::vector<int> Numbers(const ArmyShop::UnitList& list) {
        std::vector<int> out;
        for (const auto& t : list) out.push_back(UnitPrototype::Of(t)->prefabID);
        return out;
    }
    // The army's cards as (kind, template number).
    static std::vector<std::pair<int, int>> Army(const GestionBoutique& shop) {
        std::vector<std::pair<int, int>> out;
        for (engine::Transform* c : shop.ParentUnitesAchetees->transform().children()) {
            const auto* b = c->object().GetComponent<UIunitButton>();
            // A sold card can remain among the children until its destruction is carried out, so
            // cards marked for it are left out, as are children that are not unit buttons.
            if (!b || c->object().destroyPending()) continue;
            const Unit* u = shop.UnitOfCard(b->Ref, b->MonType);
            // A card whose unit cannot be found is kept with the number -1, so that it fails a
            // comparison instead of vanishing from the list.
            out.emplace_back(b->MonType, u ? u->prefabID : -1);
        }
        return out;
    }

    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
    // Points at the object made by the latest Open and does not own it.
    P* settings_ = nullptr;
};

TEST_F(SkirmishShopTest, BudgetsFollowTheSettingsAndTheSeries) {
    struct Case {
        int mode, niveau, budget, difficulte, nbr, numero;
        int expectBudget;
        float expectAI;
        int note;
    };
    // The player gets the full amount in battle 1 or outside a series, half in battle 2 and
    // nothing in battle 3: 44, 22, 0. The computer gets the full amount times 1, 1.5 or 2 for
    // difficulty -1, 0 or 1, whatever the battle: 24 becomes 36 at 0, and 44 becomes 88 at 1. An
    // undecided level gives 0 to both.
    const Case cases[] = {
        {2, 1, 2, 0, 0, 0, 24, 36, 1142},  {2, 1, 3, -1, 3, 1, 44, 44, 1142}, {2, 1, 3, -1, 3, 2, 22, 44, 1143},
        {2, 1, 3, 1, 3, 3, 0, 88, 1144},   {2, 2, 1, 1, 2, 2, 13, 52, 1143},  {3, 2, 3, 0, 0, 0, 60, 90, 1142},
        {3, 1, 1, -1, 0, 0, 24, 24, 1142}, {2, 0, 1, 0, 0, 0, 0, 0, 1142},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << c.niveau << c.budget << " d" << c.difficulte << " n" << c.nbr
                                          << "/" << c.numero);
        // The series is stored before opening because the shop works out its budgets while it
        // starts.
        Prefs::SetInt("BattleMode_Classic_Nbr", c.nbr);
        Prefs::SetInt("BattleMode_Classic_Numero", c.numero);
        GestionBoutique* shop = Open({c.mode, c.niveau, c.budget, c.difficulte});
        ASSERT_NE(shop, nullptr);
        // The maximum stays at the table's amount when the series cuts the budget: in battle 2 it
        // is 44 while 22 can be spent.
        EXPECT_EQ(shop->BudgetMax, settings_->GetBudget());
        EXPECT_EQ(shop->Budget, c.expectBudget);
        // The computer's budget before its purchases: what it spent plus what is left.
        float spent = 0;
        for (const auto& t : shop->AI_UnitList) spent += static_cast<float>(UnitPrototype::Of(t)->value);
        EXPECT_FLOAT_EQ(spent + shop->BudgetAI, c.expectAI);
        EXPECT_EQ(shop->TextInfos->text, Localisation::Ltxt[c.mode == 2 ? 1127 : 1128]);
        // The note tells the player which share applies: 1142 for the full amount, 1143 for half
        // and 1144 for none.
        EXPECT_EQ(shop->TextBudgetSerie->text, Localisation::Ltxt[c.note]);
        EXPECT_EQ(shop->TextBudget->text, std::to_string(c.expectBudget));
        // War machines are offered in Classic only.
        EXPECT_EQ(shop->BoutonMachines->activeSelf(), c.mode == 2);
    }
}

TEST_F(SkirmishShopTest, TheOfferFollowsTierAndRace) {
    const std::pair<Settings, const char*> cases[] = {
        {{2, 1, 1, 0, 1}, "Unites_JOUEUR_Humain_Inf"}, {{2, 1, 1, 0, 2}, "Unites_JOUEUR_Orc_Inf"},
        {{2, 2, 1, 0, 1}, "Unites_JOUEUR_Humain_Sup"}, {{2, 2, 1, 0, 2}, "Unites_JOUEUR_Orc_Sup"}};
    for (const auto& [s, name] : cases) {
        SCOPED_TRACE(name);
        GestionBoutique* shop = Open(s);
        ASSERT_NE(shop, nullptr);
        // Level 1 selects the lists ending in Inf and level 2 those ending in Sup; race 1 is human
        // and race 2 is orc.
        const ArmyShop::UnitList& expected = s.niveau == 1 ? (s.race == 1 ? shop->Unites_JOUEUR_Humain_Inf
                                                                           : shop->Unites_JOUEUR_Orc_Inf)
                                                           : (s.race == 1 ? shop->Unites_JOUEUR_Humain_Sup
                                                                           : shop->Unites_JOUEUR_Orc_Sup);
        EXPECT_EQ(Numbers(shop->JOUEUR_UnitList), Numbers(expected));
        EXPECT_EQ(static_cast<int>(shop->ParentUnitesAchetables->transform().children().size()),
                  static_cast<int>(expected.size()));
        // Every template at most once, so a survivor brings back one card.
        auto n = Numbers(expected);
        // Sorting brings equal numbers together, which adjacent_find needs because it compares
        // neighbours only.
        std::sort(n.begin(), n.end());
        EXPECT_EQ(std::adjacent_find(n.begin(), n.end()), n.end());
    }
}

TEST_F(SkirmishShopTest, TheSpecialArmies) {
    GestionBoutique* shop = Open({});
    ASSERT_NE(shop, nullptr);
    // Reuses one open shop, changing its settings in place. The list is emptied and the budget
    // raised to 1000 so that money limits no purchase, and the seed is set last, directly before
    // the draws it has to control.
    auto run = [&](int ennemi, int niveau, int seed) {
        settings_->ennemi = ennemi;
        settings_->niveau = niveau;
        shop->AI_UnitList.clear();
        shop->BudgetAI = 1000;
        engine::Random::InitState(seed);
        shop->ConstructionArmeeAI_SP();
        return Numbers(shop->AI_UnitList);
    };
    // Repeats the first draw that ConstructionArmeeAI_SP makes for the orcs, so it tells which of
    // the two armies a seed will select.
    auto drawOf = [](int seed) {
        engine::Random::InitState(seed);
        return engine::Random::Range(0, 2);
    };
    auto count = [](const std::vector<int>& v, int n) { return std::count(v.begin(), v.end(), n); };
    const int priestess = UnitPrototype::Of(shop->Unites_AI_Humain_ArmeeSP1[0])->prefabID;
    const int militia = UnitPrototype::Of(shop->Unites_AI_Humain_ArmeeSP1[1])->prefabID;
    // The lower human army is fixed: one priestess first, then twenty militia, 21 units in all.
    std::vector<int> humans(21, militia);
    humans[0] = priestess;
    EXPECT_EQ(run(1, 1, 3), humans);
    EXPECT_EQ(run(1, 2, 3).size(), 21u);
    // The orcs' draw comes first, whatever the tier.
    int seedFor[2] = {-1, -1};
    // Searches upwards until both outcomes have a seed. At the lower tier, draw 0 selects SP1 and
    // draw 1 selects SP2; at the upper tier the same draws select SP4 and SP3.
    for (int seed = 1; seedFor[0] < 0 || seedFor[1] < 0; ++seed) seedFor[drawOf(seed)] = seed;
    EXPECT_EQ(run(2, 1, seedFor[0]).size(), 20u);  // twenty tries on SP1, none unique
    for (int n : run(2, 1, seedFor[1]))
        EXPECT_TRUE(n == UnitPrototype::Of(shop->Unites_AI_Orc_ArmeeSP2[0])->prefabID ||
                    n == UnitPrototype::Of(shop->Unites_AI_Orc_ArmeeSP2[1])->prefabID);
    const auto sp4 = run(2, 2, seedFor[0]);
    ASSERT_EQ(sp4.size(), 11u);
    // The first of the eleven units appears once, so the other ten are of another kind.
    EXPECT_EQ(count(sp4, sp4[0]), 1);
    const auto sp3 = run(2, 2, seedFor[1]);
    EXPECT_LE(count(sp3, UnitPrototype::Of({"Units/MountedTroll"})->prefabID), 1);  // unique
    // Out of budget: each purchase is still made, and fails.
    shop->AI_UnitList.clear();
    // Five is enough for the priestess but leaves too little for a militiaman, so the twenty later
    // tries add nothing.
    shop->BudgetAI = 5;
    settings_->ennemi = 1;
    settings_->niveau = 1;
    shop->ConstructionArmeeAI_SP();
    EXPECT_EQ(Numbers(shop->AI_UnitList), std::vector<int>{priestess});
}

TEST_F(SkirmishShopTest, CategoriesEmptyOrFullAndDefenceRefusesItsUnit) {
    GestionBoutique* shop = Open({2, 2, 3, 1, 1, 2});
    ASSERT_NE(shop, nullptr);
    // The patroller, offered to this orc army too, so that Defence has one to refuse.
    shop->Unites_AI_Orc_Sup_CC.push_back(engine::TemplateRef{"Units/Patroller"});
    const int refused = UnitPrototype::Of({"Units/Patroller"})->prefabID;
    // Builds forty armies in the given mode and counts how often the patroller was bought. The
    // large budget gives each army many draws, and thus many chances to pick it.
    auto buy = [&](int mode) {
        settings_->mode = mode;
        int seen = 0;
        for (int n = 0; n < 40; ++n) {
            shop->AI_UnitList.clear();
            shop->BudgetAI = 200;
            shop->ConstructionArmeeAI();
            EXPECT_FALSE(shop->AI_UnitList.empty());
            for (int id : Numbers(shop->AI_UnitList)) seen += id == refused;
        }
        return seen;
    };
    // Classic has to buy the patroller at least once, or a count of 0 in Defence would only mean
    // that it was not drawn.
    EXPECT_GT(buy(2), 0);
    EXPECT_EQ(buy(3), 0);
    // Empty categories are failed tries: buying stops.
    for (auto* l : {&shop->Unites_AI_Orc_Sup_SP, &shop->Unites_AI_Orc_Sup_Soigneur, &shop->Unites_AI_Orc_Sup_CCelite,
                    &shop->Unites_AI_Orc_Sup_CC, &shop->Unites_AI_Orc_Sup_Dist})
        l->clear();
    // The last army from the rounds above is still in the list and would hide the result. The call
    // must also return, though no category has anything to sell.
    shop->AI_UnitList.clear();
    shop->ConstructionArmeeAI();
    EXPECT_TRUE(shop->AI_UnitList.empty());
}

TEST_F(SkirmishShopTest, SurvivorsComeBackFree) {
    // Battle 2 of 3, humans of the upper tier: a militiaman, a mage (unique) and a number no offer has.
    Prefs::SetInt("BattleMode_Classic_Nbr", 3);
    Prefs::SetInt("BattleMode_Classic_Numero", 2);
    // The count covers the entries numbered from 0, so three survivors are read from RefUnite_0 to
    // RefUnite_2.
    Prefs::SetInt("BattleMode_Nbr_Unite", 3);
    Prefs::SetInt("BattleMode_RefUnite_0", UnitPrototype::Of({"Units/Militiaman"})->prefabID);
    // The unknown number sits between two good ones, so the test shows that it is skipped and that
    // the mage after it is still read.
    Prefs::SetInt("BattleMode_RefUnite_1", 999);
    Prefs::SetInt("BattleMode_RefUnite_2", UnitPrototype::Of({"Units/Mage"})->prefabID);
    GestionBoutique* shop = Open({2, 2, 2, 0, 1});
    ASSERT_NE(shop, nullptr);
    const int militia = UnitPrototype::Of({"Units/Militiaman"})->prefabID;
    const int mage = UnitPrototype::Of({"Units/Mage"})->prefabID;
    using Cards = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Army(*shop), (Cards{{2, militia}, {2, mage}}));
    // Classic at the upper level with the medium budget is worth 42, and battle 2 halves it to 21.
    // The two carried units take nothing from that.
    EXPECT_EQ(shop->Budget, 21);
    // A carried unit has to count as bought here, since this is the check that limits unique units
    // to one.
    EXPECT_TRUE(shop->CheckIfUniqueAchetee({"Units/Mage"}));
    // The mage cannot be bought a second time.
    const int mageIndex = 4;
    // Guards the fixed index: if the offer were reordered, the next call would try a different
    // unit and prove nothing about the mage.
    ASSERT_EQ(shop->JOUEUR_UnitList[mageIndex].path, "Units/Mage");
    shop->EventUnite(mageIndex, ArmyShop::kOffre, nullptr);
    EXPECT_EQ(Army(*shop).size(), 2u);
    // Selling a carried unit refunds its value; the play button counted them.
    EXPECT_TRUE(shop->BoutonGo->interactable());
    // Survivors keep their stored order, so the first card is the militiaman.
    engine::SceneObject* first = &shop->ParentUnitesAchetees->transform().children()[0]->object();
    shop->EventUnite(0, ArmyShop::kAchetee, first);
    EXPECT_EQ(shop->Budget, 21 + UnitPrototype::Of({"Units/Militiaman"})->value);

    // A count that cannot be right carries nothing.
    Prefs::SetInt("BattleMode_Nbr_Unite", 99);
    // Capturing begins before the shop is opened, because the stored count is checked while it
    // starts.
    testing_support::LogLines log(engine::LogLevel::Warning);
    shop = Open({2, 2, 2, 0, 1});
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Army(*shop).empty());
    EXPECT_EQ(log.Count("99 survivors stored"), 1);
    // No series, nothing carried.
    Prefs::SetInt("BattleMode_Nbr_Unite", 1);
    Prefs::SetInt("BattleMode_Classic_Nbr", 0);
    // The count of 1 is valid and RefUnite_0 still names the militiaman, so only the missing
    // series keeps the army empty.
    shop = Open({2, 2, 2, 0, 1});
    EXPECT_TRUE(Army(*shop).empty());
}

TEST_F(SkirmishShopTest, PlayNamesTheBattleBySize) {
    // These four values lie on both sides of the two limits: up to 6 units is "0", 7 to 12 is "1",
    // and from 13 on it is "2".
    EXPECT_EQ(GestionBoutique::SuffixeTaille(6), "0");
    EXPECT_EQ(GestionBoutique::SuffixeTaille(7), "1");
    EXPECT_EQ(GestionBoutique::SuffixeTaille(12), "1");
    EXPECT_EQ(GestionBoutique::SuffixeTaille(13), "2");
    struct Case {
        int mode, biome, joueur, ai;
        const char* suffix;
        const char* scene;
    };
    // The scene name joins mode, battlefield and size, and the larger army sets the size: 1
    // against 8 gives "1" and BatailleMode_231, while 6 against 6 stays at "0" although the sum is
    // 12. In the Defence case the logged suffix is "0" but the scene ends in 2.
    const Case cases[] = {{2, 3, 1, 8, "1", "BatailleMode_231"}, {2, 1, 6, 6, "0", "BatailleMode_210"},
                          {2, 2, 13, 2, "2", "BatailleMode_222"}, {3, 1, 2, 3, "0", "BatailleMode_312"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        GestionBoutique* shop = Open({c.mode, 1, 3, 0, 1, 2, c.biome});
        ASSERT_NE(shop, nullptr);
        // Replaces the army drawn when the shop opened with one of known size.
        shop->AI_UnitList.assign(c.ai, {"Units/GoblinSniper"});
        // Enough for up to thirteen purchases of the same unit, so the player's count depends on
        // the loop and not on the price.
        shop->Budget = 100;
        for (int i = 0; i < c.joueur; ++i) shop->EventUnite(4, ArmyShop::kOffre, nullptr);
        testing_support::LogLines log;
        shop->OnPlayButton();
        EXPECT_EQ(log.Count(std::to_string(c.joueur) + " unités chez le joueur"), 1);
        EXPECT_EQ(log.Count(std::to_string(c.ai) + " unités chez l'AI"), 1);
        EXPECT_EQ(log.Count(std::string("SuffixeTaille : ") + c.suffix), 1);
        EXPECT_EQ(settings_->SceneBataille, c.scene);
        // Slot 0 holds the player's army and slot 1 the computer's.
        EXPECT_EQ(Data::GetLoadData(0)->size(), static_cast<std::size_t>(c.joueur));
        EXPECT_EQ(Data::GetLoadData(1)->size(), static_cast<std::size_t>(c.ai));
        engine::UiTest::Frames(engine_, 2);
        // After two frames the loading scene may already have moved on to the battle or back to
        // the menu, so all three are accepted. The log line checked below shows that it was
        // loaded.
        EXPECT_EQ(engine::SceneManager::ActiveSceneName() == "Mode_Free_Chargement" ||
                      engine::SceneManager::ActiveSceneName() == "MainMenu" ||
                      engine::SceneManager::ActiveSceneName() == c.scene,
                  true);
        EXPECT_EQ(log.Count("Scene 'Mode_Free_Chargement' loaded"), 1);
    }
}

TEST_F(SkirmishShopTest, MachinesCancelTooDearAndNoSettings) {
    GestionBoutique* shop = Open({2, 1, 3});
    ASSERT_NE(shop, nullptr);
    shop->BoutonUnites->transform().parent()->object().SetActive(true);
    engine::SceneObject* baliste = engine::SceneObject::Find("Canvas/Machines/OffreBaliste");
    engine::SceneObject* catapulte = engine::SceneObject::Find("Canvas/Machines/OffreCatapulte");
    ASSERT_NE(baliste, nullptr);
    // Machines are not in the list of units, so the index is -1 and the kind alone says what is
    // bought. The settings then hold 0 for the ballista, 1 for the catapult and -1 for none.
    shop->EventUnite(-1, ArmyShop::kOffreBaliste, baliste);
    EXPECT_EQ(settings_->GetMaMachine(), 0);
    // A new card is added at the end, so the last child is the ballista just bought.
    engine::SceneObject* card = &shop->ParentUnitesAchetees->transform().children().back()->object();
    shop->EventUnite(-1, ArmyShop::kBalisteAchetee, card);
    EXPECT_EQ(settings_->GetMaMachine(), -1);
    // The ballista was sold first, which leaves the machine slot empty for the catapult.
    shop->EventUnite(-1, ArmyShop::kOffreCatapulte, catapulte);
    EXPECT_EQ(settings_->GetMaMachine(), 1);

    // One is below the price of the first unit on offer, so the purchase must be refused with a
    // message.
    shop->Budget = 1;
    testing_support::LogLines log;
    shop->EventUnite(0, ArmyShop::kOffre, nullptr);
    EXPECT_EQ(log.Count("Trop chere !"), 1);

    shop->OnCancelButton();
    engine::UiTest::Frames(engine_, 2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");

    // Without settings the shop goes back at once.
    ASSERT_TRUE(engine_.scenes().LoadNow("Mode_Free_Boutique"));
    // The main menu reached by the cancel button has already thrown the settings away, so this
    // time the shop starts with none.
    engine::UiTest::Frames(engine_, 2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

}  // namespace
