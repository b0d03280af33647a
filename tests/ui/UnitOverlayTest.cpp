/*
 * Tests the overlay shown over a unit, mainly its damage badge, which displays either a number or
 * a death icon. The overlay comes from a UI template, and its parts are checked by scene path,
 * both in the template and in clones. Badge changes are made directly through AffichageDegats and
 * EffacageDegats, or through static unit events that reach several overlays at once. In the second
 * case an overlay may react only if the unit raising the event refers to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UnitOverlay.h"
#include "units/Unit.h"

using namespace engine;
using norvane::UnitOverlay;

namespace {

class UnitOverlayTest : public ::testing::Test {
  protected:
    // A failed instantiation leaves the pointer null instead of crashing here; the tests assert on
    // it first.
    UnitOverlayTest() {
        norvane::RegisterGameComponents();
        SceneObject* o = Instantiate("UI/UnitOverlay");
        overlay_ = o ? o->GetComponent<UnitOverlay>() : nullptr;
    }

    // What the player sees of the badge: background, number and death icon.
    struct Badge {
        bool background, number, death;
        bool operator==(const Badge&) const = default;
    };
    // isActiveAndEnabled needs both the component and its object, parents included, to be on, so
    // it reports real visibility. The three parts are dereferenced unchecked, which is why the
    // test with missing parts does not call this.
    Badge Seen() const {
        const Image* fond = overlay_->iconFondAffDG.get();
        const Text* number = overlay_->TextAffDG.get();
        const Image* death = overlay_->iconTDMAffDG.get();
        return {fond->isActiveAndEnabled(), number->isActiveAndEnabled(), death->isActiveAndEnabled()};
    }

    Engine engine_;
    UnitOverlay* overlay_ = nullptr;
};

TEST_F(UnitOverlayTest, TheTemplateBindsItsNamedPartsAndStartsWithTheBadgeHidden) {
    ASSERT_NE(overlay_, nullptr);
    // Each bound reference is paired with the path of the object it should point to, so a binding
    // to the wrong child fails even if the component type fits.
    const struct {
        const Component* part;
        const char* path;
    } parts[] = {{overlay_->iconMVT.get(), "NonInteractif/IconMVT"},
                 {overlay_->iconCBT.get(), "NonInteractif/IconCBT"},
                 {overlay_->SecondeAttaque.get(), "NonInteractif/SecondeAttaque"},
                 {overlay_->iconCBT2.get(), "NonInteractif/IconCBT2"},
                 {overlay_->textHP.get(), "NonInteractif/TextHP"},
                 {overlay_->barHPFond.get(), "NonInteractif/BarHPFond"},
                 {overlay_->TransformbarHP.get(), "NonInteractif/HPBar/Bar"},
                 {overlay_->iconFondAffDG.get(), "NonInteractif/FondAffDG"},
                 {overlay_->TextAffDG.get(), "NonInteractif/FondAffDG/TextAffDG"},
                 {overlay_->iconTDMAffDG.get(), "NonInteractif/FondAffDG/TDMAffDG"}};
    for (const auto& p : parts) {
        ASSERT_NE(p.part, nullptr) << p.path;
        EXPECT_EQ(p.part->object()->Path(), std::string("UnitOverlay/") + p.path);
    }
    ASSERT_EQ(overlay_->iconEffet.size(), 8u);
    ASSERT_EQ(overlay_->textEffet.size(), 8u);
    // Indices start at 0 and object names at 1: slot 0 is Effect1 and slot 7 is Effect8. Icon and
    // text of one slot live on different branches, so both paths are checked to keep the pairs
    // aligned.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(overlay_->iconEffet[i]->object()->Path(), "UnitOverlay/Effects/Effect" + std::to_string(i + 1));
        EXPECT_EQ(overlay_->textEffet[i]->object()->Path(),
                  "UnitOverlay/NonInteractif/TextEffect" + std::to_string(i + 1));
    }
    EXPECT_EQ(Seen(), (Badge{false, false, false}));
    EXPECT_EQ(overlay_->rootObj.get(), overlay_->object());
    EXPECT_EQ(overlay_->rootT, &overlay_->object()->transform());
}

TEST_F(UnitOverlayTest, OnlyTheEffectIconsTakeThePointer) {
    ASSERT_NE(overlay_, nullptr);
    // The true argument includes inactive children, so hidden parts that would block the pointer
    // once shown are tested as well.
    for (Graphic* g : overlay_->object()->GetComponentsInChildren<Graphic>(true)) {
        const std::string path = g->object()->Path();
        // The first test is a prefix match and the second rejects deeper paths:
        // UnitOverlay/Effects/Effect1 counts as an icon, while a child of it, having one more
        // slash, does not and must let the pointer through.
        const bool effectIcon = path.rfind("UnitOverlay/Effects/Effect", 0) == 0 &&
                                path.find('/', std::string("UnitOverlay/Effects/").size()) == std::string::npos;
        EXPECT_EQ(g->raycastTarget, effectIcon) << path;
    }
}

TEST_F(UnitOverlayTest, ACloneIsBoundToItsOwnPartsUnderTheSameParentAtTheSameScale) {
    ASSERT_NE(overlay_, nullptr);
    SceneObject* holder = CreateObject("Holder");
    overlay_->object()->transform().SetParent(&holder->transform());
    // A scale other than 1 shows that the clone copies it instead of falling back to a default.
    overlay_->object()->transform().SetLocalScale(Vector3(0.8f, 0.8f, 0.8f));
    // The empty name covers the fallback, where the clone is called UnitOverlay(Clone).
    for (const std::string& name : {std::string("Named"), std::string()}) {
        UnitOverlay* copy = overlay_->Clone(name);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->object()->name(), name.empty() ? "UnitOverlay(Clone)" : name);
        EXPECT_EQ(copy->object()->transform().parent(), &holder->transform());
        EXPECT_EQ(copy->object()->transform().localScale(), Vector3(0.8f, 0.8f, 0.8f));
        ASSERT_EQ(copy->iconEffet.size(), 8u);
        // Two levels up from IconMVT, past NonInteractif, must be the clone's own root; a
        // reference still bound to the source would lead to the source's root.
        EXPECT_EQ(copy->iconMVT->object()->transform().parent()->parent(), &copy->object()->transform());
        EXPECT_NE(copy->TextAffDG.get(), overlay_->TextAffDG.get());
        copy->AffichageDegats(5);
        EXPECT_EQ(copy->TextAffDG->text, "5");
        // Writing 5 into the clone must leave the source's number disabled, which shows that the
        // two share no text part.
        EXPECT_FALSE(overlay_->TextAffDG->enabled());
    }
}

TEST_F(UnitOverlayTest, MinusOneShowsTheDeathIconAndANumberShowsThatNumber) {
    ASSERT_NE(overlay_, nullptr);
    overlay_->AffichageDegats(-1);
    EXPECT_EQ(Seen(), (Badge{true, false, true}));

    // Zero is an ordinary damage value here and is displayed as such; only -1 is tested as the
    // death preview.
    for (int damage : {0, 7, 125}) {
        overlay_->AffichageDegats(damage);
        EXPECT_EQ(Seen(), (Badge{true, true, false})) << damage;
        EXPECT_EQ(overlay_->TextAffDG->text, std::to_string(damage));
    }

    // A death preview after a number hides the number.
    overlay_->AffichageDegats(-1);
    EXPECT_EQ(Seen(), (Badge{true, false, true}));
}

TEST_F(UnitOverlayTest, EffacageDegatsHidesTheWholeBadge) {
    ASSERT_NE(overlay_, nullptr);
    // Both badge forms are cleared, since each turns on a different part beside the background.
    for (int damage : {-1, 9}) {
        overlay_->AffichageDegats(damage);
        overlay_->EffacageDegats();
        EXPECT_EQ(Seen(), (Badge{false, false, false})) << damage;
    }
}

// The unit does not see its overlay: it raises its events, and only the overlay that is its own answers.
TEST_F(UnitOverlayTest, AUnitsBadgeAndRewindReachOnlyItsOwnOverlay) {
    ASSERT_NE(overlay_, nullptr);
    // The clone listens to the same static events but belongs to no unit yet, so it serves as the
    // control that must stay unchanged.
    UnitOverlay* other = overlay_->Clone("Other");
    ASSERT_NE(other, nullptr);
    norvane::Unit* unit = CreateObject("Unit")->AddComponent<norvane::Unit>();
    unit->MonUnitOverlay = overlay_;

    for (int damage : {-1, 7}) {
        norvane::Unit::onUnitAffichageDGE.Raise(unit, damage);
        // For -1 this expects background and death icon, for 7 background and number.
        EXPECT_EQ(Seen(), (Badge{true, damage >= 0, damage < 0})) << damage;
        EXPECT_FALSE(other->iconFondAffDG->object()->activeSelf()) << damage;
        unit->EffaceDG();
        EXPECT_EQ(Seen(), (Badge{false, false, false})) << damage;
    }

    // The second attack's icon comes back only while its picture is shown.
    for (bool second : {false, true}) {
        // The icons of both overlays are switched off before each pass, so one that is on
        // afterwards was turned on by the rewind event. SecondeAttaque is set on both, leaving
        // ownership as the only difference.
        for (UnitOverlay* o : {overlay_, other}) {
            for (Image* icon : {o->iconMVT.get(), o->iconCBT.get(), o->iconCBT2.get()})
                icon->object()->SetActive(false);
            o->SecondeAttaque->SetEnabled(second);
        }
        norvane::Unit::onUnitRewindActionsE.Raise(unit);
        EXPECT_TRUE(overlay_->iconMVT->object()->activeSelf()) << second;
        EXPECT_TRUE(overlay_->iconCBT->object()->activeSelf()) << second;
        // iconCBT2 must match SecondeAttaque: it stays off in the first pass and returns in the
        // second.
        EXPECT_EQ(overlay_->iconCBT2->object()->activeSelf(), second);
        EXPECT_FALSE(other->iconMVT->object()->activeSelf()) << second;
        EXPECT_FALSE(other->iconCBT->object()->activeSelf()) << second;
    }

    // Handed to another overlay once its own is gone, the unit's requests follow it there.
    unit->MonUnitOverlay = other;
    // The first overlay is destroyed after the unit has been given the other one. The next event
    // must then reach the new owner without the destroyed one getting in the way.
    DestroyImmediate(overlay_->object());
    norvane::Unit::onUnitAffichageDGE.Raise(unit, 3);
    EXPECT_EQ(other->TextAffDG->text, "3");
}

TEST_F(UnitOverlayTest, MissingBadgePartsAreSkipped) {
    ASSERT_NE(overlay_, nullptr);
    // These pointers are taken before the references are reset, because afterwards the overlay no
    // longer leads to the background.
    Text* number = overlay_->TextAffDG.get();
    SceneObject* background = overlay_->iconFondAffDG->object();
    overlay_->iconFondAffDG.reset();
    overlay_->iconTDMAffDG.reset();

    overlay_->AffichageDegats(4);
    // enabled() is used and not isActiveAndEnabled: the text is a child of the background object,
    // which stays inactive here, so the text is switched on without being visible.
    EXPECT_TRUE(number->enabled());
    EXPECT_EQ(number->text, "4");
    EXPECT_FALSE(background->activeSelf());
    overlay_->EffacageDegats();
    EXPECT_FALSE(number->enabled());

    // An overlay without any badge part takes every call.
    UnitOverlay* bare = CreateObject("Bare")->AddComponent<UnitOverlay>();
    bare->AffichageDegats(-1);
    bare->AffichageDegats(3);
    bare->EffacageDegats();
    EXPECT_FALSE(bare->TextAffDG);
}

}  // namespace
