// The unit overlays and floating texts: on the practice battle under a known camera, and on battles built in
// code for the pools.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/board/LayerManager.h"
#include "battle/flow/BattleFixture.h"
#include "foundation/Localisation.h"
#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "ui/UI.h"
#include "ui/UnitOverlay.h"
#include "ui/hud/UIOverlay.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "ui/hud/UnitEffectIcon.h"
#include "units/TextOverlay.h"

namespace battle_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// A null part counts as not shown. It looks at the object and its parents; unlike Seen, it ignores
// whether the graphic itself is switched on.
bool Shown(const engine::Component* part) { return part && part->object()->activeInHierarchy(); }
// What the player sees of an image or label: its object shown and the graphic switched on.
bool Seen(const engine::Component* part) { return part && part->isActiveAndEnabled(); }

// The part must not be null and its object must have a RectTransform, since neither is checked.
Vector2 Anchored(const engine::Component* part) {
    return part->object()->GetComponent<engine::RectTransform>()->anchoredPosition;
}

// Tells whether the unit's token draws the HP bar itself, the counterpart of the bar on the
// overlay.
bool TokenBar(Unit* u) { return u->object()->GetComponent<engine::Renderer>()->healthBar; }

// --- the practice battle under an orthographic camera looking along +z from (0, 0, -10) --------------------

class OverlayBattleTest : public BattleTest {
  protected:
    // The screen size is global state, so the destructor sets it again for the tests that follow a
    // wider Load.
    OverlayBattleTest() { engine::Screen::SetSize(1280, 800); }
    ~OverlayBattleTest() override { engine::Screen::SetSize(1280, 800); }

    // Sets the size before the scene loads, then waits until the player can act, because overlays
    // are placed during play. An orthographic size of 5 makes the view 10 units high, and 16 wide
    // at the 1.6 aspect ratio used here.
    void Load(int width = 1280, int height = 800) {
        engine::Screen::SetSize(width, height);
        ASSERT_TRUE(engine_.scenes().LoadNow("Bataille_Test"));
        ASSERT_TRUE(RunUntil([] {
            return GameControl::GetGamePhase() == _GamePhase::Play && FactionManager::IsPlayerTurn() &&
                   TurnControl::ClearToProceed();
        }));
        // A HUD root whose canvas gives the scale factor.
        engine::SceneObject* hud = engine::CreateObject("HUD");
        // UI::GetScaleFactor reads the canvas made below this object; the placement test checks
        // its value before relying on it.
        hud->AddComponent<UI>();
        engine::CreateObject("Canvas", &hud->transform())->AddComponent<engine::Canvas>();
        cam_ = engine::Camera::main();
        ASSERT_NE(cam_, nullptr);
        cam_->orthographic = true;
        cam_->orthographicSize = 5.0f;
        cam_->transform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        cam_->transform().SetRotation(engine::Quaternion::identity);
        hud_ = UIOverlay::instance.get();
        ASSERT_NE(hud_, nullptr);
        Frames(1);
        subject_ = UnitsOf(0).at(0);
        ASSERT_NE(subject_->MonUnitOverlay.get(), nullptr);
    }

    // The world point at a viewport point, computed the way the camera projects, so that the edges are exact.
    Vector3 WorldAt(float vx, float vy) const {
        // With a half height of 5 and an aspect of 1.6 the half width is 8, so viewport point
        // (0.25, 0.25) becomes world point (-4, -2.5).
        const float halfH = cam_->orthographicSize, halfW = halfH * cam_->aspect();
        return Vector3((vx * 2.0f - 1.0f) * halfW, (vy * 2.0f - 1.0f) * halfH, 0.0f);
    }
    // Every unit but the one looked at leaves the view.
    void Isolate(Unit* keep) {
        // World (1000, 1000) is far outside the 16 by 10 view, so the other overlays cannot cover
        // the one being tested.
        for (const auto& u : FactionManager::GetAllUnit())
            if (u.get() != keep) u->transform().SetPosition(Vector3(1000.0f, 1000.0f, 0.0f));
    }
    UnitOverlay* OverlayOf(Unit* u) const { return u->MonUnitOverlay.get(); }

    engine::Camera* cam_ = nullptr;
    UIOverlay* hud_ = nullptr;
    Unit* subject_ = nullptr;
};

// vx and vy are viewport coordinates: 0 and 1 are the edges of the view, and anything beyond them
// lies outside.
struct PlacementRow {
    const char* what;
    float vx, vy;
    bool fogged;
    bool shown;
};

// The parameter is the screen width. The height is 5/8 of it, which keeps the aspect at 1.6, so a
// given viewport point maps to the same world point at both widths.
class OverlayPlacementTest : public OverlayBattleTest, public ::testing::WithParamInterface<int> {};

TEST_P(OverlayPlacementTest, ShownOnlyStrictlyInsideTheViewOffTheFogLayerAndPlacedByTheScaleFactor) {
    const int width = GetParam();
    Load(width, width * 5 / 8);
    // 1280 gives a factor of 1 and 1920 gives 1.5.
    const float f = static_cast<float>(width) / 1280.0f;
    ASSERT_FLOAT_EQ(UI::GetScaleFactor(), f);
    Isolate(subject_);
    UnitOverlay* o = OverlayOf(subject_);

    const PlacementRow rows[] = {
        {"centre", 0.5f, 0.5f, false, true},
        {"lower left", 0.25f, 0.25f, false, true},
        {"just inside the left edge", 0.001f, 0.5f, false, true},
        {"just inside the top edge", 0.5f, 0.999f, false, true},
        {"on the left edge", 0.0f, 0.5f, false, false},
        {"on the right edge", 1.0f, 0.5f, false, false},
        {"on the bottom edge", 0.5f, 0.0f, false, false},
        {"on the top edge", 0.5f, 1.0f, false, false},
        {"beyond the right", 1.2f, 0.5f, false, false},
        {"fogged", 0.5f, 0.5f, true, false},
    };
    for (const PlacementRow& r : rows) {
        subject_->transform().SetPosition(WorldAt(r.vx, r.vy));
        subject_->object()->SetLayer(r.fogged ? LayerManager::GetLayerUnitInvisible() : 0);
        // Overlays are updated once a frame, so the new position and layer show up after this
        // step.
        Frames(1);
        EXPECT_EQ(o->object()->activeSelf(), r.shown) << r.what;
        // The unit's HP is drawn once: by the overlay while it is shown, else by the token.
        EXPECT_EQ(TokenBar(subject_), !r.shown) << r.what;
        if (!r.shown) continue;
        const float sx = r.vx * static_cast<float>(width), sy = r.vy * static_cast<float>(width * 5 / 8);
        EXPECT_NEAR(Anchored(o).x, sx / f, 1e-2f) << r.what;
        // The lift of 25 is in screen pixels and is divided by the factor too. For "lower left" at
        // 1920 by 1200 the point is (480, 300), so the overlay is anchored at (320, 183.33).
        EXPECT_NEAR(Anchored(o).y, (sy - 25.0f) / f, 1e-2f) << r.what;
    }
    // The last row leaves the unit on the fog layer, where its overlay would stay hidden in the
    // check that follows.
    subject_->object()->SetLayer(0);

    // Outside the phase Play the overlays are left as they are.
    subject_->transform().SetPosition(WorldAt(0.5f, 0.5f));
    Frames(1);
    const Vector2 placed = Anchored(o);
    GameControl::gamePhase = _GamePhase::UnitDeployment;
    // This point is off screen, so an update would both hide and move the overlay. Neither happens
    // until the phase returns to Play.
    subject_->transform().SetPosition(WorldAt(1.5f, 0.25f));
    Frames(1);
    EXPECT_TRUE(o->object()->activeSelf());
    EXPECT_EQ(Anchored(o), placed);
    GameControl::gamePhase = _GamePhase::Play;
    Frames(1);
    EXPECT_FALSE(o->object()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, OverlayPlacementTest, ::testing::Values(1280, 1920));

TEST_F(OverlayBattleTest, ADeadUnitsOverlayIsHidden) {
    Load();
    Isolate(subject_);
    subject_->transform().SetPosition(WorldAt(0.5f, 0.5f));
    Frames(1);
    ASSERT_TRUE(OverlayOf(subject_)->object()->activeSelf());
    // Fetched before the fatal damage, so the check does not have to go through the dead unit.
    UnitOverlay* o = OverlayOf(subject_);
    subject_->ApplyDamage(1000.0f, false);
    Frames(1);
    EXPECT_FALSE(o->object()->activeSelf());
}

TEST_F(OverlayBattleTest, HPTextRoundsUpAndTheFillFollowsTheClampedShare) {
    Load();
    Isolate(subject_);
    subject_->transform().SetPosition(WorldAt(0.5f, 0.5f));
    UnitOverlay* o = OverlayOf(subject_);
    // Both numbers are rounded up separately and not clamped: 7.2 reads 8, -3.5 reads -3 and 9.5
    // reads 10. The fill uses the unrounded values, 7.2 / 12 = 0.6, limited to 0 to 1, and a full
    // HP of 0 gives 0 instead of a division.
    const struct {
        float hp, full;
        const char* text;
        float fill;
    } rows[] = {{7.2f, 12, "8/12", 0.6f}, {12, 12, "12/12", 1}, {0, 12, "0/12", 0},     {-3.5f, 12, "-3/12", 0},
                {15, 12, "15/12", 1},     {5, 0, "5/0", 0},     {0.1f, 9.5f, "1/10", 0.1f / 9.5f}};
    for (const auto& r : rows) {
        subject_->defaultHP = r.full;
        // Makes sure nothing is added to defaultHP, because the expected texts and shares count on
        // exactly this value.
        ASSERT_FLOAT_EQ(subject_->GetFullHP(), r.full);
        subject_->HP = r.hp;
        Frames(1);
        EXPECT_EQ(o->textHP->text, r.text) << r.hp << " of " << r.full;
        // The bar is filled by moving its right anchor, so anchorMax.x is the share of the
        // parent's width.
        EXPECT_NEAR(o->TransformbarHP->anchorMax.x, r.fill, 1e-5f) << r.hp << " of " << r.full;
        EXPECT_FLOAT_EQ(o->TransformbarHP->anchorMax.y, 1.0f);
    }
}

// left goes into durationCounter, which is the number displayed, while duration is the effect's
// whole length; 0 there means that no rounds are counted. The icon colour follows the length of
// the name: "Rage" has four letters and gets 00AAFF.
Effect Lasting(const std::string& name, float left, int duration = 3) {
    Effect e;
    e.name = name;
    e.desp = name + " lasts";
    e.icon = "Gen/Star/" + std::string(name.size() % 2 ? "FFAA00" : "00AAFF");
    e.duration = duration;
    e.durationCounter.duration = left;
    return e;
}

TEST_F(OverlayBattleTest, EffectIconsAreCentredWithHalvesRoundedToEven) {
    Load();
    UnitOverlay* o = OverlayOf(subject_);
    // Icons are 27 apart around 0, at (k - (n - 1) / 2) * 27, and halves go to the even neighbour.
    // For n = 4 that is -40.5, -13.5, 13.5 and 40.5, which become -40, -14, 14 and 40: one half
    // shrinks and the other grows.
    const std::vector<std::vector<float>> layouts = {
        {0},
        {-14, 14},
        {-27, 0, 27},
        {-40, -14, 14, 40},
        {-54, -27, 0, 27, 54},
        {-68, -40, -14, 14, 40, 68},
        {-81, -54, -27, 0, 27, 54, 81},
        {-94, -68, -40, -14, 14, 40, 68, 94},
    };
    for (std::size_t n = 1; n <= layouts.size(); ++n) {
        subject_->effectList.clear();
        for (std::size_t k = 0; k < n; ++k) subject_->effectList.push_back(Lasting("e" + std::to_string(k), 1.5f));
        // The overlay rebuilds its icons on this event, so no frame has to pass before the checks.
        Unit::OnUnitProcessEffectsE.Raise(subject_);
        // Goes over every slot, not just the filled ones, so that icons left from an earlier
        // layout would be noticed.
        for (std::size_t k = 0; k < UnitOverlay::kEffectSlots; ++k) {
            EXPECT_EQ(Shown(o->iconEffet[k].get()), k < n) << n << " effects, slot " << k;
            if (k >= n) continue;
            EXPECT_EQ(Anchored(o->iconEffet[k].get()), Vector2(layouts[n - 1][k], 30)) << n << " effects, slot " << k;
            EXPECT_EQ(Anchored(o->textEffet[k].get()), Vector2(layouts[n - 1][k] + 5, 23));
            EXPECT_EQ(o->iconEffet[k]->sprite, subject_->effectList[k].icon);
            // A fraction is kept in the text, while a whole number appears without decimals, as
            // the "2" in the next test shows.
            EXPECT_EQ(o->textEffet[k]->text, "1.5");
            EXPECT_EQ(o->iconEffet[k]->object()->GetComponent<UnitEffectIcon>()->MonEffet.name, "e" + std::to_string(k));
        }
    }
    subject_->effectList.clear();
    Unit::OnUnitProcessEffectsE.Raise(subject_);
    for (const auto& icon : o->iconEffet) EXPECT_FALSE(Shown(icon.get()));
}

TEST_F(OverlayBattleTest, ASkippedEffectKeepsTheOthersInTheirOwnSlotsAndOnlyEightFit) {
    Load();
    UnitOverlay* o = OverlayOf(subject_);
    subject_->effectList.clear();
    // Position 0 has negative rounds; position 3 counts no rounds; positions 8 and 9 do not fit.
    subject_->effectList.push_back(Lasting("gone", -1));
    // Nine more effects make ten, for eight slots. All have a counter of 2, but position 3 has a
    // duration of 0, so its icon appears without a number.
    for (int p = 1; p < 10; ++p) subject_->effectList.push_back(Lasting("e" + std::to_string(p), 2, p == 3 ? 0 : 2));
    Unit::OnUnitProcessEffectsE.Raise(subject_);

    EXPECT_FALSE(Shown(o->iconEffet[0].get()));
    EXPECT_FALSE(Shown(o->textEffet[0].get()));
    for (int p = 1; p < 8; ++p) {
        EXPECT_TRUE(Shown(o->iconEffet[p].get())) << p;
        EXPECT_EQ(o->iconEffet[p]->object()->GetComponent<UnitEffectIcon>()->MonEffet.name, "e" + std::to_string(p));
        EXPECT_EQ(Shown(o->textEffet[p].get()), p != 3) << p;
        if (p != 3) {
            EXPECT_EQ(o->textEffet[p]->text, "2");
        }
    }
    // Seven shown: slots 0 to 6 take the places of seven, slot 7 keeps the template's.
    const float seven[] = {-81, -54, -27, 0, 27, 54, 81};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Anchored(o->iconEffet[k].get()).x, seven[k]) << k;
    EXPECT_EQ(Anchored(o->iconEffet[7].get()), Vector2(0, 30));
}

TEST_F(OverlayBattleTest, TheEffectTooltipFollowsThePointerOverAnIconAndOnlyIconsTakeThePointer) {
    Load();
    Isolate(subject_);
    subject_->transform().SetPosition(WorldAt(0.5f, 0.5f));
    subject_->effectList = {Lasting("Rage", 2)};
    Unit::OnUnitProcessEffectsE.Raise(subject_);
    // The overlay is positioned during the frame, so the screen rectangles below are read after
    // it.
    Frames(1);
    UnitOverlay* o = OverlayOf(subject_);
    const Vector2 icon = o->iconEffet[0]->rectTransform()->screenRect().center();
    const Vector2 hp = o->textHP->rectTransform()->screenRect().center();
    EXPECT_EQ(engine::EventSystem::RaycastAt(icon), o->iconEffet[0]->object());
    // The HP text and bar let a tap through to the board.
    EXPECT_EQ(engine::EventSystem::RaycastAt(hp), nullptr);

    UnitEffectIcon* holder = o->iconEffet[0]->object()->GetComponent<UnitEffectIcon>();
    engine::UiTest::MoveTo(engine_, icon);
    // The tooltip object may be missing, and the conditional turns that into a failed assertion
    // instead of a null access.
    ASSERT_TRUE(Shown(holder->TT.get() ? holder->TT->GetComponent<engine::RectTransform>() : nullptr));
    EXPECT_EQ(holder->TTtitre->text, "Rage");
    EXPECT_EQ(holder->TTdesc->text, "Rage lasts");
    EXPECT_EQ(holder->TTicone->sprite, subject_->effectList[0].icon);
    const Vector2 pivot = holder->TT->GetComponent<engine::RectTransform>()->screenPivot();
    EXPECT_NEAR(pivot.x, icon.x, 0.5f);
    // The tooltip's pivot sits 25 pixels above the centre of the icon, at a scale factor of 1.
    EXPECT_NEAR(pivot.y, icon.y + 25.0f, 0.5f);

    engine::UiTest::MoveTo(engine_, Vector2(20, 20));
    EXPECT_FALSE(holder->TT->activeSelf());
}

// Icons follow the counters when an end-of-action event arrives: with one attack left the second
// marker goes, with none the first goes too, and the movement icon stays until moveRemain is 0.
// The end of the turn then shows them again.
TEST_F(OverlayBattleTest, ActionIconsGoAfterTheLastActionAndComeBackAtEveryEndOfTurn) {
    Load();
    UnitOverlay* o = OverlayOf(subject_);
    ASSERT_FALSE(subject_->isAIUnit);
    // A unit with two attacks shows the second-attack marker.
    subject_->attackRemain = 2;
    // The overlay was bound before attackRemain changed, so the setup is run again to pick up the
    // second attack.
    hud_->OnOverlaySetup(subject_, o);
    EXPECT_TRUE(Seen(o->SecondeAttaque.get()));
    EXPECT_TRUE(Seen(o->iconCBT2.get()));

    subject_->attackRemain = 1;
    Unit::onUnitFinDeCBTE.Raise(subject_);
    EXPECT_FALSE(Seen(o->iconCBT2.get()));
    EXPECT_TRUE(Seen(o->iconCBT.get()));
    subject_->attackRemain = 0;
    Unit::onUnitFinDeCBTE.Raise(subject_);
    EXPECT_FALSE(Seen(o->iconCBT.get()));
    subject_->moveRemain = 1;
    Unit::onUnitFinDeMVTE.Raise(subject_);
    EXPECT_TRUE(Seen(o->iconMVT.get()));
    subject_->moveRemain = 0;
    Unit::onUnitFinDeMVTE.Raise(subject_);
    EXPECT_FALSE(Seen(o->iconMVT.get()));

    GameControl::onFinDuTourE.Raise();
    EXPECT_TRUE(Seen(o->iconMVT.get()));
    EXPECT_TRUE(Seen(o->iconCBT.get()));
    EXPECT_TRUE(Seen(o->iconCBT2.get()));

    // A computer unit's overlay never shows them, and its events change nothing.
    Unit* enemy = UnitsOf(1).at(0);
    UnitOverlay* e = OverlayOf(enemy);
    enemy->attackRemain = 0;
    enemy->moveRemain = 0;
    Unit::onUnitFinDeCBTE.Raise(enemy);
    Unit::onUnitFinDeMVTE.Raise(enemy);
    // Checks the object, not what is visible: the icon's object is still active after the event,
    // even though its graphic is switched off for a computer unit.
    EXPECT_TRUE(e->iconCBT->object()->activeSelf());
    GameControl::onFinDuTourE.Raise();
    for (const engine::Image* i : {e->iconMVT.get(), e->iconCBT.get(), e->SecondeAttaque.get(), e->iconCBT2.get()})
        EXPECT_FALSE(Seen(i));
}

TEST_F(OverlayBattleTest, TheHPBarIsDressedBySideAndRank) {
    Load();
    // The rank picks the picture for computer units alone; a human unit of rank 2 still gets the
    // human one. The members are pointers to UIOverlay's picture fields, so the expected path is
    // read from the live HUD.
    const struct {
        bool computer;
        int rank;
        const std::string UIOverlay::*picture;
        engine::Color fill, back;
        bool icons;
    } rows[] = {
        {false, 0, &UIOverlay::ImageFondJoueurHumain, {0, 0.5f, 0, 1}, {0, 0.2f, 0, 1}, true},
        {false, 2, &UIOverlay::ImageFondJoueurHumain, {0, 0.5f, 0, 1}, {0, 0.2f, 0, 1}, true},
        {true, 0, &UIOverlay::ImageFondJoueurAI, {1, 0, 0, 1}, {0.5f, 0, 0, 1}, false},
        {true, 1, &UIOverlay::ImageFondJoueurAIPuissant, {1, 0, 0, 1}, {0.5f, 0, 0, 1}, false},
        {true, 2, &UIOverlay::ImageFondJoueurAIBoss, {1, 0, 0, 1}, {0.5f, 0, 0, 1}, false},
        // A rank the data does not know is dressed as an ordinary computer unit.
        {true, 7, &UIOverlay::ImageFondJoueurAI, {1, 0, 0, 1}, {0.5f, 0, 0, 1}, false},
    };
    // The four pictures differ, in shape as well as in colour.
    std::set<std::string> shapes;
    // Cuts each path at its last slash. Pictures that differ just in the final part, such as a
    // colour, would collapse into one entry and make the set smaller than four.
    for (const std::string* p : {&hud_->ImageFondJoueurHumain, &hud_->ImageFondJoueurAI,
                                 &hud_->ImageFondJoueurAIPuissant, &hud_->ImageFondJoueurAIBoss})
        shapes.insert(p->substr(0, p->rfind('/')));
    EXPECT_EQ(shapes.size(), 4u);

    Unit* u = subject_;
    UnitOverlay* o = OverlayOf(u);
    for (const auto& r : rows) {
        u->isAIUnit = r.computer;
        u->PuissanceUnite = r.rank;
        u->attackRemain = 1;
        // Switches the damage text on, so that finding it off after the setup proves that the
        // setup clears it.
        o->AffichageDegats(4);
        // Unit and overlay are reused for every row, so the setup must overwrite what the previous
        // row left, icons included.
        hud_->OnOverlaySetup(u, o);
        EXPECT_EQ(o->barHPFond->sprite, hud_->*r.picture) << r.computer << " " << r.rank;
        EXPECT_EQ(o->TransformbarHP->object()->GetComponent<engine::Image>()->color, r.fill);
        // The fill's parent is the bar's background and carries the darker colour.
        EXPECT_EQ(o->TransformbarHP->transform().parent()->object().GetComponent<engine::Image>()->color, r.back);
        EXPECT_EQ(Seen(o->iconMVT.get()), r.icons);
        EXPECT_EQ(Seen(o->iconCBT.get()), r.icons);
        EXPECT_FALSE(Seen(o->iconCBT2.get()));
        EXPECT_FALSE(o->TextAffDG->enabled());
        EXPECT_EQ(u->MonUnitOverlay.get(), o);
        EXPECT_EQ(o->unit.get(), u);
    }
}

TEST_F(OverlayBattleTest, GameOverHidesEveryOverlayAndGivesTheTokensTheirBarsBack) {
    Load();
    // Counts the visible overlays beforehand; if none were shown, the check after the end of the
    // game would pass without proving anything.
    size_t shown = 0;
    for (const auto& o : hud_->unitOverlayList) shown += o->object()->activeSelf() ? 1 : 0;
    ASSERT_GT(shown, 0u);
    GameControl::GameOver(0);
    Frames(2);
    for (const auto& o : hud_->unitOverlayList) EXPECT_FALSE(o->object()->activeSelf());
    for (const auto& u : FactionManager::GetAllUnit()) EXPECT_TRUE(TokenBar(u.get()));
}

// --- the unit card, through taps on the board under the battle's own camera ---------------------------------

class OverlayCardTest : public BattleTest {};

TEST_F(OverlayCardTest, TappingAVisibleUnitsTileOpensTheCardAndAnyOtherTileClosesIt) {
    engine::Screen::SetSize(1280, 800);
    ASSERT_TRUE(engine_.scenes().LoadNow("Bataille_Test"));
    ASSERT_TRUE(RunUntil([] {
        return GameControl::GetGamePhase() == _GamePhase::Play && FactionManager::IsPlayerTurn() &&
               TurnControl::ClearToProceed();
    }));
    Frames(2);
    engine::Camera* cam = engine::Camera::main();
    // Projects the tile anew at each call, so a tap still lands on it if the camera has moved in
    // between.
    const auto screenOf = [cam](Tile* t) {
        const Vector3 s = cam->WorldToScreenPoint(t->GetPos());
        return Vector2(s.x, s.y);
    };
    UIUnitInfoTooltip* card = UIUnitInfoTooltip::instance.get();
    ASSERT_NE(card, nullptr);
    // The selected unit: a tap on its tile changes no selection, so the HUD's selection rule leaves the card be.
    Unit* own = GameControl::selectedUnit.get();
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->tile->IsVisible());

    engine::UiTest::TapAt(engine_, screenOf(own->tile.get()));
    EXPECT_TRUE(card->object()->activeSelf());
    EXPECT_EQ(card->TTnom->text, Localisation::Ltxt[own->RefTexte]);

    // The scan keeps the first visible tile without a unit and the first fogged one. It runs while
    // the card is open, so tiles covered by the card are skipped by the raycast test.
    Tile* empty = nullptr;
    Tile* fogged = nullptr;
    for (const auto& t : GridManager::GetInstance()->grid.tileList) {
        const Vector3 s = cam->WorldToScreenPoint(t->GetPos());
        // Clear of the card and the rest of the interface, so the tap reaches the board.
        if (!t->walkable || s.x < 40 || s.y < 40 || s.x > 1240 || s.y > 760 ||
            engine::EventSystem::RaycastAt(Vector2(s.x, s.y)))
            continue;
        if (!t->unit && t->IsVisible() && !empty) empty = t.get();
        if (!t->IsVisible() && !fogged) fogged = t.get();
    }
    ASSERT_NE(empty, nullptr);
    engine::UiTest::TapAt(engine_, screenOf(empty));
    EXPECT_FALSE(card->object()->activeSelf());
    // A fogged tile within reach depends on the map, so this part is optional. The card is opened
    // again first, because the tap on the empty tile has just closed it.
    if (fogged) {
        engine::UiTest::TapAt(engine_, screenOf(own->tile.get()));
        ASSERT_TRUE(card->object()->activeSelf());
        engine::UiTest::TapAt(engine_, screenOf(fogged));
        EXPECT_FALSE(card->object()->activeSelf());
    }
}

// --- pools, on battles built in code ------------------------------------------------------------------------

class OverlayPoolTest : public BattleTest {
  protected:
    // The HUD's overlay layer as the scene holds it: the overlay template and a label template.
    UIOverlay* MakeHud() {
        engine::SceneObject* canvas = engine::CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* root = engine::CreateObject("UIOverlay", &canvas->transform());
        // Kept inactive while it is put together: the component needs its two template lists
        // filled before it wakes and builds its pools from them. Activating it as the last step
        // starts that.
        root->SetActive(false);
        engine::SceneObject* units = engine::CreateObject("Unites", &root->transform());
        engine::SceneObject* tpl = engine::Instantiate("UI/UnitOverlay", &units->transform());
        engine::SceneObject* label = engine::CreateObject("TextOverlay", &root->transform());
        label->AddComponent<engine::RectTransform>();
        // Switched on deliberately, so the pool test can show that labels have it turned off.
        label->AddComponent<engine::Text>()->raycastTarget = true;
        UIOverlay* hud = root->AddComponent<UIOverlay>();
        hud->unitOverlayList = {tpl->GetComponent<UnitOverlay>()};
        hud->textOverlayList = {label->GetComponent<engine::Text>()};
        root->SetActive(true);
        return hud;
    }

    // The unit gets its tile before it joins the faction, because during a running battle joining
    // is what binds it to an overlay.
    Unit* Spawn(int faction, Tile* tile) {
        engine::SceneObject* o = engine::Instantiate("Units/Militiaman");
        Unit* u = o->GetComponent<Unit>();
        u->SetNewTile(tile);
        FactionManager::InsertUnit(u, faction);
        return u;
    }

    void BuildArmies(int perSide) {
        BattleSpec spec;
        spec.factions = {{true, std::vector<std::string>(perSide, "Units/Militiaman")},
                         {false, std::vector<std::string>(perSide, "Units/SkirmisherOrc")}};
        spec.withAI = false;
        spec.width = 8;
        // The board grows with the armies: 30 a side gives a length of 16, and 2 a side gives 2.
        spec.length = perSide / 2 + 1;
        Build(spec);
    }

    // Every unit has an overlay of its own that names it back.
    static void ExpectOneOverlayEach() {
        std::set<const UnitOverlay*> seen;
        for (const auto& u : FactionManager::GetAllUnit()) {
            const UnitOverlay* o = u->MonUnitOverlay.get();
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->unit.get(), u.get());
            // insert reports false for a pointer already in the set, which means an earlier unit
            // has the same overlay.
            EXPECT_TRUE(seen.insert(o).second) << "two units share an overlay";
        }
    }
};

// No battle is built here, so the numbers come from the HUD alone: one template of each kind
// becomes 50 overlays and 10 labels.
TEST_F(OverlayPoolTest, FiftyHiddenOverlaysAndTenEmptyLabelsAreMadeWithTheHud) {
    UIOverlay* hud = MakeHud();
    ASSERT_EQ(hud->unitOverlayList.size(), 50u);
    ASSERT_EQ(hud->textOverlayList.size(), 10u);
    for (const auto& o : hud->unitOverlayList) {
        EXPECT_FALSE(o->object()->activeSelf());
        EXPECT_EQ(o->iconEffet.size(), 8u);
        EXPECT_FALSE(o->unit);
    }
    for (const auto& t : hud->textOverlayList) {
        EXPECT_EQ(t->text, "");
        EXPECT_FALSE(t->object()->activeSelf());
        EXPECT_FALSE(t->raycastTarget);
    }
}

TEST_F(OverlayPoolTest, SixtyUnitsGrowThePoolToSixtyInTheirOrder) {
    BuildArmies(30);
    // The HUD is made after the armies but before the start, because starting the battle is what
    // hands out the overlays.
    UIOverlay* hud = MakeHud();
    StartPlay();
    const std::vector<engine::Ref<Unit>> units = FactionManager::GetAllUnit();
    ASSERT_EQ(units.size(), 60u);
    // Sixty units exceed the 50 prepared overlays; the pool grows by exactly the ten missing, and
    // overlay i belongs to unit i.
    ASSERT_EQ(hud->unitOverlayList.size(), 60u);
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(hud->unitOverlayList[i]->unit.get(), units[i].get()) << i;
    }
    ExpectOneOverlayEach();
}

TEST_F(OverlayPoolTest, AUnitJoiningWhileEveryOverlayIsBoundGetsANewOneAndADeadUnitsOverlayIsHandedOn) {
    BuildArmies(30);
    UIOverlay* hud = MakeHud();
    // One joins before the start, so the start binds more units than the battle was set up with.
    Spawn(0, At(2, 0));
    StartPlay();
    ASSERT_EQ(hud->unitOverlayList.size(), 61u);
    ExpectOneOverlayEach();

    // With 61 overlays bound and none free, joining appends one at the back of the list.
    Unit* late = Spawn(0, At(2, 1));
    EXPECT_EQ(hud->unitOverlayList.size(), 62u);
    EXPECT_EQ(late->MonUnitOverlay.get(), hud->unitOverlayList.back().get());
    ExpectOneOverlayEach();

    Unit* victim = UnitsOf(1).at(3);
    // Remembered before the unit dies, to compare it with the overlay the newcomer receives.
    UnitOverlay* freed = victim->MonUnitOverlay.get();
    victim->ApplyDamage(1000.0f, false);
    // No frame passes between the death and this arrival, so the overlay must be free at once; the
    // pool stays at 62.
    Unit* newcomer = Spawn(1, At(3, 0));
    EXPECT_EQ(hud->unitOverlayList.size(), 62u);
    EXPECT_EQ(newcomer->MonUnitOverlay.get(), freed);
    EXPECT_EQ(freed->unit.get(), newcomer);
}

TEST_F(OverlayPoolTest, FloatingTextsRiseFadeAndFreeTheirLabelAfterFourThirdsOfASecond) {
    BuildArmies(2);
    UIOverlay* hud = MakeHud();
    Frames(1);
    // Constructing the object is enough to post a text: it claims a free label, here the first.
    // Without a colour argument it takes the default orange checked below.
    TextOverlay(Vector3(0, 0, 0), "12");
    engine::Text* label = hud->textOverlayList[0].get();
    ASSERT_EQ(label->text, "12");
    EXPECT_EQ(label->fontSize, 70);
    EXPECT_EQ(label->color, engine::Color(1, 0.5882353f, 0, 1));
    EXPECT_TRUE(label->object()->activeSelf());
    const float y0 = Anchored(label).y;

    // The text's clock t runs at 1.5 a second, so 40 frames bring it to 1, up to which the label
    // is opaque. It then fades as 2 - t and is freed at t = 2, after 80 frames.
    Frames(40);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    Frames(20);
    // 60 frames in: t is 1.5, and the label has risen 30 units a second.
    EXPECT_NEAR(label->color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(Anchored(label).y - y0, 30.0f, 1e-2f);
    // 79 frames in, one short of the end, so the text must still be there; three more frames carry
    // it past.
    Frames(19);
    EXPECT_EQ(label->text, "12");
    Frames(3);
    EXPECT_EQ(label->text, "");

    // The first label is free again and gets reused, and the colour passed in replaces the orange
    // left from before.
    TextOverlay(Vector3(0, 0, 0), "Time Frozen", engine::Color(1, 1, 1, 1));
    EXPECT_EQ(label->color, engine::Color(1, 1, 1, 1));
}

TEST_F(OverlayPoolTest, ElevenFloatingTextsWithinFourThirdsOfASecondMakeAnEleventhLabel) {
    BuildArmies(2);
    UIOverlay* hud = MakeHud();
    Frames(1);
    for (int i = 0; i < 11; ++i) {
        TextOverlay(Vector3(0, 0, 0), std::to_string(i));
        // Seven frames apart, the eleventh text comes at frame 70. The first label is busy until
        // frame 80, so none of the ten is free and a new one has to be made.
        Frames(7);
    }
    ASSERT_EQ(hud->textOverlayList.size(), 11u);
    EXPECT_FALSE(hud->textOverlayList.back()->raycastTarget);
    // The last text was posted 7 frames before, so 100 more are ample for its 80.
    Frames(100);
    for (const auto& t : hud->textOverlayList) EXPECT_EQ(t->text, "");
    // Freed labels are taken again before any new one is made.
    for (int i = 0; i < 11; ++i) TextOverlay(Vector3(0, 0, 0), "x");
    EXPECT_EQ(hud->textOverlayList.size(), 11u);
    // All eleven labels were taken without a frame in between, so this text forces a twelfth.
    TextOverlay(Vector3(0, 0, 0), "y");
    EXPECT_EQ(hud->textOverlayList.size(), 12u);
}

}  // namespace
}  // namespace battle_test
