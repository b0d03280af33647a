// The per-unit overlay of the battle HUD: HP text and bar, action icons, effect icons and the
// predicted-damage badge, bound by name to the children of its object.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/UIObject.h"

namespace norvane {

class Unit;

class UnitOverlay : public engine::Component, public UIObject {
  public:
    static constexpr int kEffectSlots = 8;

    // None, or a destroyed unit, means the overlay is free.
    engine::Ref<Unit> unit;
    engine::Ref<engine::Image> iconMVT;
    engine::Ref<engine::Image> iconCBT;
    engine::Ref<engine::Image> SecondeAttaque;
    engine::Ref<engine::Image> iconCBT2;
    engine::Ref<engine::Text> textHP;
    engine::Ref<engine::Image> barHPFond;
    std::vector<engine::Ref<engine::Image>> iconEffet;
    std::vector<engine::Ref<engine::Text>> textEffet;

    // The predicted-damage badge: background, number and death icon.
    engine::Ref<engine::Image> iconFondAffDG;
    engine::Ref<engine::Text> TextAffDG;
    engine::Ref<engine::Image> iconTDMAffDG;

    // Scene data: optional labels emptied when bound, and a slider nothing drives.
    engine::Ref<engine::Text> lbText;
    engine::Ref<engine::Text> lbTextShadow;
    engine::Ref<engine::RectTransform> TransformbarHP;
    engine::Ref<engine::Slider> barHP;

    // Binds the parts from the named children of the object; may run again, the lists start afresh.
    void Init();
    // A bound copy under the same parent and at this overlay's scale, named `name` or this name + "(Clone)".
    UnitOverlay* Clone(const std::string& name) const;

    // Shows the badge with the number DG, or with the death icon when DG is -1.
    void AffichageDegats(int DG);
    // Hides the badge; parts the overlay lacks are skipped.
    void EffacageDegats();

    bool IsFree() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void Unsubscribe();
    // What a unit asks of its overlay; only the overlay that is the unit's own answers.
    void OnUnitAffichageDG(Unit* u, int DG);
    void OnUnitEffaceDG(Unit* u);
    void OnUnitRewindActions(Unit* u);
};

}  // namespace norvane
