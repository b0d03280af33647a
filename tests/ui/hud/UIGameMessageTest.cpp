// The battle messages run in real time: they slide, shrink and go while the game is paused.
#include <gtest/gtest.h>

#include "battle/flow/BattleFixture.h"
#include "platform/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIGameMessage.h"

namespace battle_test {
namespace {

using engine::Vector2;

// Builds a message root with one inactive template and stops scaled time, so that movement and
// expiry can come from real time alone. The time scale is global, hence the destructor puts it
// back to 1 for the tests that follow.
class UIGameMessageTest : public BattleTest {
  protected:
    UIGameMessageTest() {
        engine::SceneObject* root = engine::CreateObject("GameMessage");
        engine::SceneObject* tpl = engine::CreateObject("TxtGameMessage", &root->transform());
        tpl->AddComponent<engine::RectTransform>()->anchoredPosition = Vector2(0, 170);
        tpl->AddComponent<engine::Text>();
        ui_ = root->AddComponent<UIGameMessage>();
        ui_->txtGameMessage = tpl;
        // Gives the component a frame to start, which also hides the template, before time is
        // stopped.
        Frames(1);
        engine::Time::SetTimeScale(0.0f);
    }
    ~UIGameMessageTest() override { engine::Time::SetTimeScale(1.0f); }

    static float Y(const engine::Ref<engine::SceneObject>& m) {
        return m->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    }

    UIGameMessage* ui_ = nullptr;
};

TEST_F(UIGameMessageTest, ThreeMessagesOfOneFrameStackTwentyUnitsApartWhilePaused) {
    ASSERT_FALSE(ui_->txtGameMessage->activeSelf());
    for (const char* m : {"one", "two", "three"}) GameControl::onGameMessageE.Raise(m);
    ASSERT_EQ(ui_->msgList.size(), 3u);
    Frames(10);
    // A message starts at the template's height of 170 and is pushed up 20 for each one posted
    // after it. The first has two successors, so it ends at 170 + 2 * 20 = 210.
    EXPECT_FLOAT_EQ(Y(ui_->msgList[0]), 210.0f);
    EXPECT_FLOAT_EQ(Y(ui_->msgList[1]), 190.0f);
    EXPECT_FLOAT_EQ(Y(ui_->msgList[2]), 170.0f);
    const char* texts[] = {"one", "two", "three"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ui_->msgList[i]->GetComponent<engine::Text>()->text, texts[i]);
        EXPECT_TRUE(ui_->msgList[i]->activeSelf());
        // Messages must not catch the taps meant for what lies beneath them.
        EXPECT_FALSE(ui_->msgList[i]->GetComponent<engine::Graphic>()->raycastTarget);
    }

    // Each is gone 2 s after it was posted, paused or not; one posted later pushes the others up again.
    Frames(50);
    GameControl::onGameMessageE.Raise("GameOver");
    Frames(10);
    ASSERT_EQ(ui_->msgList.size(), 4u);
    // Three messages now follow the first: 170 + 3 * 20 = 230.
    EXPECT_FLOAT_EQ(Y(ui_->msgList[0]), 230.0f);
    EXPECT_FLOAT_EQ(Y(ui_->msgList[2]), 190.0f);
    EXPECT_FLOAT_EQ(Y(ui_->msgList[3]), 170.0f);
    EXPECT_EQ(ui_->msgList[3]->GetComponent<engine::Text>()->text, "GameOver");
    engine::SceneObject* first = ui_->msgList[0].get();
    Frames(40);
    // 1.83 s in: still there, shrinking.
    ASSERT_EQ(ui_->msgList.size(), 4u);
    EXPECT_LT(first->transform().localScale().x, 0.5f);
    Frames(12);
    // 2.03 s in: the first three are gone, the last one stays.
    ASSERT_EQ(ui_->msgList.size(), 1u);
    EXPECT_EQ(ui_->msgList[0]->GetComponent<engine::Text>()->text, "GameOver");
    // "GameOver" was posted at frame 60, so by now it is 122 frames old, about 2.03 s.
    Frames(60);
    EXPECT_TRUE(ui_->msgList.empty());
    // The one remaining child is the template; expired messages leave the scene as well as the
    // list.
    EXPECT_EQ(engine::SceneObject::Find("GameMessage")->transform().childCount(), 1u);
}

TEST_F(UIGameMessageTest, NothingWithoutATemplate) {
    ui_->txtGameMessage.reset();
    UIGameMessage::DisplayMessage("GameOver");
    EXPECT_TRUE(ui_->msgList.empty());
}

}  // namespace
}  // namespace battle_test
