// The per-unit overlay of the battle HUD: action icons and the predicted-damage badge.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIObject.h"

namespace norvane {

class UnitOverlay : public engine::Component, public UIObject {
public:
    engine::Ref<engine::SceneObject> iconMVT;
    engine::Ref<engine::SceneObject> iconCBT;
    engine::Ref<engine::SceneObject> iconCBT2;
    engine::Ref<engine::SceneObject> SecondeAttaque;

    // The predicted-damage badge: background, number and death icon.
    engine::Ref<engine::Image> iconFondAffDG;
    engine::Ref<engine::Text> TextAffDG;
    engine::Ref<engine::Image> iconTDMAffDG;

    // Shows the badge with the number DG, or with the death icon when DG is -1.
    void AffichageDegats(int DG);
    // Hides the badge; parts the overlay lacks are skipped.
    void EffacageDegats();

    void Awake() override;
};

}  // namespace norvane
