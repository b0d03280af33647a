// The challenge battle takes the picked army from the records, and its own default army only when opened
// without one.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameComponents.h"
#include "battle/flow/Data.h"
#include "battle/flow/Faction.h"
#include "battle/flow/FactionManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/ScopedUserData.h"

namespace {

using namespace norvane;

class ChallengeBattleTest : public ::testing::Test {
  protected:
    ChallengeBattleTest() {
        RegisterGameComponents();
        // Load data is held statically and outlives a test, so it is cleared here and again in the
        // destructor.
        Data::ClearLoadData();
    }
    ~ChallengeBattleTest() override { Data::ClearLoadData(); }

    testing_support::ScopedUserData user_;
    engine::Engine engine_;
};

TEST_F(ChallengeBattleTest, TheStoredArmyPlaysAndTheDefaultOnlyWithoutOne) {
    for (bool stored : {true, false}) {
        // Both passes share one engine and the same static data: without this the army stored in
        // the first pass would still be there in the second, and the default one would not be
        // used.
        Data::ClearLoadData();
        if (stored) {
            auto army = std::make_shared<Data::Records>(2);
            (*army)[0].unit = {"Units/Militiaman"};
            (*army)[1].unit = {"Units/Bowman"};
            Data::SetLoadData(0, army);
        }
        engine::LogCapture log;
        ASSERT_TRUE(engine_.scenes().LoadNow("Defis01_1"));
        for (int i = 0; i < 5; ++i) engine_.Step(1.0 / 60.0);
        EXPECT_EQ(log.ContainsPart("plays its default army"), !stored) << stored;
        const Faction* player = FactionManager::GetFaction(0);
        ASSERT_TRUE(player);
        // A unit may sit in either list by now, so the sizes are added: 2 for the stored pair, 6
        // for the default army.
        EXPECT_EQ(player->allUnitList.size() + player->startingUnitList.size(), stored ? 2u : 6u) << stored;
    }
}

}  // namespace
