// The daily challenge shop on its scene: purchases and sales on the shop frame, the record's budgets and
// offer, the computer's seeded army and the hand-over of both armies.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/ai/AIManager.h"
#include "battle/flow/Data.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Dailyrun_GestionBoutique.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "ui/panels/UIunitButton.h"
#include "ui/panels/UIunitEnnemieButton.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace {

using namespace norvane;
using Record = std::map<std::string, int>;
// Marks an entry that a test case removes from the record instead of setting; it lies outside the
// values the cases use.
constexpr int kAbsent = -99999;

// Humans of the lower tier: Militiaman 4, Bowman 5, Priestess 4, Scout 4, Engineer 3; the bonus Cendor 4
// (unique) last when earned; leader 1 the High Priestess.
Record Humains(int budget) {
    // With difficulte 25 the computer gets a quarter more than the budget: 20 gives 20 x 1.25 =
    // 25.
    return {{"budget", budget}, {"race_joueur", 1}, {"puissance_unites", 1}, {"race_ennemi", 2},
            {"puissance_ennemi", 1}, {"id", 4242}, {"difficulte", 25}, {"type_bataille", 3},
            {"Dailyrun_bonusUnite", 1}, {"Dailyrun_grade_machine", 0}};
}

// Opens the shop from a stored record and watches it from outside: sounds through audio_,
// refreshes through raised_, and the armies through their cards. Members are destroyed in reverse
// order, so check_, declared first, goes last, after the probes and the engine.
class DailyShopTest : public ::testing::Test {
  protected:
    DailyShopTest() {
        RegisterGameComponents();
        engine::AudioClip::ClearCache();
        engine::AudioBackend::SetCurrent(&audio_);
        Data::ClearLoadData();
    }
    ~DailyShopTest() override {
        engine::AudioBackend::SetCurrent(nullptr);
        engine::AudioClip::ClearCache();
        Data::ClearLoadData();
    }

    // Replaces the stored preferences by the record, then loads the scene, whose shop component
    // sits on the main camera. Returns null when the scene does not load. The probe is added after
    // the load and before the first step, so it also hears the refresh of the shop's start.
    Dailyrun_GestionBoutique* Open(const Record& record) {
        SolidPlayerPrefs::DeleteAll();
        for (const auto& [k, v] : record) SolidPlayerPrefs::SetInt(k, v);
        if (!engine_.scenes().LoadNow("Dailyrun_Boutique")) return nullptr;
        auto* shop = engine::Camera::main()->GetComponent<Dailyrun_GestionBoutique>();
        // The machine offer's cards come to life with their panel.
        shop->BoutonUnites->transform().parent()->object().SetActive(true);
        Dailyrun_GestionBoutique::onResetPrixE.Add(probes_.Get(), [this](int budget) { raised_.push_back(budget); });
        return shop;
    }
    void Wait(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.05 s is 3 frames, 0.08 s is 5 and 0.12 s is 7.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine_.Step(1.0 / 60.0);
    }
    // The kinds of the army's cards in child order, as digits.
    static std::string Army(const ArmyShop& shop) {
        // From the cases below, 2 is a bought unit, 3 a mandatory one and 6 a bought ballista, so
        // "62" is a ballista followed by a unit. Cards waiting for destruction are left out, since
        // they stay among the children until then.
        std::string out;
        for (engine::Transform* c : shop.ParentUnitesAchetees->transform().children())
            if (auto* b = c->object().GetComponent<UIunitButton>(); b && !c->object().destroyPending())
                out += std::to_string(b->MonType);
        return out;
    }
    static engine::SceneObject* ArmyCard(const ArmyShop& shop, int k) {
        int n = 0;
        // The counter advances only for cards that are not being destroyed, so k matches what a
        // player would see. Gives null when k is past the last card.
        for (engine::Transform* c : shop.ParentUnitesAchetees->transform().children())
            if (!c->object().destroyPending() && n++ == k) return &c->object();
        return nullptr;
    }
    static std::string Names(const Data::Records* army) {
        std::string out;
        // Separates a record that was not handed over, "none", from an empty army, "".
        if (!army) return "none";
        for (const DataUnit& d : *army) out += (out.empty() ? "" : ",") + d.unit.path.substr(6);
        return out;
    }
    std::size_t Plays(std::string_view clip) const { return audio_.PlaysOf(clip).size(); }

    testing_support::SubscriptionCheck check_;
    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
    testing_support::EventProbes probes_;
    std::vector<int> raised_;
};

TEST_F(DailyShopTest, EventsOnTheFrameChangeBudgetArmyAndPlayButton) {
    // One row is a fresh shop, a script of presses and the state expected at the end. "machine and
    // a unit" starts at 20, pays 9 for the ballista and 4 for Militiaman, and ends at 7.
    struct Case {
        const char* name;
        int budget;
        int obligatoire;
        const char* steps;  // B<i> buy offer i, S<k> sell army card k, M4/M5 buy a machine, V<k> sell the
                            // machine card k, T<k> tap the mandatory card k
        int expectBudget;
        const char* army;
        // A machine alone leaves Play disabled; the mandatory card enables it with nothing bought.
        bool go;
        // Refusals differ here: a unit that is too dear or a second machine still causes a
        // refresh, a second copy of a unique unit does not. So M4M5 gives two and B5B5 gives one.
        int refreshes;  // after the start's own
        // Units sound the coin when bought and when sold, a machine just when bought: B0S0 gives
        // 2, M4V0 gives 1.
        int coins;
        // Only the machine's refusal logs the line; the unit in "too dear" is refused without it.
        bool tooDear;
    } cases[] = {
        {"buy", 20, 0, "B0", 16, "2", true, 1, 1, false},
        {"too dear", 3, 0, "B1", 3, "", false, 1, 0, false},
        {"unique twice", 20, 0, "B5B5", 16, "2", true, 1, 1, false},
        {"unique bought back after its sale", 20, 0, "B5S0B5", 16, "2", true, 3, 3, false},
        {"sell", 20, 0, "B0S0", 20, "", false, 2, 2, false},
        {"exact budget", 4, 0, "B0", 0, "2", true, 1, 1, false},
        {"machine alone", 20, 0, "M4", 11, "6", false, 1, 1, false},
        {"machine and a unit", 20, 0, "M4B0", 7, "62", true, 2, 2, false},
        {"second machine", 30, 0, "M4M5", 21, "6", false, 2, 1, false},
        {"machine sold", 20, 0, "M4V0", 20, "", false, 2, 1, false},
        {"catapult too dear", 10, 0, "M5", 10, "", false, 1, 0, true},
        {"mandatory card", 20, 1, "T0", 20, "3", true, 1, 0, false},
    };
    for (const Case& c : cases) {
        Record r = Humains(c.budget);
        r["unite_obligatoire_joueur"] = c.obligatoire;
        Dailyrun_GestionBoutique* shop = Open(r);
        ASSERT_TRUE(shop) << c.name;
        engine::LogCapture log;
        // Lets the refresh of the shop's start go by, so that after the two clears the counts
        // belong to the scripted steps alone.
        Wait(0.3);
        raised_.clear();
        audio_.Clear();
        engine::SceneObject* baliste = engine::SceneObject::Find("Canvas/Machines/OffreBaliste");
        engine::SceneObject* catapulte = engine::SceneObject::Find("Canvas/Machines/OffreCatapulte");
        // Each step is a letter and one digit, so the pointer moves by two and indices stop at 9.
        for (const char* s = c.steps; *s; s += 2) {
            const int n = s[1] - '0';
            switch (s[0]) {
                case 'B': shop->EventUnite(n, ArmyShop::kOffre, nullptr); break;
                // The card's Ref carries the offer index it was bought from, which the sale hands
                // back; this is what lets a unique unit be bought again after B5S0.
                case 'S': shop->EventUnite(ArmyCard(*shop, n)->GetComponent<UIunitButton>()->Ref, ArmyShop::kAchetee,
                                           ArmyCard(*shop, n)); break;
                case 'M': shop->EventUnite(n, n, n == 4 ? baliste : catapulte); break;
                // The kind is read from the card because it changes with the purchase: a ballista
                // is offered as 4 and owned as 6.
                case 'V': shop->EventUnite(-1, ArmyCard(*shop, n)->GetComponent<UIunitButton>()->MonType,
                                           ArmyCard(*shop, n)); break;
                case 'T': shop->EventUnite(n, ArmyShop::kObligatoire, ArmyCard(*shop, n)); break;
            }
            // Three frames are shorter than the refresh delay, so the refreshes of neighbouring
            // steps overlap.
            Wait(0.05);
        }
        // Long enough for the last step's delayed refresh to arrive before anything is counted.
        Wait(0.3);
        EXPECT_EQ(shop->Budget, c.expectBudget) << c.name;
        EXPECT_EQ(shop->TextBudget->text, std::to_string(c.expectBudget)) << c.name;
        EXPECT_EQ(Army(*shop), c.army) << c.name;
        EXPECT_EQ(shop->BoutonGo->interactable(), c.go) << c.name;
        EXPECT_EQ(static_cast<int>(raised_.size()), c.refreshes) << c.name;
        EXPECT_EQ(static_cast<int>(Plays("Shop_Or")), c.coins) << c.name;
        EXPECT_EQ(log.Contains("Trop chere !"), c.tooDear) << c.name;
    }
}

TEST_F(DailyShopTest, EachEventRefreshesOnceAFifthOfASecondLaterWithTheBudgetOfThatMoment) {
    Dailyrun_GestionBoutique* shop = Open(Humains(20));
    ASSERT_TRUE(shop);
    Wait(0.3);
    raised_.clear();
    audio_.Clear();
    shop->EventUnite(0, ArmyShop::kOffre, nullptr);
    Wait(0.05);
    shop->EventUnite(1, ArmyShop::kOffre, nullptr);
    Wait(0.05);
    // Two purchases have been made, but six frames are too few for the first refresh.
    EXPECT_TRUE(raised_.empty());
    // The first unit's card goes before its victory sound plays: the sound plays all the same.
    shop->EventUnite(ArmyCard(*shop, 0)->GetComponent<UIunitButton>()->Ref, ArmyShop::kAchetee, ArmyCard(*shop, 0));
    Wait(0.08);
    // The budget went 20 - 4 = 16, 16 - 5 = 11, then 11 + 4 = 15 with the sale. The first
    // purchase's refresh reports 15 and not 16, because the budget is read when the refresh fires.
    EXPECT_EQ(raised_, std::vector<int>({15}));
    Wait(0.12);
    // Three events give three refreshes: later ones neither cancel nor merge with those already
    // waiting.
    EXPECT_EQ(raised_, std::vector<int>({15, 15, 15}));
    Wait(0.2);
    // The two purchases sound the victory, and the sale adds only a coin.
    EXPECT_EQ(Plays("Victory"), 2u);
    EXPECT_EQ(Plays("Shop_Or"), 3u);
}

TEST_F(DailyShopTest, AMachinePricedAboveTheDefaultIsRefundedWhatItCost) {
    Dailyrun_GestionBoutique* shop = Open(Humains(30));
    ASSERT_TRUE(shop);
    engine::SceneObject* baliste = engine::SceneObject::Find("Canvas/Machines/OffreBaliste");
    // The price is changed on the offer's own card, to 12 instead of the 9 paid in the cases
    // above.
    baliste->GetComponent<UIunitButton>()->MonPrixBaliste = 12;
    Wait(0.3);
    shop->EventUnite(4, 4, baliste);
    EXPECT_EQ(shop->Budget, 18);
    // The stored grade tells which machine is owned: 0 none, 1 ballista, 2 catapult. The default
    // of -5 would reveal a missing key.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_machine", -5), 1);
    Wait(0.2);
    shop->EventUnite(-1, 6, ArmyCard(*shop, 0));
    // 18 + 12 = 30; a refund at the usual 9 would stop at 27.
    EXPECT_EQ(shop->Budget, 30);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_machine", -5), 0);
    Wait(0.2);
    // Possible only because the sale freed the single machine place.
    shop->EventUnite(5, 5, engine::SceneObject::Find("Canvas/Machines/OffreCatapulte"));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_machine", -5), 2);
}

TEST_F(DailyShopTest, PlayHandsOverMandatoryThenBoughtUnitsInCardOrderAndTheComputersArmy) {
    Record r = Humains(20);
    r["unite_obligatoire_joueur"] = 1;
    r["unite_obligatoire_ennemi"] = 2;
    r["puissance_ennemi"] = 2;
    Dailyrun_GestionBoutique* shop = Open(r);
    ASSERT_TRUE(shop);
    Wait(0.3);
    // Bowman is bought before Militiaman, against the order of the offer, so the hand-over can be
    // seen to follow the cards.
    shop->EventUnite(1, ArmyShop::kOffre, nullptr);
    shop->EventUnite(0, ArmyShop::kOffre, nullptr);
    Wait(0.2);
    // Card 0 is the mandatory High Priestess, so card 1 is Bowman. Selling him and then buying
    // Priestess leaves HighPriestess, Militiaman, Priestess.
    shop->EventUnite(1, ArmyShop::kAchetee, ArmyCard(*shop, 1));
    Wait(0.2);
    shop->EventUnite(2, ArmyShop::kOffre, nullptr);
    Wait(0.2);
    shop->OnPlayButton();
    EXPECT_EQ(Names(Data::GetLoadData(0).get()), "HighPriestess,Militiaman,Priestess");
    // The computer's leader (orcs of the upper tier, leader 2) comes first.
    const auto enemy = Data::GetLoadData(1);
    ASSERT_TRUE(enemy && !enemy->empty());
    EXPECT_EQ(enemy->front().unit.path, "Units/Troll");
    // The leader is not part of AI_UnitList, hence the one extra.
    EXPECT_EQ(enemy->size(), shop->AI_UnitList.size() + 1);
    ASSERT_TRUE(engine_.scenes().pending());
    // The suffix is type_bataille from the record, here 3.
    EXPECT_EQ(*engine_.scenes().pending(), "BatailleDailyrun_3");
    // The leader's enemy card follows the bought units' cards.
    const auto& cards = shop->ConteneurArmeeEnnemie->transform().children();
    ASSERT_EQ(cards.size(), shop->AI_UnitList.size() + 1);
    EXPECT_EQ(cards.back()->object().GetComponent<UIunitEnnemieButton>()->MonUnite.path, "Units/Troll");
}

TEST_F(DailyShopTest, AComputerThatBoughtNothingStillGetsAnArmyRecord) {
    Record r = Humains(10);
    // No army belongs to this race number, so the computer has nothing to buy.
    r["race_ennemi"] = 9;
    Dailyrun_GestionBoutique* shop = Open(r);
    ASSERT_TRUE(shop);
    Wait(0.3);
    shop->EventUnite(0, ArmyShop::kOffre, nullptr);
    Wait(0.2);
    shop->OnPlayButton();
    // The record must exist even when empty; a null one would mean that no second army was handed
    // over.
    ASSERT_TRUE(Data::GetLoadData(1));
    EXPECT_TRUE(Data::GetLoadData(1)->empty());
    EXPECT_EQ(Names(Data::GetLoadData(0).get()), "Militiaman");
}

TEST_F(DailyShopTest, TheRecordSetsBudgetsOfferLeadersAndMachineControls) {
    // A row lists its changes to Humains(20) and what the shop must show after one frame.
    struct Case {
        const char* name;
        Record changes;
        int budget;
        // What the computer had before it spent anything: 20 x (1 + difficulte / 100), so -50
        // gives 10 and 33 gives 26.6. The gold bonus is the player's alone: in the first row the
        // player has 20 + 5 = 25, while the computer's 25 still comes from 20 x 1.25.
        float budgetAI;
        std::vector<std::string> offer;  // first and last entries
        std::size_t offerSize;
        const char* leader;  // "" for none
        // False only for a machine grade of -1, which hides the machine button.
        bool machines;
    } cases[] = {
        {"humans, gold and bonus", {{"Dailyrun_grade_bonusOr", 5}, {"unite_obligatoire_joueur", 1}}, 25, 25.0f,
         {"Units/Militiaman", "Units/Cendor"}, 6, "Units/HighPriestess", true},
        {"no difficulty", {{"difficulte", kAbsent}, {"Dailyrun_bonusUnite", 0}}, 20, 20.0f,
         {"Units/Militiaman", "Units/Engineer"}, 5, "", true},
        {"halved", {{"difficulte", -50}, {"Dailyrun_bonusUnite", 0}}, 20, 10.0f, {"Units/Militiaman", "Units/Engineer"},
         5, "", true},
        {"a third more", {{"difficulte", 33}, {"Dailyrun_bonusUnite", 0}}, 20, 26.6f,
         {"Units/Militiaman", "Units/Engineer"}, 5, "", true},
        {"orcs upper tier, second leader",
         {{"race_joueur", 2}, {"puissance_unites", 2}, {"unite_obligatoire_joueur", 2}, {"Dailyrun_grade_machine", -1}},
         20, 25.0f, {"Units/LancerOrc", "Units/Cendor"}, 8, "Units/Troll", false},
        {"undead get no leader", {{"race_joueur", 3}, {"puissance_unites", 2}, {"unite_obligatoire_joueur", 1}}, 20,
         25.0f, {"Units/GiantSkeleton", "Units/Cendor"}, 5, "", true},
        {"leader past the list", {{"unite_obligatoire_joueur", 7}}, 20, 25.0f, {"Units/Militiaman", "Units/Cendor"}, 6,
         "", true},
        {"unknown race", {{"race_joueur", 8}, {"Dailyrun_bonusUnite", 0}}, 20, 25.0f, {}, 0, "", true},
    };
    for (const Case& c : cases) {
        Record r = Humains(20);
        // An erased key is really absent from the preferences, which is not the same as storing 0.
        for (const auto& [k, v] : c.changes)
            if (v == kAbsent)
                r.erase(k);
            else
                r[k] = v;
        engine::LogCapture log;
        Dailyrun_GestionBoutique* shop = Open(r);
        ASSERT_TRUE(shop) << c.name;
        engine_.Step(1.0 / 60.0);
        EXPECT_EQ(shop->Budget, c.budget) << c.name;
        // The computer has already been shopping, so its starting budget is rebuilt as what is
        // left plus the value of each unit bought. The tolerance absorbs the rounding of amounts
        // such as 26.6.
        EXPECT_NEAR(shop->BudgetAI + [&] {
                float spent = 0;
                for (const auto& u : shop->AI_UnitList) spent += static_cast<float>(UnitPrototype::Of(u)->value);
                return spent;
            }(), c.budgetAI, 0.001f) << c.name;
        ASSERT_EQ(shop->JOUEUR_UnitList.size(), c.offerSize) << c.name;
        EXPECT_EQ(shop->ParentUnitesAchetables->transform().children().size(), c.offerSize) << c.name;
        if (!c.offer.empty()) {
            EXPECT_EQ(shop->JOUEUR_UnitList.front().path, c.offer[0]) << c.name;
            EXPECT_EQ(shop->JOUEUR_UnitList.back().path, c.offer[1]) << c.name;
        }
        EXPECT_EQ(shop->JOUEUR_Obligatoires_UnitList.empty() ? "" : shop->JOUEUR_Obligatoires_UnitList[0].path,
                  std::string(c.leader))
            << c.name;
        EXPECT_EQ(shop->BoutonMachines->activeSelf(), c.machines) << c.name;
        // Reading r with [] adds a missing key as 0, so rows without a mandatory unit expect
        // "unite_obligatoire_joueur 0".
        EXPECT_TRUE(log.Contains("unite_obligatoire_joueur " + std::to_string(r["unite_obligatoire_joueur"])))
            << c.name;
    }
}

TEST_F(DailyShopTest, TheSameRecordGivesTheSameArmyAndLaterDrawsLeaveTheSeed) {
    std::vector<std::string> armies;
    std::vector<int> after;
    for (int run = 0; run < 2; ++run) {
        // The second shop opens at another tick.
        Wait(0.5 * run);
        Dailyrun_GestionBoutique* shop = Open(Humains(40));
        ASSERT_TRUE(shop);
        engine_.Step(1.0 / 60.0);
        std::string army;
        for (const auto& u : shop->AI_UnitList) army += u.path + ",";
        armies.push_back(army);
        // The range is wide so that a chance match with the seeded draws checked below stays very
        // unlikely.
        after.push_back(engine::Random::Range(0, 1 << 30));
    }
    EXPECT_EQ(armies[0], armies[1]);
    EXPECT_FALSE(armies[0].empty());
    // No draw of the seed's own sequence comes after the start.
    engine::Random::InitState(4242);
    for (int i = 0; i < 500; ++i) {
        const int seeded = engine::Random::Range(0, 1 << 30);
        EXPECT_NE(seeded, after[0]) << i;
        EXPECT_NE(seeded, after[1]) << i;
    }
}

TEST_F(DailyShopTest, AHugeBudgetStopsAtSixtyUnitsWithOneWarning) {
    Record r = Humains(100000);
    // Capturing starts before the shop opens, so the single warning is counted over the load as
    // well.
    engine::LogCapture log;
    Dailyrun_GestionBoutique* shop = Open(r);
    ASSERT_TRUE(shop);
    engine_.Step(1.0 / 60.0);
    // The budget of 100000 could pay for far more units, so the cap is what ends the buying.
    EXPECT_EQ(shop->AI_UnitList.size(), static_cast<std::size_t>(ArmyShop::kArmeeMax));
    EXPECT_EQ(shop->ConteneurArmeeEnnemie->transform().children().size(), shop->AI_UnitList.size());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(DailyShopTest, ABattlefieldOutsideOneToSixLoadsNothingAndTheShopStaysOpen) {
    // The two values just outside the accepted range.
    for (int type : {0, 7}) {
        Record r = Humains(20);
        r["type_bataille"] = type;
        Dailyrun_GestionBoutique* shop = Open(r);
        ASSERT_TRUE(shop);
        Wait(0.3);
        shop->EventUnite(0, ArmyShop::kOffre, nullptr);
        Wait(0.2);
        // Started after the purchase, so the one error counted belongs to Play.
        engine::LogCapture log;
        shop->OnPlayButton();
        EXPECT_FALSE(engine_.scenes().pending()) << type;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << type;
        // Cancel is tried in the last round only, since the scene it requests would otherwise
        // still be pending in the next one.
        if (type == 7) {
            shop->OnCancelButton();
            ASSERT_TRUE(engine_.scenes().pending());
            EXPECT_EQ(*engine_.scenes().pending(), "Dailyrun_Parametres");
        }
    }
}

}  // namespace

namespace {

TEST_F(DailyShopTest, PlayedByTheComputerTheShopBuysBothArmiesAndPressesPlay) {
    // The flag is static and would make later tests play themselves. The destructor resets it even
    // when a failed ASSERT leaves the test early.
    struct PlaysEverySide {
        PlaysEverySide() { AIManager::playsEverySide = true; }
        ~PlaysEverySide() { AIManager::playsEverySide = false; }
    } computer;
    engine::LogCapture log;
    Dailyrun_GestionBoutique* shop = Open(Humains(30));
    ASSERT_TRUE(shop);
    // The battle is asked for and replaces the shop, so the shop is read while it lives.
    engine::Ref<Dailyrun_GestionBoutique> live = shop;
    // Both starting values fail the checks at the end, so a shop that was never read alive cannot
    // pass.
    int budget = -1;
    bool machine = true;
    // Waits up to 900 frames, 15 seconds of game time, and stops as soon as the log names the
    // battle scene.
    for (int frame = 0; frame < 900 && !log.ContainsPart("'BatailleDailyrun_3'"); ++frame) {
        // Once the scene is replaced the reference tests false, and the last values read from the
        // living shop are kept.
        if (live) budget = live->Budget, machine = live->MachineDeGuerre;
        engine_.Step(1.0 / 60.0);
    }
    ASSERT_TRUE(log.ContainsPart("Scene 'BatailleDailyrun_3'"));
    const auto army = Data::GetLoadData(0);
    ASSERT_TRUE(army);
    EXPECT_FALSE(army->empty());
    // Ten failed tries in a row end the buying: what is left cannot pay the cheapest unit, or only uniques.
    EXPECT_GE(budget, 0);
    EXPECT_LT(budget, 3 + 1);
    // The computer buys units only and leaves the machines alone.
    EXPECT_FALSE(machine);
    std::string line0, line1;
    for (const auto& l : log.Lines()) {
        // rfind from position 0 matches only at the start of the line, so it works as a prefix
        // test.
        if (l.text.rfind("Army 0: ", 0) == 0) line0 = l.text;
        if (l.text.rfind("Army 1: ", 0) == 0) line1 = l.text;
    }
    // The names are separated by commas, so commas plus one is the number of units: "A,B,C" has
    // two commas and three units. An empty list would also count as one, which is why the army is
    // first checked not to be empty.
    EXPECT_EQ(std::count(line0.begin(), line0.end(), ',') + 1, static_cast<long>(army->size()));
    EXPECT_EQ(std::count(line1.begin(), line1.end(), ',') + 1, static_cast<long>(Data::GetLoadData(1)->size()));
}

}  // namespace
