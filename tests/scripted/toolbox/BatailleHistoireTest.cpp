// The story-battle form on a small hex battle with placed armies: units standing on their tiles, the
// victory that nothing turns into a defeat, and sequences that take a hold of their own and give it back
// once, whatever other hold is in progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "platform/Log.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/battles/Campagne1_Bataille_12_script.h"
#include "units/Unit.h"

namespace kit_test {
namespace {

// The error lines logged from the scene's loading on.
struct ErrorLines {
    ErrorLines()
        : sink(engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
              if (level == engine::LogLevel::Error) lines.emplace_back(line);
          })) {}
    ~ErrorLines() { engine::Log::RemoveSink(sink); }
    int Count(const std::string& a, const std::string& b) const {
        int n = 0;
        for (const std::string& l : lines) n += l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
    int sink;
};

// A sequence of 0.5 s that ends in the dialogue up to line 2.
engine::Routine VersLaLigne2(SupportBatailles* sb, GateHold hold) {
    co_await engine::WaitSeconds{0.5f};
    sb->LancementStoryTelling(1, 2, std::move(hold));
}

class BatailleHistoireTest : protected ErrorLines, public KitBattleTest {
  protected:
    BatailleHistoireTest() : KitBattleTest("StoryBattle") {
        GameControl::onGameOverE.Add(Probe(), [this](int w) { winners_.push_back(w); });
        script_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<Campagne1_Bataille_12_script>();
    }
    // Through the opening (arrival and lines 0 and 1, which close by the panel's handler) to the player's
    // first turn with the gate open.
    void Opening() {
        for (int line = 0; line <= 1; ++line) {
            ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 10)) << line;
            sb_->FinPhraseStoryTelling();
        }
        ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }, 10));
    }
    bool Until(const std::function<bool()>& done, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 100) && !done(); ++i) Step(1, 0.01);
        return done();
    }
    // Closes the dialogue lines as they show, until `last` has been closed.
    void ReadUntil(int last) {
        while (sb_->pointeurStoryTelling <= last) {
            ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 10));
            sb_->FinPhraseStoryTelling();
        }
    }
    static void Kill(Unit* u) { u->ApplyDamage(u->HP + u->Armure + 100, false); }
    // Hidden ones too (the arrival hides the heroes).
    static Unit* Placed(const std::string& path) {
        const std::size_t slash = path.find('/');
        engine::SceneObject* root = engine::SceneObject::Find(path.substr(0, slash));
        engine::Transform* t = root ? root->transform().Find(path.substr(slash + 1)) : nullptr;
        return t ? t->object().GetComponent<Unit>() : nullptr;
    }

    Campagne1_Bataille_12_script* script_ = nullptr;
    std::vector<int> winners_;
};

TEST_F(BatailleHistoireTest, PlacedUnitsStandOnTheTileUnderThemAsASpawnLeavesThem) {
    for (const char* name : {"Armee/Cendor", "Armee/Pretresse", "Armee/Milicien", "Horde/Orc1", "Horde/Orc2"}) {
        Unit* u = Placed(name);
        ASSERT_NE(u, nullptr) << name;
        ASSERT_NE(u->tile, nullptr) << name;
        EXPECT_EQ(u->tile->unit.get(), u) << name;
        EXPECT_FLOAT_EQ((u->transform().position() - u->tile->GetPos()).magnitude(), 0.0f) << name;
    }
    EXPECT_EQ(Placed("Armee/Cendor")->tile.get(), T(1, 2));
    EXPECT_EQ(UnitsOf(1).size(), 2u);
    EXPECT_EQ(Placed("Horde/Orc1")->factionID, 1);
    EXPECT_FALSE(Placed("Armee/Perdu")->object()->activeSelf());
    EXPECT_EQ(Placed("Armee/Double")->tile, nullptr);
    EXPECT_EQ(UnitsOf(0).size(), 3u);
    EXPECT_EQ(Count("'Perdu'", "over no tile"), 1);
    EXPECT_EQ(Count("'Double'", "taken tile Tile_1x3"), 1);
    // The heroes the script finds at the opening are the placed ones.
    Opening();
    EXPECT_EQ(script_->Cendor.get(), Placed("Armee/Cendor"));
    EXPECT_EQ(script_->Pretresse.get(), Placed("Armee/Pretresse"));
}

TEST_F(BatailleHistoireTest, AVictoryBegunInTheMiddleOfAnActionHoldsTheGateAndNoDeathUndoesIt) {
    Opening();
    // The last enemy falls while an action of the player holds the gate.
    GateHold action = GateHold::Take();
    for (Unit* u : UnitsOf(1)) Kill(u);
    Step(1, 0.01);
    EXPECT_TRUE(script_->Victoire());
    action.Complete(0);
    EXPECT_FALSE(TurnControl::ClearToProceed()) << "the victory sequence holds the gate of its own";
    // A hero killed during the victory dialogue loses nothing.
    Kill(script_->Cendor.get());
    ReadUntil(3);
    EXPECT_FALSE(TurnControl::ClearToProceed()) << "the departure holds the gate to the end";
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    Seconds(5);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_FALSE(TurnControl::ClearToProceed());
}

TEST_F(BatailleHistoireTest, ADefeatUnderWayStandsAgainstALaterVictory) {
    Opening();
    Kill(script_->Pretresse.get());
    for (Unit* u : UnitsOf(1)) Kill(u);
    EXPECT_FALSE(script_->Victoire());
    Seconds(3.5);
    EXPECT_EQ(winners_, std::vector<int>{1});
}

TEST_F(BatailleHistoireTest, ASequenceEndingInADialogueGivesItsHoldBackOnceWhateverElseIsHeld) {
    Opening();
    struct Case {
        const char* name;
        bool otherHold;
    };
    // The first reads line 2; the second finds it read and ends at once.
    for (const Case c : {Case{"alone", false}, Case{"during another action", true}}) {
        GateHold other;
        if (c.otherHold) other = GateHold::Take();
        const int before = TurnControl::actionInProgress;
        script_->SequenceAvecMaintien([this](GateHold hold) { return VersLaLigne2(sb_, std::move(hold)); });
        EXPECT_TRUE(CameraControl::CameraOccupe) << c.name;
        EXPECT_EQ(TurnControl::actionInProgress, before + 1) << c.name;
        ReadUntil(2);
        Seconds(1);
        EXPECT_EQ(TurnControl::actionInProgress, before) << c.name;
        other.Complete(0);
        EXPECT_TRUE(TurnControl::ClearToProceed()) << c.name;
    }
}

}  // namespace
}  // namespace kit_test
