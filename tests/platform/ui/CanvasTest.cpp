/*
 * Checks how canvas layout maps to screen pixels, which graphic a point on the screen hits, and
 * how masks and groups affect both. Expected numbers are worked out by hand for a 1280 x 800
 * screen with y going up from the bottom, so its centre is (640, 400). Layout and hits are read
 * straight after a change, with no frame in between; the pointer test alone steps the engine,
 * giving the fed input a frame before it is queried. Several tests change one scene step by step,
 * so a later expectation depends on the state left by the earlier ones.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::MakeWidget;
using testing_support::Place;

namespace {

// Allows a thousandth of a pixel, since the rects come out of float arithmetic over anchors,
// pivots and scales.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

class CanvasTest : public ::testing::Test {
  protected:
    // The input feed is static and outlives a test, so it is cleared on both sides: a mouse or
    // finger left over from one test would otherwise count in the next.
    CanvasTest() { InputFeed::Reset(); }
    ~CanvasTest() override { InputFeed::Reset(); }
    // Declared before engine_, so it is constructed first and destroyed after the engine.
    testing_support::ScopedScreen screen_;
    Engine engine_;
};

// Covers the three basic layouts: pinned to a corner, stretched with the parent, and placed from
// the centre. The corner's right edge is 1280 - 10 = 1270, so its left is 1070; its top is 800 -
// 20 = 780, so its bottom is 680.
TEST_F(CanvasTest, ScaleAndRectToScreenMappingForTwoScreenSizes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* corner = Place(CreateObject("Corner", &canvas->transform()), {-10, -20}, {200, 100});
    corner->anchorMin = corner->anchorMax = corner->pivot = Vector2(1, 1);
    // With stretched anchors the size is an addition to the parent's size: -40 and -20 leave 1240
    // x 780, that is, margins of 20 and 10.
    RectTransform* fill = Place(CreateObject("Fill", &canvas->transform()), {0, 0}, {-40, -20});
    fill->anchorMin = Vector2(0, 0);
    fill->anchorMax = Vector2(1, 1);
    RectTransform* centre = Place(CreateObject("Centre", &canvas->transform()), {100, 50}, {60, 40});

    struct Case {
        int width, height;
        float scale;
        Rect corner, fill, centre;
        float fillHeight;
    } cases[] = {
        // Reference size: canvas units are pixels.
        {1280, 800, 1.0f, {1070, 680, 200, 100}, {20, 10, 1240, 780}, {710, 430, 60, 40}, 780},
        // 1.5 times wider: the canvas is 1280 x 720 units, every pixel rect 1.5 times larger.
        {1920, 1080, 1.5f, {1605, 900, 300, 150}, {30, 15, 1860, 1050}, {1065, 585, 90, 60}, 700},
    };
    for (const Case& c : cases) {
        // The scale follows the width alone: 1920 / 1280 = 1.5, which leaves 1080 / 1.5 = 720
        // units of height. The corner's bottom is then (720 - 20 - 100) * 1.5 = 900.
        Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        ExpectRect(corner->screenRect(), c.corner.x, c.corner.y, c.corner.width, c.corner.height);
        ExpectRect(fill->screenRect(), c.fill.x, c.fill.y, c.fill.width, c.fill.height);
        ExpectRect(centre->screenRect(), c.centre.x, c.centre.y, c.centre.width, c.centre.height);
        // rect() is in canvas units, so the width stays 1240 on both screens while screenRect()
        // grows. The height changes because the wider screen has fewer units of height.
        EXPECT_FLOAT_EQ(fill->rect().width, 1240.0f);
        EXPECT_FLOAT_EQ(fill->rect().height, c.fillHeight);
    }

    // A smaller reference resolution at run time doubles everything on a 1280-wide screen.
    Screen::SetSize(1280, 800);
    // The canvas becomes 640 x 400 units at scale 2. The corner's left is 640 - 10 - 200 = 430
    // units, so pixel 860, and its bottom is 400 - 20 - 100 = 280 units, so pixel 560.
    canvas->SetReferenceResolution({640, 400});
    EXPECT_EQ(canvas->referenceResolution(), Vector2(640, 400));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    ExpectRect(corner->screenRect(), 860, 560, 400, 200);
}

TEST_F(CanvasTest, ChildRectsFollowTheParentsPivotAndScale) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Place(CreateObject("Panel", &canvas->transform()), {0, 0}, {400, 200});
    panel->pivot = Vector2(0, 0);
    RectTransform* child = Place(CreateObject("Child", &panel->transform()), {0, 0}, {100, 50});
    // The panel's bottom left sits at the screen centre; the child is centred in the panel.
    ExpectRect(child->screenRect(), 790, 475, 100, 50);

    // Scaling works from the panel's pivot, its bottom left, which therefore stays at (640, 400).
    // The child's centre moves from (840, 500) to (1040, 600) and its pixel size doubles, while
    // its own rect() does not change.
    panel->transform().SetLocalScale({2, 2, 1});
    ExpectRect(panel->screenRect(), 640, 400, 800, 400);
    ExpectRect(child->screenRect(), 940, 550, 200, 100);
    EXPECT_FLOAT_EQ(child->rect().width, 100.0f);
    // The point is the child's top right corner, 100 and 50 pixels from its pivot. Divided by the
    // scale of 2 that is (50, 25), the local units a size of 100 x 50 predicts.
    const Vector2 local = child->ScreenToLocal({1140, 650});
    EXPECT_NEAR(local.x, 50.0f, 1e-3f);
    EXPECT_NEAR(local.y, 25.0f, 1e-3f);
}

TEST_F(CanvasTest, ReparentingKeepsTheScreenRectUnlessTold) {
    Canvas* canvas = MakeCanvas();
    RectTransform* a = Place(CreateObject("A", &canvas->transform()), {-300, 0}, {200, 200});
    RectTransform* b = Place(CreateObject("B", &canvas->transform()), {300, 100}, {100, 100});
    b->transform().SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* item = Place(CreateObject("Item", &a->transform()), {0, 0}, {-20, -20});
    item->anchorMin = Vector2(0, 0);
    item->anchorMax = Vector2(1, 1);
    const Rect before = item->screenRect();
    ExpectRect(before, 250, 310, 180, 180);

    // The new parent has another position, size and scale, so the layout values must be refitted
    // to keep the same pixels: 180 pixels are 360 of b's halved units.
    item->SetParent(&b->transform());
    EXPECT_EQ(item->transform().parent(), &b->transform());
    ExpectRect(item->screenRect(), before.x, before.y, before.width, before.height);

    const Vector2 anchored = item->anchoredPosition, delta = item->sizeDelta;
    // With false the layout values stay and the rect moves instead. The values fitted to b are now
    // read against a, so the item does not return to its first rect.
    item->SetParent(&a->transform(), false);
    EXPECT_EQ(item->anchoredPosition, anchored);
    EXPECT_EQ(item->sizeDelta, delta);
    EXPECT_NE(item->screenRect(), before);
}

TEST_F(CanvasTest, HitsFollowDrawOrderSiblingsThenCanvasSortOrder) {
    const Vector2 centre = testing_support::ScreenCentre();
    Canvas* top = MakeCanvas("Top");
    // This canvas is made before Base, so creation order alone would put it underneath; only the
    // sort order can bring it on top.
    top->sortingOrder = 1;
    Canvas* base = MakeCanvas("Base");
    Image* first = MakeWidget<Image>("First", base, {0, 0}, {200, 200});
    Image* second = MakeWidget<Image>("Second", base, {0, 0}, {200, 200});
    EXPECT_EQ(EventSystem::RaycastAt(centre), second->object());
    // Index 0 makes it the first sibling to be drawn, so the other image now covers it.
    second->transform().SetSiblingIndex(0);
    EXPECT_EQ(EventSystem::RaycastAt(centre), first->object());

    // A canvas with a higher sort order draws on top though it was made first.
    Image* over = MakeWidget<Image>("Over", top, {0, 0}, {50, 50});
    EXPECT_EQ(EventSystem::RaycastAt(centre), over->object());

    // Not a target, switched off, inactive, or on a canvas that takes no events: passed through.
    over->raycastTarget = false;
    EXPECT_EQ(EventSystem::RaycastAt(centre), first->object());
    first->SetEnabled(false);
    EXPECT_EQ(EventSystem::RaycastAt(centre), second->object());
    second->object()->SetActive(false);
    EXPECT_EQ(EventSystem::RaycastAt(centre), nullptr);
    // Switched back on so that one active target lies under the point, and the canvas flag is what
    // keeps it from being hit.
    first->SetEnabled(true);
    base->interactive = false;
    EXPECT_EQ(EventSystem::RaycastAt(centre), nullptr);
    // Taking no events does not stop drawing: the list still has items although nothing can be
    // hit.
    EXPECT_FALSE(Canvas::BuildDrawList().empty());
}

TEST_F(CanvasTest, PointerOverTheInterfaceIsAnsweredByTheHitTest) {
    Canvas* canvas = MakeCanvas();
    MakeWidget<Image>("Panel", canvas, {0, 0}, {200, 200});
    const Vector2 centre = testing_support::ScreenCentre();
    InputFeed::MouseMove(centre);
    engine_.Step(0.1);
    EXPECT_TRUE(Input::IsPointerOverUI());
    // The panel reaches 100 units from the centre, so 300 is well outside it.
    InputFeed::MouseMove(centre + Vector2(300, 0));
    engine_.Step(0.1);
    EXPECT_FALSE(Input::IsPointerOverUI());
    // A finger counts where it is, wherever the mouse was.
    InputFeed::TouchBegin(2, centre);
    engine_.Step(0.1);
    EXPECT_TRUE(Input::IsPointerOverUI());
}

TEST_F(CanvasTest, RectMaskClipsHitsAndTheDrawListRecordsTheClip) {
    Canvas* canvas = MakeCanvas();
    Image* viewport = MakeWidget<Image>("Viewport", canvas, {0, 0}, {200, 200});
    // Leaves the wide image as the one target here, so a hit cannot come from the viewport itself.
    viewport->raycastTarget = false;
    viewport->object()->AddComponent<RectMask>();
    Image* wide = MakeWidget<Image>("Wide", viewport, {150, 0}, {200, 100});
    const Vector2 centre = testing_support::ScreenCentre();
    // The wide image spans x 690 to 890 and the mask 540 to 740. Offset 75 is x 715, inside both;
    // offset 180 is x 820, inside the image but cut off by the mask.
    EXPECT_EQ(EventSystem::RaycastAt(centre + Vector2(75, 0)), wide->object());
    EXPECT_EQ(EventSystem::RaycastAt(centre + Vector2(180, 0)), nullptr);

    bool found = false;
    for (const UiDrawItem& item : Canvas::BuildDrawList())
        if (item.graphic == wide) {
            found = true;
            EXPECT_TRUE(item.clipped);
            ExpectRect(item.clipRect, 540, 300, 200, 200);
        }
    // Without this check, a list lacking the image would pass, as the expectations inside the loop
    // would not run.
    EXPECT_TRUE(found);
}

TEST_F(CanvasTest, NestedCanvasGroupsMultiplyAlphaAndCombineTheirFlags) {
    Canvas* canvas = MakeCanvas();
    Image* outer = MakeWidget<Image>("Outer", canvas, {0, 0}, {300, 300});
    Image* inner = MakeWidget<Image>("Inner", outer, {0, 0}, {100, 100});
    Image* leaf = MakeWidget<Image>("Leaf", inner, {0, 0}, {50, 50});
    auto* og = outer->object()->AddComponent<CanvasGroup>();
    auto* ig = inner->object()->AddComponent<CanvasGroup>();
    og->alpha = 0.5f;
    ig->alpha = 0.5f;
    og->interactable = false;
    ig->blocksRaycasts = false;
    leaf->color = Color(1, 1, 1, 0.8f);

    // Alpha is the product 0.5 * 0.5 = 0.25, and a flag is false as soon as one group on the way
    // up clears it: interactable by the outer, blocksRaycasts by the inner. The leaf's own 0.8
    // then gives 0.2.
    CanvasGroup::State s = CanvasGroup::StateOf(*leaf->object());
    EXPECT_FLOAT_EQ(s.alpha, 0.25f);
    EXPECT_FALSE(s.interactable);
    EXPECT_FALSE(s.blocksRaycasts);
    EXPECT_FLOAT_EQ(leaf->EffectiveColor().a, 0.2f);
    // State passes down, not up: the inner group's flag leaves the outer image alone.
    EXPECT_TRUE(CanvasGroup::StateOf(*outer->object()).blocksRaycasts);
    // The inner group lets hits through to the outer image.
    EXPECT_EQ(EventSystem::RaycastAt(testing_support::ScreenCentre()), outer->object());

    // Cuts the chain at the inner group, so its own 0.5 and its flags alone count for the leaf.
    ig->ignoreParentGroups = true;
    s = CanvasGroup::StateOf(*leaf->object());
    EXPECT_FLOAT_EQ(s.alpha, 0.5f);
    EXPECT_TRUE(s.interactable);
    // A disabled group counts as absent, and its ignoreParentGroups goes with it. Alpha is 0.5
    // again, now from the outer group, so the two flags are what tell the cases apart.
    ig->SetEnabled(false);
    s = CanvasGroup::StateOf(*leaf->object());
    EXPECT_FLOAT_EQ(s.alpha, 0.5f);
    EXPECT_FALSE(s.interactable);
    EXPECT_TRUE(s.blocksRaycasts);
}

TEST_F(CanvasTest, ACanvasBringsAnEventSystemWhenTheSceneHasNone) {
    EXPECT_EQ(EventSystem::current(), nullptr);
    MakeCanvas();
    ASSERT_NE(EventSystem::current(), nullptr);
    EXPECT_EQ(EventSystem::current()->object()->name(), "EventSystem");
    // The second canvas finds the event system already there and must not add another.
    MakeCanvas("Second");
    EXPECT_EQ(engine_.scene().FindObjectsOfType<EventSystem>().size(), 1u);
}

}  // namespace
