/*
 * Exercises the small interface widgets on a 1280 by 800 screen with a real canvas, simulated
 * pointer input and a recording audio backend. Objects are built in code or from templates,
 * pointer events are bound by component and method name as scene data would do it, and frames are
 * then stepped so the widgets react. Checks read the resulting positions, texts and flags, and
 * count the clips played. Input state and the audio backend are global, so the fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/NullAudioBackend.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTest.h"
#include "support/UiScene.h"
#include "ui/widgets/AudioClipImmediat.h"
#include "ui/widgets/BoutonToolTip.h"
#include "ui/widgets/Hover.h"
#include "ui/widgets/TooltipObject.h"
#include "ui/widgets/UIDestroyMe.h"
#include "ui/widgets/UIscale.h"
#include "ui/widgets/UItoggleImmediat.h"
#include "ui/widgets/WidgetButton.h"

using namespace engine;
using namespace norvane;

namespace {

class WidgetToolkitTest : public ::testing::Test {
  protected:
    WidgetToolkitTest() {
        InputFeed::Reset();
        RegisterGameComponents();
        AudioBackend::SetCurrent(&audio_);
        Screen::SetSize(1280, 800);
        // Made in the body because the canvas object needs engine_, which is constructed by then.
        canvas_ = testing_support::MakeCanvas();
    }
    ~WidgetToolkitTest() override {
        AudioBackend::SetCurrent(nullptr);
        InputFeed::Reset();
    }

    // A scene-data binding of a pointer event to a registered method of a component on `target`.
    static void Bind(SceneObject* on, EventTrigger::Type type, SceneObject* target, const char* component,
                     const char* method) {
        // An existing trigger is reused, so binding enter and then exit on one object gives one
        // component with two entries.
        auto* trigger = on->GetComponent<EventTrigger>();
        if (!trigger) trigger = on->AddComponent<EventTrigger>();
        EventTrigger::Entry entry;
        entry.type = type;
        PersistentCall call;
        call.target = target;
        call.component = component;
        call.method = method;
        entry.callback.persistentCalls().push_back(call);
        trigger->triggers.push_back(std::move(entry));
    }

    std::size_t Plays(const char* clip) const { return audio_.PlaysOf(clip).size(); }

    testing_support::ScopedScreen screen_;
    NullAudioBackend audio_;
    // Declared after audio_ and screen_, so the engine goes first and its objects never outlive
    // what they use.
    Engine engine_;
    Canvas* canvas_ = nullptr;
};

TEST_F(WidgetToolkitTest, InitBindsOnlyDirectChildrenAndTheLaterOfTwoNamesakes) {
    SceneObject* root = CreateObject("Button", &canvas_->transform());
    root->AddComponent<Image>();
    auto* button = root->AddComponent<Button>();
    // The return type is spelled out because the two returns give different pointer types, which a
    // lambda can't deduce on its own.
    auto add = [](SceneObject* parent, const char* name, bool text) -> Graphic* {
        SceneObject* o = CreateObject(name, &parent->transform());
        if (text) return o->AddComponent<Text>();
        return o->AddComponent<Image>();
    };
    // This grandchild Image is created ahead of the direct one, so a search that went into deeper
    // levels would meet it first and fail the icon check.
    SceneObject* deep = CreateObject("Other", &root->transform());
    add(deep, "Image", false);
    Graphic* icon = add(root, "Image", false);
    add(root, "Text", true);
    Graphic* secondText = add(root, "Text", true);

    WidgetButton w;
    w.rootObj = root;
    w.Init();
    EXPECT_EQ(w.rootT, &root->transform());
    EXPECT_EQ(w.button.get(), button);
    // The background is the root's own Image, while the icon is the child of that name.
    EXPECT_EQ(w.imageBG.get(), root->GetComponent<Image>());
    EXPECT_EQ(w.imageIcon.get(), icon);
    EXPECT_EQ(w.label.get(), secondText);
    // No child matches this field, so Init leaves it null instead of failing.
    EXPECT_FALSE(w.coolDown);
}

TEST_F(WidgetToolkitTest, CloneCopiesTheTemplateBesideItAtScaleOneAndLeavesTheTemplateAlone) {
    SceneObject* row = CreateObject("Row", &canvas_->transform());
    testing_support::Place(row, Vector2(0, 0), Vector2(400, 100));
    SceneObject* tpl = Instantiate("UI/WidgetButton", &row->transform());
    ASSERT_NE(tpl, nullptr);
    tpl->GetComponent<RectTransform>()->anchoredPosition = Vector2(100, 10);
    // The template is scaled to a half so that a copy which inherited the scale would show up
    // against the expected 1.
    tpl->transform().SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    WidgetButton first;
    first.rootObj = tpl;
    first.Init();

    WidgetButton copy = first.Clone("ItemButton2", Vector3(-35, 0, 0));
    ASSERT_TRUE(copy.rootObj);
    EXPECT_EQ(copy.rootObj->name(), "ItemButton2");
    EXPECT_EQ(copy.rootT->parent(), &row->transform());
    // The offset is added to the template's position: 100 - 35 is 65, and 10 + 0 stays 10.
    EXPECT_EQ(copy.rootObj->GetComponent<RectTransform>()->anchoredPosition, Vector2(65, 10));
    EXPECT_EQ(copy.rootT->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(tpl->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(tpl->GetComponent<RectTransform>()->anchoredPosition, Vector2(100, 10));
    // The copy's fields are its own parts.
    ASSERT_TRUE(copy.imageIcon && copy.label && copy.coolDown && copy.button);
    // The cloned fields must point below the copy's root. Pointers still aimed at the template
    // would change the wrong button.
    EXPECT_EQ(copy.imageIcon->object()->transform().parent(), copy.rootT);
    EXPECT_EQ(copy.label->object()->transform().parent(), copy.rootT);
    EXPECT_NE(copy.button.get(), first.button.get());

    // Its sounds are bound to itself: hover and click it, then make it not interactable.
    UiTest::Frames(engine_);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Row/ItemButton2"));
    EXPECT_EQ(Plays("UI_Survol"), 1u);
    EXPECT_EQ(Plays("UI_Clic"), 1u);
    copy.button->SetInteractable(false);
    // The pointer leaves the button first, so the next click enters it afresh. Without this the
    // hover count would stay at one for lack of a new enter, not because the button is disabled.
    UiTest::MoveTo(engine_, Vector2(0, 0));
    // The click still finds the disabled button and returns true; only its sounds are held back.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Row/ItemButton2"));
    EXPECT_EQ(Plays("UI_Survol"), 1u);
    EXPECT_EQ(Plays("UI_Clic"), 1u);
}

TEST_F(WidgetToolkitTest, TheTooltipOpensOnTheSideFacingTheCanvasCentre) {
    SceneObject* top = Instantiate("UI/TooltipCanvas");
    ASSERT_NE(top, nullptr);
    auto* card = top->GetComponentInChildren<TooltipObject>(true);
    ASSERT_NE(card, nullptr);
    Localisation::Ltxt.Set(300, "Title");
    // The hint is given slot 300 alone, so the body text has to come from the slot that follows
    // it.
    Localisation::Ltxt.Set(301, "Body");
    struct Case {
        float x;
        // The card sits 290 from the button's centre: 40 is half the button's width of 80, plus
        // 250. Left of the centre it opens to the right, so -200 gives 90. Zero counts as the
        // right half and opens to the left, at -290.
        float cardX;
    } cases[] = {{-200, -200 + 40 + 250}, {-0.5f, -0.5f + 290}, {0, -290}, {200, 200 - 290}};
    for (const Case& c : cases) {
        SceneObject* b = CreateObject("Hint", &canvas_->transform());
        testing_support::Place(b, Vector2(c.x, -100), Vector2(80, 40));
        b->AddComponent<Image>();
        auto* hint = b->AddComponent<BoutonToolTip>();
        hint->RefTexte = 300;
        hint->MonTooltipObject = card;
        Bind(b, EventTrigger::Type::PointerEnter, b, "BoutonToolTip", "SurvolMoi");
        Bind(b, EventTrigger::Type::PointerExit, b, "BoutonToolTip", "QuitteMoi");

        // The pointer works in screen coordinates, so the canvas offset is added to the screen's
        // centre.
        const Vector2 centre = testing_support::ScreenCentre() + Vector2(c.x, -100);
        UiTest::MoveTo(engine_, centre);
        ASSERT_TRUE(card->object()->activeSelf()) << c.x;
        auto* rect = card->GetComponent<RectTransform>();
        EXPECT_EQ(card->transform().parent(), &top->transform()) << c.x;
        EXPECT_NEAR(rect->anchoredPosition.x, c.cardX, 1e-3) << c.x;
        EXPECT_NEAR(rect->anchoredPosition.y, -100, 1e-3) << c.x;
        EXPECT_EQ(card->MonChampTitre->text, "Title");
        EXPECT_EQ(card->MonChampText->text, "Body");

        // Moving to the corner takes the pointer off the button, which fires the bound exit event
        // and hides the card.
        UiTest::MoveTo(engine_, Vector2(1, 1));
        EXPECT_FALSE(card->object()->activeSelf()) << c.x;
        // Removed at once, since the buttons at -0.5 and 0 nearly coincide and an old one could
        // take the next pointer event.
        DestroyImmediate(b);
    }
}

TEST_F(WidgetToolkitTest, AToggleStartsFromItsPreferenceAndItsListenersHearTheChange) {
    struct Case {
        bool hasKey;
        int stored;
        bool on;
        // A fresh toggle is off, so only a stored 1 changes it and is heard. Other values, 2
        // included, mean off and raise nothing.
        int heard;
    } cases[] = {{false, 0, false, 0}, {true, 0, false, 0}, {true, 1, true, 1}, {true, 2, false, 0}};
    for (const Case& c : cases) {
        SolidPlayerPrefs::DeleteKey("TestToggle");
        if (c.hasKey) SolidPlayerPrefs::SetInt("TestToggle", c.stored);
        SceneObject* o = CreateObject("Toggle", &canvas_->transform());
        auto* toggle = o->AddComponent<Toggle>();
        int heard = 0;
        // Added before the component and before the first frame, or the change made from the
        // preference would go unheard.
        toggle->onValueChanged.AddListener([&](bool) { ++heard; });
        o->AddComponent<UItoggleImmediat>()->MaPref = "TestToggle";
        UiTest::Frames(engine_);
        EXPECT_EQ(toggle->isOn(), c.on) << c.stored;
        EXPECT_EQ(heard, c.heard) << c.stored;
        DestroyImmediate(o);
    }
    SolidPlayerPrefs::DeleteKey("TestToggle");
}

TEST_F(WidgetToolkitTest, HoverBobsAboveItsRestHeightWithARandomPhase) {
    struct Case {
        float magnitude;
    } cases[] = {{0.0f}, {2.0f}};
    for (const Case& c : cases) {
        Random::InitState(7);
        const float expectedPhase = Random::Range(0.0f, 3.1415927f);
        // Seeding again rewinds the source, so the component's own draw yields the phase just
        // computed by hand.
        Random::InitState(7);
        SceneObject* o = CreateObject("Bob");
        o->transform().SetLocalPosition(Vector3(3, 5, 4));
        auto* hover = o->AddComponent<Hover>();
        hover->magnitude = c.magnitude;
        hover->frequency = 2.0f;
        UiTest::Frames(engine_);
        EXPECT_FLOAT_EQ(hover->offset, expectedPhase);
        // The anchor is the height the object had when the component started, and the motion is
        // measured from it.
        EXPECT_FLOAT_EQ(hover->anchor, 5.0f);
        for (int i = 0; i < 120; ++i) {
            UiTest::Frames(engine_);
            const Vector3 p = o->transform().localPosition();
            EXPECT_EQ(p.x, 3.0f);
            EXPECT_EQ(p.z, 4.0f);
            EXPECT_GE(p.y, 5.0f - 1e-4f);
            // The sine is raised by one, so the height swings from the rest height to twice the
            // magnitude above it: 5 to 9 for a magnitude of 2. A magnitude of 0 stays at 5.
            EXPECT_LE(p.y, 5.0f + 2.0f * c.magnitude + 1e-4f);
            const double want = 5.0 + c.magnitude * (std::sin(Time::time() * 2.0 + hover->offset) + 1.0);
            EXPECT_NEAR(p.y, want, 1e-3);
        }
        DestroyImmediate(o);
    }
}

TEST_F(WidgetToolkitTest, OneJobComponentsDoTheirOneJob) {
    // A size boost, applied once.
    SceneObject* big = CreateObject("Big");
    big->transform().SetLocalScale(Vector3(2, 2, 2));
    big->AddComponent<UIscale>();
    UiTest::Frames(engine_, 3);
    // One boost is a factor of 1.3, so 2 becomes 2.6. Applied on each of the three frames it would
    // pass 4.
    EXPECT_NEAR(big->transform().localScale().x, 2.6f, 1e-5);

    // A delayed sound: not before its delay, once after it.
    SceneObject* later = CreateObject("Later");
    // Inactive until Son and Delai are set, so the delay starts from complete fields.
    later->SetActive(false);
    auto* delayed = later->AddComponent<AudioClipImmediat>();
    delayed->Son = AudioClip::Load("UI/Son03");
    delayed->Delai = 0.5f;
    later->SetActive(true);
    // The half-second delay falls between the 20th and the 40th frame, so this check sits before
    // it and the next one after it.
    UiTest::Frames(engine_, 20);
    EXPECT_EQ(audio_.PlaysOf(delayed->Son->name()).size(), 0u);
    UiTest::Frames(engine_, 20);
    EXPECT_EQ(audio_.PlaysOf(delayed->Son->name()).size(), 1u);

    // The animation-event target plays a clip by path and removes its object.
    SceneObject* gone = CreateObject("Gone");
    auto* me = gone->AddComponent<UIDestroyMe>();
    me->PlayMySoundPath("UI/Son04");
    me->PlayMySoundPath("");
    EXPECT_EQ(audio_.PlaysOf(AudioClip::Load("UI/Son04")->name()).size(), 1u);
    // A Ref turns false once its object is gone, where a raw pointer could not be tested safely
    // after the removal.
    Ref<SceneObject> watch(gone);
    me->HeuredeMourir();
    UiTest::Frames(engine_);
    EXPECT_FALSE(watch);
}

}  // namespace
