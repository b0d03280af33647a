/*
 * Checks the deployment panel, from the pure choice of which units its carousel shows to a full
 * manual deployment in a battle. Make builds the panel by hand, adds the UI root, then builds the
 * battle and waits until the panel is on. From there the tests place units through FactionManager,
 * call the arrow handlers or click the completion button. The results are read from the slots, the
 * count label, the faction's units and a counter of intro events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/BattleFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "support/UiScene.h"
#include "ui/panels/UIUnitDeployment.h"
#include "ui/UI.h"

namespace {

using namespace norvane;
using battle_test::BattleSpec;
using battle_test::FactionSpec;
using engine::SceneObject;

// The offered unit comes first, then up to two that follow it, then those before it, wrapping at
// the ends. For 7 units with 3 offered this gives 3, 4, 5, then 1, 2. Shorter lists show each unit
// once: 4 units with 2 offered give 2, 3, 0, 1.
TEST(UIUnitDeploymentCarousel, TheVisibleListFollowsTheListSizeAndTheOffer) {
    engine::Engine engine;
    struct Case {
        int n, k;
        std::vector<int> shown;
    } cases[] = {{0, 0, {}},          {1, 0, {0}},          {2, 1, {1, 0}},         {3, 0, {0, 1, 2}},
                 {4, 2, {2, 3, 0, 1}}, {5, 0, {0, 1, 2, 3, 4}}, {7, 3, {3, 4, 5, 1, 2}}};
    for (const Case& c : cases) {
        std::vector<SceneObject*> objs;
        std::vector<engine::Ref<Unit>> list;
        for (int i = 0; i < c.n; ++i) {
            objs.push_back(engine::CreateObject("U" + std::to_string(i)));
            list.push_back(objs.back()->AddComponent<Unit>());
        }
        std::vector<int> got;
        // Results are turned back into list indices by comparing pointers, so a case can be
        // written as plain numbers.
        for (Unit* u : UIUnitDeployment::Visibles(list, c.k))
            for (int i = 0; i < c.n; ++i)
                if (list[static_cast<std::size_t>(i)].get() == u) got.push_back(i);
        EXPECT_EQ(got, c.shown) << c.n;
        // Each case removes its own units, so none remain in the engine for the next one.
        for (SceneObject* o : objs) engine::DestroyImmediate(o);
    }
}

class UIUnitDeploymentTest : public battle_test::BattleTest {
  protected:
    void Make(int units) {
        BattleSpec spec;
        spec.withAI = false;
        spec.manualDeployment = true;
        std::vector<std::string> own(static_cast<std::size_t>(units), "Units/Militiaman");
        spec.factions = {FactionSpec{true, own}, FactionSpec{false, {"Units/LancerOrc"}}};
        canvas_ = testing_support::MakeCanvas("DeployCanvas");
        SceneObject* panel = engine::CreateObject("Deploy", &canvas_->transform());
        testing_support::Place(panel, {0, 0}, {600, 200});
        // Inactive while being wired, so the panel first runs with its slots, button and label in
        // place.
        panel->SetActive(false);
        dep_ = panel->AddComponent<UIUnitDeployment>();
        for (int i = 0; i < UIUnitDeployment::kSlots; ++i) {
            SceneObject* slot = engine::CreateObject("Slot" + std::to_string(i), &panel->transform());
            engine::CreateObject("Text", &slot->transform())->AddComponent<engine::Text>();
            dep_->unitIconList.push_back({});
            dep_->unitIconList.back().rootObj = slot;
        }
        SceneObject* done = engine::CreateObject("Done", &panel->transform());
        testing_support::Place(done, {0, -60}, {120, 40});
        done->AddComponent<engine::Image>();
        // The listener captures the fixture and reads dep_ at the time of the click.
        done->AddComponent<engine::Button>()->onClick.AddListener([this] { dep_->OnCompleteButton(); });
        dep_->buttonAutoDoneObject.rootObj = done;
        count_ = engine::CreateObject("Count", &panel->transform())->AddComponent<engine::Text>();
        dep_->lbUndeployedCount = count_;
        // The HUD root opens and closes the panel on the deployment events.
        engine::CreateObject("HUD")->AddComponent<UI>();
        // The panel is activated and given a frame before the battle is built, so it is already
        // running when deployment starts.
        panel->SetActive(true);
        Frames(1);
        Build(spec);
        ASSERT_TRUE(RunUntil([] { return UIUnitDeployment::isOn; }));
        // Counting begins once the panel is on, so intros_ holds only the events raised after
        // that, each marking the end of deployment.
        FactionManager::onIntroBatailleFactionManagerE.Add(Probe(), [this] { ++intros_; });
    }
    // One digit for each slot in list order, 1 for a visible slot.
    std::string Slots() const {
        std::string s;
        for (const WidgetButton& b : dep_->unitIconList) s += b.rootObj->activeSelf() ? '1' : '0';
        return s;
    }

    engine::Canvas* canvas_ = nullptr;
    UIUnitDeployment* dep_ = nullptr;
    engine::Text* count_ = nullptr;
    int intros_ = 0;
};

TEST_F(UIUnitDeploymentTest, SlotsAndCountFollowTheUnitsLeftAndTheLastPlacementCompletesOnce) {
    Make(3);
    EXPECT_EQ(count_->text, "3");
    // The three units use slots 0, 1 and 4: the offered one, the next, and the previous one in the
    // last slot. With two units left, only slots 0 and 1 are used.
    EXPECT_EQ(Slots(), "11001");
    EXPECT_TRUE(dep_->buttonAutoDoneObject.rootObj->activeSelf());
    FactionManager::DeployUnitOnTile(At(0, 0));
    EXPECT_EQ(count_->text, "2");
    EXPECT_EQ(Slots(), "11000");
    FactionManager::DeployUnitOnTile(At(0, 1));
    FactionManager::DeployUnitOnTile(At(0, 2));
    // Placing the last unit ends the step by itself, without the completion button, and raises the
    // event just once.
    EXPECT_EQ(intros_, 1);
    EXPECT_FALSE(UIUnitDeployment::isOn);
    EXPECT_EQ(UnitsOf(0).size(), 3u);
}

TEST_F(UIUnitDeploymentTest, TheArrowsMoveTheOfferTheCrossedWay) {
    Make(4);
    // Next steps back through the list and Prev steps forward: from 0, Next wraps to 3, then Prev
    // twice gives 0 and 1.
    dep_->OnNextButton();
    EXPECT_EQ(FactionManager::GetDeployingUnitID(), 3);
    dep_->OnPrevButton();
    dep_->OnPrevButton();
    EXPECT_EQ(FactionManager::GetDeployingUnitID(), 1);
}

TEST_F(UIUnitDeploymentTest, TheCompletionButtonPlacesTheRestAndEndsTheStep) {
    Make(5);
    // One unit is placed by hand first, so the button must place the remaining four without moving
    // past a total of five.
    FactionManager::DeployUnitOnTile(At(1, 1));
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "DeployCanvas/Deploy/Done"));
    EXPECT_EQ(intros_, 1);
    EXPECT_EQ(UnitsOf(0).size(), 5u);
    EXPECT_FALSE(UIUnitDeployment::isOn);
}

}  // namespace
