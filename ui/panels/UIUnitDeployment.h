// The manual deployment panel: units left to place, a carousel of up to five of them around the one on
// offer, the arrows that move the offer, and the button that completes the step.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetButton.h"

namespace norvane {

class Unit;

class UIUnitDeployment : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> anchor;
    // Slots: 0 the unit on offer, 1 and 2 the next two, 3 two places before it, 4 the one just before.
    std::vector<WidgetButton> unitIconList;
    WidgetButton buttonAutoDoneObject;
    engine::Ref<engine::Text> lbUndeployedCount;
    engine::Ref<engine::SceneObject> thisObj;

    static inline engine::Ref<UIUnitDeployment> instance;
    static inline bool isOn = true;

    static constexpr int kSlots = 5;

    static void Show();
    static void Hide();

    // The arrows' calls are crossed on purpose: "next" steps back in the list, "prev" steps forward.
    void OnNextButton();
    void OnPrevButton();
    void OnCompleteButton();
    void OnUnitDeployed(Unit* unit);

    // The units the carousel shows, in slot order of its first entries (see the slot table above).
    static std::vector<Unit*> Visibles(const std::vector<engine::Ref<Unit>>& list, int offered);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void UpdateDisplay();
    void Slot(int index, Unit* unit);
};

}  // namespace norvane
