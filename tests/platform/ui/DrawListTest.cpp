/*
 * Checks that the list kept by Canvas::DrawList equals one made from scratch by
 * Canvas::BuildDrawList, even when the interface changes in the middle of a frame. Ui builds the
 * scene, Changer applies a change during Update, and Describe and Hits turn a list into text: what
 * it draws and what a pointer would hit. HoverProbe counts enter and exit calls to show that the
 * event system follows the changes, and Canvas::DrawListVersion reveals whether the kept list was
 * rebuilt. The tests create an Engine before a Ui, whose objects then live in that engine's scene.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::Place;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs a change from inside a frame, after the event system has used the list.
struct Changer : Component {
    std::function<void()> change;
    void Update() override {
        // The stored function is taken out before it is called, so it runs in one frame only and
        // is not repeated by the next Step.
        if (change) std::exchange(change, nullptr)();
    }
};

// Counts calls instead of storing a flag, so a repeated enter or a needless exit cannot go
// unnoticed.
struct HoverProbe : Component, IPointerEnterHandler, IPointerExitHandler {
    int enters = 0;
    int exits = 0;
    void OnPointerEnter(PointerEventData&) override { ++enters; }
    void OnPointerExit(PointerEventData&) override { ++exits; }
};

// Every field of every item, exactly, so two lists compare as text with a readable difference.
std::vector<std::string> Describe(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> out;
    for (const UiDrawItem& i : items) {
        char buf[512];
        // Nine significant digits are enough to tell any two different floats apart, so equal text
        // means equal values. The pointer is included so that two graphics with the same path are
        // not taken for one another; it also means that texts are comparable only within one
        // scene.
        std::snprintf(buf, sizeof buf,
                      "%s#%p on %s rect %.9g %.9g %.9g %.9g clip %d %.9g %.9g %.9g %.9g colour %.9g %.9g %.9g "
                      "%.9g blocks %d interactable %d",
                      i.graphic->object()->Path().c_str(), static_cast<const void*>(i.graphic),
                      i.canvas->object()->name().c_str(), i.screenRect.x, i.screenRect.y, i.screenRect.width,
                      i.screenRect.height, i.clipped, i.clipRect.x, i.clipRect.y, i.clipRect.width,
                      i.clipRect.height, i.color.r, i.color.g, i.color.b, i.color.a, i.blocksRaycasts,
                      i.interactable);
        out.emplace_back(buf);
    }
    return out;
}

// What a pointer would hit on a grid over the whole screen.
std::vector<std::string> Hits(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> out;
    // Points lie 20 pixels apart, starting at 10: 64 x 40 on a 1280 x 800 screen. The size is read
    // at each call, so after a resize to 1920 x 1080 there are 96 x 54 and the result has another
    // length.
    for (int y = 10; y < Screen::height(); y += 20)
        for (int x = 10; x < Screen::width(); x += 20) {
            SceneObject* o = EventSystem::RaycastAt(items, Vector2(static_cast<float>(x), static_cast<float>(y)));
            // A miss gets an entry too, which keeps each entry tied to its grid point.
            out.push_back(o ? o->Path() : std::string("-"));
        }
    return out;
}

// Two canvases, groups, a mask, a nested canvas, a hidden and a disabled graphic.
struct Ui {
    Canvas* canvas;
    Canvas* overlay;
    Canvas* nested;
    SceneObject* panel;
    CanvasGroup* group;
    Image* button;
    HoverProbe* buttonProbe;
    Text* label;
    SceneObject* hidden;
    Image* off;
    RectMask* mask;
    Image* popup;
    Changer* changer;

    Ui() {
        canvas = MakeCanvas("Canvas");
        panel = CreateObject("Panel", &canvas->transform());
        Place(panel, {0, 0}, {500, 400});
        panel->AddComponent<Image>();
        group = panel->AddComponent<CanvasGroup>();
        // A value other than 1 makes the group visible in the list, so that switching the group
        // off changes the colours.
        group->alpha = 0.5f;
        button = MakeImage("Button", panel, {-100, 50}, {120, 60});
        buttonProbe = button->object()->AddComponent<HoverProbe>();
        SceneObject* labelObject = CreateObject("Label", &panel->transform());
        Place(labelObject, {0, -60}, {200, 40});
        label = labelObject->AddComponent<Text>();
        label->text = "Ready";
        // Centred on the button and made after it, so once active it covers the button's centre,
        // where the tests hold the mouse.
        hidden = MakeImage("Hidden", panel, {-100, 50}, {80, 80})->object();
        hidden->SetActive(false);
        off = MakeImage("Off", panel, {150, -120}, {60, 60});
        // The image is disabled while its object stays active, the other way for a graphic to be
        // left out; the hidden one has its whole object off.
        off->SetEnabled(false);
        SceneObject* nestedObject = CreateObject("Nested", &panel->transform());
        Place(nestedObject, {150, 120}, {100, 100});
        // A canvas inside the panel rather than a root one, so the badge still belongs under the
        // panel but is listed on a canvas of its own.
        nested = nestedObject->AddComponent<Canvas>();
        MakeImage("Badge", nestedObject, {0, 0}, {40, 40});
        Image* viewport = MakeImage("Viewport", canvas->object(), {0, -300}, {300, 100});
        mask = viewport->object()->AddComponent<RectMask>();
        // Reaches past the viewport on the right: the row spans x 540 to 940 and the mask ends at
        // 790, so turning the mask off changes both the clip and the hits.
        MakeImage("Row", viewport->object(), {100, 0}, {400, 50});

        overlay = MakeCanvas("Overlay");
        overlay->sortingOrder = 1;
        // Spans x 790 to 990 while the panel ends at 890. In the shared strip the canvas order
        // decides which is hit, so sorting the overlay below must show.
        popup = MakeImage("Popup", overlay->object(), {250, 0}, {200, 200});
        // Created after the canvases. The change is meant to come when the event system has
        // already used this frame's list, as that is when a kept list could go stale.
        changer = CreateObject("Changer")->AddComponent<Changer>();
    }

    // Static, so that a change can also add a graphic in the middle of a frame.
    static Image* MakeImage(const char* name, SceneObject* parent, Vector2 at, Vector2 size) {
        SceneObject* o = CreateObject(name, &parent->transform());
        Place(o, at, size);
        return o->AddComponent<Image>();
    }
    RectTransform* rectOf(Component* c) { return c->GetComponent<RectTransform>(); }
};

class DrawListTest : public ::testing::Test {
  protected:
    // screen_ is constructed before this body runs, so it exists before the size and dpi are
    // altered. There is no engine member, because one of the tests needs a new engine for each of
    // its cases.
    DrawListTest() {
        InputFeed::Reset();
        Screen::SetSize(1280, 800);
        Screen::SetDpi(96);
    }
    ~DrawListTest() override { InputFeed::Reset(); }
    testing_support::ScopedScreen screen_;
};

TEST_F(DrawListTest, AChangeDuringAFrameDrawsAndHitsAsAListBuiltFromScratch) {
    // The cases mix calls such as SetActive or SetParent with plain assignments to values such as
    // alpha and anchoredPosition, and the kept list has to follow both. The label text is expected
    // to show nothing because an item, as described here, carries no text and the label's rect
    // stays the same.
    struct Case {
        const char* name;
        std::function<void(Ui&)> change;
        // Whether the list or what it hits differs from before the change, so a stale list would fail.
        bool shows;
    } cases[] = {
        {"the text of a label", [](Ui& u) { u.label->text = "A much longer label"; }, false},
        {"an object switched off", [](Ui& u) { u.panel->SetActive(false); }, true},
        {"a hidden graphic switched on", [](Ui& u) { u.hidden->SetActive(true); }, true},
        {"a graphic moved to another canvas",
         [](Ui& u) { u.button->transform().SetParent(&u.popup->transform(), false); }, true},
        {"a sibling moved first", [](Ui& u) { u.label->transform().SetSiblingIndex(0); }, true},
        {"a canvas sorted below another", [](Ui& u) { u.overlay->sortingOrder = -1; }, true},
        {"a graphic destroyed at once", [](Ui& u) { DestroyImmediate(u.popup->object()); }, true},
        {"a graphic destroyed at the end of the frame", [](Ui& u) { Destroy(u.button->object()); }, true},
        {"an image component destroyed", [](Ui& u) { DestroyImmediate(u.button); }, true},
        {"a graphic disabled", [](Ui& u) { u.button->SetEnabled(false); }, true},
        {"a graphic enabled", [](Ui& u) { u.off->SetEnabled(true); }, true},
        {"a rect moved", [](Ui& u) { u.rectOf(u.button)->anchoredPosition = Vector2(30, -20); }, true},
        {"a rect resized", [](Ui& u) { u.rectOf(u.popup)->sizeDelta.x += 100; }, true},
        {"a rect re-anchored", [](Ui& u) { u.rectOf(u.button)->anchorMin = Vector2(0, 0); }, true},
        {"a pivot moved", [](Ui& u) { u.rectOf(u.popup)->pivot = Vector2(0, 1); }, true},
        {"a panel scaled", [](Ui& u) { u.panel->transform().SetLocalScale({1.5f, 1.5f, 1}); }, true},
        {"a colour", [](Ui& u) { u.popup->color = Color::red; }, true},
        {"a tint", [](Ui& u) { u.button->SetTint(Color(0.5f, 0.5f, 0.5f)); }, true},
        {"a group faded", [](Ui& u) { u.group->alpha = 0.25f; }, true},
        {"a group letting hits through", [](Ui& u) { u.group->blocksRaycasts = false; }, true},
        {"a group made not interactable", [](Ui& u) { u.group->interactable = false; }, true},
        {"a group disabled", [](Ui& u) { u.group->SetEnabled(false); }, true},
        {"a graphic no longer a raycast target", [](Ui& u) { u.popup->raycastTarget = false; }, true},
        {"a canvas no longer interactive", [](Ui& u) { u.overlay->interactive = false; }, true},
        {"a canvas disabled", [](Ui& u) { u.overlay->SetEnabled(false); }, true},
        {"a nested canvas sorted on its own", [](Ui& u) { u.nested->overrideSorting = true; }, true},
        {"a mask added", [](Ui& u) { u.panel->AddComponent<RectMask>(); }, true},
        {"a mask disabled", [](Ui& u) { u.mask->SetEnabled(false); }, true},
        {"a graphic created", [](Ui& u) { Ui::MakeImage("New", u.panel, {200, 0}, {90, 90}); }, true},
        {"a canvas scaled by a smaller reference", [](Ui& u) { u.canvas->SetReferenceResolution({640, 400}); },
         true},
        {"the screen resized", [](Ui&) { Screen::SetSize(1920, 1080); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case leaves the screen at 1920 x 1080, and a failed ASSERT could leave it so as
        // well, so the starting size is set again before the scene is built.
        Screen::SetSize(1280, 800);
        InputFeed::Reset();
        // A new engine and scene for each case, because many changes destroy or move objects that
        // the next case needs.
        Engine engine;
        Ui ui;
        // A still mouse over the button: the event system asks for the list every frame.
        const Vector2 mouse = ui.rectOf(ui.button)->screenRect().center();
        InputFeed::MouseMove(mouse);
        // Two frames bring the mouse into the event system and let the hover settle before the
        // state is recorded.
        engine.Step(kFrame);
        engine.Step(kFrame);
        const std::vector<std::string> before = Describe(Canvas::DrawList());
        const std::vector<std::string> hitsBefore = Hits(Canvas::DrawList());
        // The kept and the fresh list must agree before the change; otherwise a later difference
        // would say nothing about it. It is an ASSERT because the rest of the case builds on it.
        ASSERT_EQ(before, Describe(Canvas::BuildDrawList()));

        // Captures the case and the scene by reference, which holds because the function is run
        // and dropped within the Step below.
        ui.changer->change = [&] { c.change(ui); };
        engine.Step(kFrame);

        // Taken after the frame has ended, so a destruction deferred to the end of the frame is
        // already included.
        const std::vector<UiDrawItem> fresh = Canvas::BuildDrawList();
        const std::vector<std::string> freshHits = Hits(fresh);
        EXPECT_EQ(Describe(Canvas::DrawList()), Describe(fresh));
        EXPECT_EQ(Hits(Canvas::DrawList()), freshHits);
        // Guards the table itself. If a change left both the list and the hits as they were, a
        // stale list would pass the two comparisons above, so each case must differ exactly when
        // it says so.
        EXPECT_EQ(Describe(fresh) != before || freshHits != hitsBefore, c.shows);

        // The still mouse, a frame later, is over what a fresh hit test finds.
        engine.Step(kFrame);
        EXPECT_EQ(EventSystem::current()->hovered(-1), EventSystem::RaycastAt(Canvas::BuildDrawList(), mouse));
    }
}

TEST_F(DrawListTest, AStillMouseKeepsTheListAndAGraphicShownUnderItGetsOneEnter) {
    Engine engine;
    Ui ui;
    // Added while the object is inactive, so its counts start at zero and the first enter must
    // come from being shown.
    HoverProbe* hiddenProbe = ui.hidden->AddComponent<HoverProbe>();
    HoverProbe* panelProbe = ui.panel->AddComponent<HoverProbe>();
    InputFeed::MouseMove(ui.rectOf(ui.button)->screenRect().center());
    engine.Step(kFrame);
    EXPECT_EQ(ui.buttonProbe->enters, 1);
    // The button is what the mouse hits, yet the panel gets an enter too, because entering a child
    // also enters its parents.
    EXPECT_EQ(panelProbe->enters, 1);

    const std::uint64_t version = Canvas::DrawListVersion();
    // Nothing changes during these frames, so the version must stay: the event system asks for the
    // list and gets the kept one. The hover is not reported again either.
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_EQ(Canvas::DrawListVersion(), version);
    EXPECT_EQ(ui.buttonProbe->enters, 1);
    EXPECT_EQ(ui.buttonProbe->exits, 0);

    // Drawn over the button, under the mouse that has not moved.
    ui.changer->change = [&] { ui.hidden->SetActive(true); };
    engine.Step(kFrame);
    // A second frame is needed because the change happens in Update, after the pointer was
    // handled; the new hover is found in the frame that follows.
    engine.Step(kFrame);
    EXPECT_EQ(EventSystem::current()->hovered(-1), ui.hidden);
    EXPECT_EQ(hiddenProbe->enters, 1);
    EXPECT_EQ(ui.buttonProbe->exits, 1);
    // The hover went from one child of the panel to another, so the pointer did not leave the
    // panel: no exit and no second enter.
    EXPECT_EQ(panelProbe->enters, 1);
    EXPECT_EQ(panelProbe->exits, 0);

    // A raycast flag turned off by a plain field write gives the hover back to the button.
    ui.changer->change = [&] { ui.hidden->GetComponent<Image>()->raycastTarget = false; };
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(EventSystem::current()->hovered(-1), ui.button->object());
    EXPECT_EQ(hiddenProbe->exits, 1);
    // The second enter is the return to the button: one from the start, one after the covering
    // image stopped taking hits.
    EXPECT_EQ(ui.buttonProbe->enters, 2);
}

TEST_F(DrawListTest, WithNoPointerFramesNeverBuildTheList) {
    Engine engine;
    Ui ui;
    // The mouse was not moved after the reset, so this test has no pointer. One frame runs first,
    // so that anything done at start-up is already in the version read next.
    engine.Step(kFrame);
    const std::uint64_t version = Canvas::DrawListVersion();
    for (int i = 0; i < 10; ++i) {
        // The scene really changes in each frame, a move and a switch on or off, so an unchanged
        // version means that nobody asked for the list, not that it was still valid.
        ui.rectOf(ui.popup)->anchoredPosition.x += 5;
        ui.hidden->SetActive(i % 2 == 0);
        engine.Step(kFrame);
    }
    EXPECT_EQ(Canvas::DrawListVersion(), version);
    // With no pointer the answer is no without a hit test, so even this query must leave the
    // version as it was.
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EXPECT_EQ(Canvas::DrawListVersion(), version);
    // Asked for, it is built as from scratch.
    EXPECT_EQ(Describe(Canvas::DrawList()), Describe(Canvas::BuildDrawList()));
}

}  // namespace
