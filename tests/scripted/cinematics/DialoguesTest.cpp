// The dialogue box on a small battle that nothing else starts: the three dialogues, their lines with and
// without a speaker, the start and the end of the battle they bring.
#include <gtest/gtest.h>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/cinematics/Dialogues.h"

namespace kit_test {
namespace {

// Drives the dialogue box by hand and watches what it brings about. The fixture builds a box, a
// marker and their texts under the battle's own object, hangs Dialogues on it and records the
// start and game over events. A test fills the lists of one dialogue, calls LancementDialogue,
// lets a little over a second pass until the box shows, reads it and calls BoutonFinDialogue to go
// on to the next line. After the last line it looks at the recorded events and at the camera's
// busy flag.
class DialoguesTest : public KitBattleTest {
  protected:
    DialoguesTest() : KitBattleTest("KitBattle") {
        // A count rather than a flag, so that a battle started twice is noticed.
        GameControl::onGameStartE.Add(Probe(), [this] { ++starts_; });
        GameControl::onGameOverE.Add(Probe(), [this](int w) { winners_.push_back(w); });
        engine::SceneObject* grid = sb_->object();
        box_ = engine::CreateObject("DialogueBox", &grid->transform());
        // Hidden as the box hides a marker of its scene when created.
        marker_ = engine::CreateObject("Selectron", &grid->transform());
        marker_->SetActive(false);
        d_ = grid->AddComponent<Dialogues>();
        d_->DialogueBox = box_;
        d_->Selectron = marker_;
        d_->VignettePersonnage =
            engine::CreateObject("Vignette", &box_->transform())->AddComponent<engine::Image>();
        d_->NomPersonnage = engine::CreateObject("Nom", &box_->transform())->AddComponent<engine::Text>();
        d_->DialoguePersonnage =
            engine::CreateObject("Ligne", &box_->transform())->AddComponent<engine::Text>();
        Step(1);
        speaker_ = UnitsOf(0).at(0);
    }
    // Lines of the opening: the speaker, then a portrait at a tile.
    void TwoLines(std::vector<engine::Ref<Unit>>& units, std::vector<engine::Ref<Tile>>& tiles,
                  std::vector<std::string>& portraits, std::vector<int>& texts) {
        // The four lists run in parallel: one index is one line of the dialogue. Index 0 has a
        // unit but no tile or portrait, index 1 has no unit but tile (5, 3) and a portrait, so the
        // two lines cover both kinds.
        units = {engine::Ref<Unit>(speaker_), {}};
        tiles = {{}, engine::Ref<Tile>(T(5, 3))};
        portraits = {"", "Gen/Circle/E0B040"};
        texts = {400, 401};
    }
    bool BoxShown() const { return box_->activeSelf(); }

    Dialogues* d_ = nullptr;
    engine::SceneObject* box_ = nullptr;
    engine::SceneObject* marker_ = nullptr;
    Unit* speaker_ = nullptr;
    int starts_ = 0;
    std::vector<int> winners_;
};

TEST_F(DialoguesTest, TheOpeningShowsEachLineAfterASecondAndStartsTheBattleOnce) {
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(marker_->activeSelf());
    TwoLines(d_->UnitDialoqueIntro, d_->TileDialoqueIntro, d_->VignetteDialoqueIntro, d_->TextDialoqueIntro);
    d_->LancementDialogue(0);
    // The camera is taken at the launch itself, a second before the box appears.
    EXPECT_TRUE(CameraControl::CameraOccupe);
    // 0.95 s is just short of the second's wait and 0.95 + 0.1 = 1.05 s just past it, which pins
    // the delay from both sides.
    Seconds(0.95);
    EXPECT_FALSE(BoxShown());
    Seconds(0.1);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(d_->NomPersonnage->text, speaker_->unitName);
    EXPECT_EQ(d_->VignettePersonnage->sprite, speaker_->iconSprite);
    EXPECT_EQ(d_->DialoguePersonnage->text, Localisation::Ltxt[400]);
    EXPECT_TRUE(marker_->activeSelf());
    const engine::Vector3 onSpeaker = speaker_->tile->GetPos();
    EXPECT_EQ(marker_->transform().position(), onSpeaker);

    // Without a speaker: the portrait, no name, and the marker stays where it was.
    d_->BoutonFinDialogue();
    EXPECT_FALSE(BoxShown());
    Seconds(1.05);
    ASSERT_TRUE(BoxShown());
    // The name must be emptied, or the first speaker's would stay beside the second line's
    // portrait.
    EXPECT_EQ(d_->NomPersonnage->text, "");
    EXPECT_EQ(d_->VignettePersonnage->sprite, "Gen/Circle/E0B040");
    EXPECT_EQ(d_->DialoguePersonnage->text, Localisation::Ltxt[401]);
    EXPECT_EQ(marker_->transform().position(), onSpeaker);

    // Passing the last line closes the dialogue at once: the camera is free, the marker hidden and
    // pointeur back at 0 without a step of time. The start of the battle is read two seconds
    // later, which leaves room for a second one to show.
    d_->BoutonFinDialogue();
    EXPECT_FALSE(CameraControl::CameraOccupe);
    EXPECT_FALSE(marker_->activeSelf());
    EXPECT_EQ(d_->pointeur, 0);
    Seconds(2);
    EXPECT_EQ(starts_, 1);
    EXPECT_TRUE(winners_.empty());
}

TEST_F(DialoguesTest, TheClosingWinsTheBattleOnceAndTheMiddleEndsQuietly) {
    struct Case {
        int dialogue;
        int starts;
        std::vector<int> winners;
    };
    // Both cases share one battle, so the closing has to come last: it ends that battle and leaves
    // the camera busy, while the middle dialogue must leave it free.
    for (const Case& c : {Case{1, 0, {}}, Case{9, 0, {0}}}) {
        SCOPED_TRACE(c.dialogue);
        winners_.clear();
        if (c.dialogue == 1)
            TwoLines(d_->UnitDialoque1, d_->TileDialoque1, d_->VignetteDialoque1, d_->TextDialoque1);
        else
            TwoLines(d_->UnitDialoqueFin, d_->TileDialoqueFin, d_->VignetteDialoqueFin, d_->TextDialoqueFin);
        d_->LancementDialogue(c.dialogue);
        for (int line = 0; line < 2; ++line) {
            Seconds(1.05);
            ASSERT_TRUE(BoxShown());
            d_->BoutonFinDialogue();
        }
        Seconds(1);
        EXPECT_EQ(starts_, c.starts);
        EXPECT_EQ(winners_, c.winners);
        // The end of a battle marks the camera busy for good.
        EXPECT_EQ(CameraControl::CameraOccupe, c.dialogue == 9);
    }
}

// The other tests launch dialogues 0, 1 and 9; number 4 has no lists of its own and must neither
// open the box nor start the battle.
TEST_F(DialoguesTest, AnUnknownDialogueOnlyWritesItsLine) {
    engine::LogCapture log;
    d_->LancementDialogue(4);
    Seconds(2);
    EXPECT_TRUE(log.Contains("Pb dans les dialogues !"));
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(starts_, 0);
}

// The text list decides the number of lines: three texts give three lines although there is one
// unit, one portrait and no tile.
TEST_F(DialoguesTest, ShortListsAndAGoneSpeakerReadAsEmptyEntries) {
    d_->UnitDialoqueIntro = {engine::Ref<Unit>(speaker_)};
    d_->TileDialoqueIntro = {};
    d_->VignetteDialoqueIntro = {""};
    d_->TextDialoqueIntro = {400, 401, 402};
    // The unit goes after the list has taken its reference, so the entry refers to something that
    // no longer exists. From here on speaker_ must not be used.
    engine::DestroyImmediate(speaker_->object());
    engine::LogCapture log;
    d_->LancementDialogue(0);
    // One warning covers the whole dialogue and comes at the launch; the count is still 1 after
    // the three lines.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        Seconds(1.05);
        ASSERT_TRUE(BoxShown());
        EXPECT_EQ(d_->NomPersonnage->text, "");
        EXPECT_EQ(d_->VignettePersonnage->sprite, "");
        EXPECT_EQ(d_->DialoguePersonnage->text, Localisation::Ltxt[400 + line]);
        EXPECT_FALSE(marker_->activeSelf());
        d_->BoutonFinDialogue();
    }
    Seconds(1);
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace kit_test
