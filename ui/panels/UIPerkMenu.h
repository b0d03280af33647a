// The banner (perk) menu of battles and of the challenge army screen: a grid of banners, the details of
// the selected one and its purchase.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/panels/PerkItem.h"
#include "ui/widgets/WidgetButton.h"

namespace norvane {

class Unit;

class UIPerkMenu : public engine::Component {
  public:
    static constexpr float kEcartColonne = 65.0f;
    static constexpr float kEcartLigne = 70.0f;
    static constexpr int kColonnes = 5;
    static constexpr float kHauteurLigne = 60.0f;

    static inline engine::Ref<UIPerkMenu> instance;
    static inline bool isOn = true;

    // When false the opening button is always hidden.
    bool BoutonBanniereActif = false;
    engine::Ref<engine::SceneObject> perkButtonObj;
    engine::Ref<engine::SceneObject> menuObj;
    engine::Ref<engine::Text> lbPerkPoint;
    engine::Ref<engine::RectTransform> scrollViewContent;
    bool assignItemManually = false;
    std::vector<PerkItem> itemList;
    // The first item, template of the generated ones.
    engine::Ref<engine::SceneObject> backupItemObj;
    engine::Ref<engine::SceneObject> selectHighlightT;
    int selectedID = -1;
    engine::Ref<engine::Text> lbName;
    engine::Ref<engine::Text> lbtype;
    engine::Ref<engine::Text> lbDesp;
    engine::Ref<engine::Text> lbReq;
    engine::Ref<engine::Image> lbicone;
    engine::Ref<engine::Text> lbPurchased;
    WidgetButton butPurchase;
    engine::Color colorSelected{1.0f, 0.29411766f, 0.29411766f, 1.0f};
    engine::Color colorNormal{0.5f, 0.5f, 0.5f, 0.76862746f};
    engine::Color colorUnavailable{0.55f, 0.55f, 0.55f, 1.0f};

    static void Show(bool showPerkMenu);
    static void Hide(bool hidePerkButton);
    // Deactivates the menu's whole object, for scenes that play without banners.
    static void Disable();
    void _Show(bool showPerkMenu);
    void _Hide(bool hidePerkButton);

    void OnItemButton(engine::SceneObject* butObj);
    void OnPurchaseButton();
    void OnPerkButton();
    void OnCloseButton() { _Hide(false); }
    void OnUnitSelected(Unit* unit);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void GenerateItems();
    void AssignItems();
    void BindItem(PerkItem& item);
    void SelectItem(int index);
    void UpdateDetails();
    void SetItemState(PerkItem& item, _ItemState state);
    void RefreshItemStates();
    void UpdatePerkPoint(int = 0);
};

}  // namespace norvane
