/*
 * Raises the rewind event on Unit and checks the popup that UI_TurnBackTime shows for it: which
 * icons appear, with what text and mark, when they come and go, and what ends them early. The
 * fixture's helpers turn the live popup into plain values, with Icons listing the icons in the
 * container and Read reducing each to a Seen. The container reference is the shared state: it is
 * set as soon as the event is raised and is empty again once the popup ends. One plain test covers
 * the signed rounding of the numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/hud/BattleHudFixture.h"
#include "ui/panels/IconTBT.h"
#include "ui/panels/UI_TurnBackTime.h"

namespace battle_test {
namespace {

// An icon reduced to comparable values. The icon field is an index into the array in Read, from 0
// for IconSkill to 5 for IconMonstre, or -1 if none is active.
struct Seen {
    int icon;
    std::string principal, secondaire;
    int mark;  // 1 up, 2 down, 3 cross, 0 none
    std::string sprite;
};

class UI_TurnBackTimeTest : public BattleHudTest {
  protected:
    UI_TurnBackTimeTest() {
        // The two labels get known texts before the scene plays, so the expected strings don't
        // depend on loaded translations.
        Localisation::Ltxt.Set(707, "Movement");
        Localisation::Ltxt.Set(709, "Attacks");
    }

    void Start() {
        Play();
        tbt_ = engine::FindObjectOfType<UI_TurnBackTime>();
        ASSERT_NE(tbt_, nullptr);
    }

    static UnitAbility Ab(const std::string& icon) {
        UnitAbility a;
        a.icon = icon;
        return a;
    }

    // Gives the icons in child order, which the tests take as display order, and an empty list
    // when no popup is running.
    std::vector<IconTBT*> Icons() const {
        std::vector<IconTBT*> out;
        if (engine::SceneObject* c = tbt_->MonConteneurTBT.get())
            for (engine::Transform* t : c->transform().children())
                if (auto* i = t->object().GetComponent<IconTBT>()) out.push_back(i);
        return out;
    }

    static Seen Read(IconTBT* i) {
        Seen s{-1, i->Text_Principal->text, i->Text_Secondaire->text, 0, ""};
        const engine::Ref<engine::SceneObject>* p[] = {&i->IconSkill, &i->IconPV, &i->IconMVT, &i->IconAtt, &i->IconSommeil, &i->IconMonstre};
        for (int k = 0; k < 6; ++k)
            if ((*p[k])->activeSelf()) s.icon = k;
        if (i->FlecheHaut->activeSelf()) s.mark = 1;
        if (i->FlecheBas->activeSelf()) s.mark = 2;
        if (i->Croix->activeSelf()) s.mark = 3;
        // The sprite is read for skill icons only; the other kinds leave it empty in the expected
        // values too.
        if (auto* img = i->IconSkill->GetComponent<engine::Image>(); img && s.icon == 0) s.sprite = img->sprite;
        return s;
    }

    // A missing container gives -1, which is outside the range of a real alpha.
    float Alpha() const {
        engine::SceneObject* c = tbt_->MonConteneurTBT.get();
        return c ? c->GetComponent<engine::CanvasGroup>()->alpha : -1.0f;
    }

    UI_TurnBackTime* tbt_ = nullptr;
};

TEST_F(UI_TurnBackTimeTest, EachRewindGivesItsIconsTextsAndMarks) {
    Start();
    struct Case {
        float hp;
        bool move;
        int attacks;
        std::vector<UnitAbility> abilities;
        bool sleep, monster;
        std::vector<Seen> want;
    };
    // A change of 0 gives no health icon, whereas 0.4 gives one that reads 0 with an up mark,
    // since the mark follows the unrounded value. Two abilities with the same icon give a single
    // entry, and sleep and monster are marked with a cross.
    const std::vector<Case> cases = {
        {12, true, 0, {}, false, false, {{1, "+12", "", 1, ""}, {2, "Movement", "", 1, ""}}},
        {-5, false, 0, {}, false, false, {{1, "-5", "", 2, ""}}},
        {2.5f, false, 2, {}, false, false, {{1, "+3", "", 1, ""}, {3, "+2", "Attacks", 1, ""}}},
        {0.4f, false, 0, {}, true, true, {{1, "0", "", 1, ""}, {4, "", "", 3, ""}, {5, "", "", 3, ""}}},
        {0, false, 0, {Ab("Gen/Star/AA0000"), Ab("Gen/Star/AA0000"), Ab("Gen/Disc/00AA00")}, false, false,
         {{0, "", "", 1, "Gen/Star/AA0000"}, {0, "", "", 1, "Gen/Disc/00AA00"}}},
    };
    for (const Case& c : cases) {
        Unit::onTurnBackTimeUIE.Raise(c.hp, c.move, c.attacks, c.abilities, c.sleep, c.monster);
        // Long enough for the last icon and its mark, yet short of the fade-out: two icons give
        // 0.3 + 0.5 + 0.6 = 1.4 s.
        RunFor(0.3 + 0.25 * static_cast<double>(c.want.size()) + 0.6);
        const std::vector<IconTBT*> icons = Icons();
        ASSERT_EQ(icons.size(), c.want.size());
        for (std::size_t k = 0; k < icons.size(); ++k) {
            const Seen s = Read(icons[k]);
            EXPECT_EQ(s.icon, c.want[k].icon) << k;
            EXPECT_EQ(s.principal, c.want[k].principal) << k;
            EXPECT_EQ(s.secondaire, c.want[k].secondaire) << k;
            EXPECT_EQ(s.mark, c.want[k].mark) << k;
            EXPECT_EQ(s.sprite, c.want[k].sprite) << k;
        }
        // Ends this popup at once, so the next case doesn't count its icons.
        tbt_->Destruction();
    }
}

TEST_F(UI_TurnBackTimeTest, FadesInShowsIconsAQuarterSecondApartAndFadesOut) {
    Start();
    engine::LogCapture log;
    Unit::onTurnBackTimeUIE.Raise(12.0f, true, 0, {}, false, false);
    ASSERT_TRUE(tbt_->MonConteneurTBT);
    const double t0 = engine::Time::time();
    double first = -1, second = -1, mark = -1, gone = -1;
    // Both start outside the range of alpha, so the first sample replaces them.
    float lowest = 2, highest = -1;
    // The limit of 6 s keeps a popup that never ends from hanging the test; gone then stays at -1
    // and the last timing check fails.
    while (engine::Time::time() - t0 < 6 && gone < 0) {
        engine_.Step(1.0 / 60.0);
        const double t = engine::Time::time() - t0;
        // Checked before sampling, because Alpha would return -1 without a container and spoil the
        // lowest value.
        if (!tbt_->MonConteneurTBT) {
            gone = t;
            break;
        }
        lowest = std::min(lowest, Alpha());
        highest = std::max(highest, Alpha());
        const std::vector<IconTBT*> icons = Icons();
        if (first < 0 && icons.size() >= 1) first = t;
        if (second < 0 && icons.size() >= 2) second = t;
        if (mark < 0 && !icons.empty() && icons[0]->FlecheHaut->activeSelf()) mark = t;
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_FLOAT_EQ(highest, 1.0f);
    // Times are sampled once a frame, about 0.017 s, so the tolerance of 0.02 allows for one frame
    // of error.
    EXPECT_NEAR(second - first, 0.25, 0.02);
    EXPECT_NEAR(mark - first, 0.5, 0.02);
    // After the last icon: its wait, 3 s, then twenty steps of fading.
    EXPECT_NEAR(gone - second, 0.25 + 3 + 20 * engine::Time::fixedDeltaTime(), 0.05);
    EXPECT_TRUE(log.Contains("Init_TBT_UI"));
    EXPECT_TRUE(log.Contains("IEnumerator TBT_UI"));
}

TEST_F(UI_TurnBackTimeTest, ASelectionTheEndOfATurnOrASecondRewindEndTheRunningPopup) {
    Start();
    Unit::onTurnBackTimeUIE.Raise(5.0f, true, 1, {}, false, false);
    RunFor(0.5);
    ASSERT_TRUE(tbt_->MonConteneurTBT);
    GameControl::SelectUnit(UnitsOf(0).at(0));
    EXPECT_FALSE(tbt_->MonConteneurTBT);
    // Time goes on after the popup is ended, to show that the interrupted sequence doesn't bring
    // it back.
    RunFor(1);
    EXPECT_EQ(engine::SceneObject::Find("ConteneurTBT(Clone)"), nullptr);

    Unit::onTurnBackTimeUIE.Raise(5.0f, false, 0, {}, false, false);
    RunFor(0.5);
    GameControl::onFinDuTourE.Raise();
    EXPECT_FALSE(tbt_->MonConteneurTBT);

    // A second rewind during the first: one popup, the second's, running to its end.
    Unit::onTurnBackTimeUIE.Raise(5.0f, true, 0, {}, false, false);
    RunFor(0.4);
    // Kept only to compare addresses; the object must not be used once the second rewind has
    // replaced it.
    engine::SceneObject* firstPopup = tbt_->MonConteneurTBT.get();
    Unit::onTurnBackTimeUIE.Raise(-3.0f, false, 0, {}, false, false);
    RunFor(1);
    ASSERT_TRUE(tbt_->MonConteneurTBT);
    EXPECT_NE(tbt_->MonConteneurTBT.get(), firstPopup);
    // The first rewind would have given two icons, health and movement, so a single one shows that
    // nothing of it was carried over.
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_EQ(Icons()[0]->Text_Principal->text, "-3");
    std::size_t popups = 0;
    // Only active children count, so an inactive one under the same parent doesn't add to the
    // total.
    for (engine::Transform* t : tbt_->object()->transform().children()) popups += t->object().activeSelf() ? 1 : 0;
    EXPECT_EQ(popups, 1u);
    // Together with the second already run, this exceeds the wait of 3.25 s and the fade.
    RunFor(4);
    EXPECT_FALSE(tbt_->MonConteneurTBT);
}

TEST(UI_TurnBackTimeSigne, SignsRoundingHalfAwayFromZero) {
    const std::vector<std::pair<double, const char*>> rows = {{12, "+12"}, {-5, "-5"}, {2.5, "+3"}, {-2.5, "-3"},
                                                             {0.4, "0"}, {-0.4, "0"}, {0, "0"}, {0.5, "+1"}};
    for (const auto& [v, want] : rows) EXPECT_EQ(UI_TurnBackTime::Signe(v), want) << v;
}

}  // namespace
}  // namespace battle_test
