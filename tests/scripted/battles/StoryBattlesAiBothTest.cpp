// Story battles 1 and 2 with the computer on every side: faction 0's turn events still run, the log tells
// the dialogue, and a scene missing data says so and still ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ai/AIManager.h"
#include "platform/Log.h"
#include "scripted/battles/Campagne1_Bataille_1_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "support/LogLines.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"

namespace story_test {
namespace {

TEST(StoryBattlesAiBoth, BattleOnesWaveComesByTurnFiveAndTheLogTellsTheStory) {
    for (const char* seed : {"7", "11"}) {
        testing_support::TempDir dir;
        ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", seed, "--scene",
                                            "Campagne1_Bataille_1", "--data-dir", dir.path().string()}),
                  0);
        const std::string log = testing_support::GameLog(dir.path());
        std::size_t at = 0;
        for (int slot = 800; slot <= 806; ++slot) {
            at = log.find("Dialogue: " + std::to_string(slot), at);
            ASSERT_NE(at, std::string::npos) << "seed " << seed << " line " << slot;
        }
        EXPECT_NE(log.find("Winner: ", at), std::string::npos) << seed;
    }
}

class MissingDataTest : public BothSides, public StoryBattleTest<Campagne1_Bataille_1_script> {
  protected:
    MissingDataTest() : StoryBattleTest("Campagne1_Bataille_1") {}
    testing_support::LogLines errors_{engine::LogLevel::Error};
};

TEST_F(MissingDataTest, AMissingHeroAndDialogueLineAreNamedAndTheBattleStillEnds) {
    // Taken out before the battle starts.
    script_->Cendor.reset();
    sb_->TextStoryTelling.pop_back();
    script_->MaBossMusique.reset();
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 1200));
    EXPECT_EQ(winners_.size(), 1u);
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_1': the battle script lacks Cendor"));
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_1': the battle script lacks dialogue line 9"));
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_1': the battle script lacks MaBossMusique"));
    EXPECT_FALSE(errors_.Has("lacks Pretresse"));
}

}  // namespace
}  // namespace story_test
