#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UnitOverlay.h"

using namespace engine;
using norvane::UnitOverlay;

namespace {

class UnitOverlayTest : public ::testing::Test {
  protected:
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
    Badge Seen() const {
        const Image* fond = overlay_->iconFondAffDG.get();
        const Text* number = overlay_->TextAffDG.get();
        const Image* death = overlay_->iconTDMAffDG.get();
        return {fond->isActiveAndEnabled(), number->isActiveAndEnabled(), death->isActiveAndEnabled()};
    }

    Engine engine_;
    UnitOverlay* overlay_ = nullptr;
};

TEST_F(UnitOverlayTest, TheTemplateBindsTheIconsAndStartsWithTheBadgeHidden) {
    ASSERT_NE(overlay_, nullptr);
    const struct {
        const Ref<SceneObject>& icon;
        const char* child;
    } icons[] = {{overlay_->iconMVT, "IconMVT"},
                 {overlay_->iconCBT, "IconCBT"},
                 {overlay_->SecondeAttaque, "SecondeAttaque"},
                 {overlay_->iconCBT2, "IconCBT2"}};
    for (const auto& i : icons) {
        ASSERT_TRUE(i.icon) << i.child;
        EXPECT_EQ(i.icon->Path(), std::string("UnitOverlay/NonInteractif/") + i.child);
        EXPECT_NE(i.icon->GetComponent<Image>(), nullptr) << i.child;
    }
    EXPECT_EQ(Seen(), (Badge{false, false, false}));
    EXPECT_EQ(overlay_->rootObj.get(), overlay_->object());
    EXPECT_EQ(overlay_->rootT, &overlay_->object()->transform());
}

TEST_F(UnitOverlayTest, MinusOneShowsTheDeathIconAndANumberShowsThatNumber) {
    ASSERT_NE(overlay_, nullptr);
    overlay_->AffichageDegats(-1);
    EXPECT_EQ(Seen(), (Badge{true, false, true}));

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
    for (int damage : {-1, 9}) {
        overlay_->AffichageDegats(damage);
        overlay_->EffacageDegats();
        EXPECT_EQ(Seen(), (Badge{false, false, false})) << damage;
    }
}

TEST_F(UnitOverlayTest, MissingBadgePartsAreSkipped) {
    ASSERT_NE(overlay_, nullptr);
    Text* number = overlay_->TextAffDG.get();
    SceneObject* background = overlay_->iconFondAffDG->object();
    overlay_->iconFondAffDG.reset();
    overlay_->iconTDMAffDG.reset();

    overlay_->AffichageDegats(4);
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
