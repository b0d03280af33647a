// The purchase window of the challenge army pick: the grid of units on offer, the grid of units chosen,
// add and remove buttons and the points left. An army holds at most one hero of each class.
#pragma once

#include <vector>

#include "modes/Campaign.h"
#include "modes/UICampaignUnitStats.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UIsons.h"
#include "ui/widgets/WidgetButton.h"

namespace norvane {

class Unit;

class UICampaignUnit : public engine::Component {
  public:
    enum class _Tab { AllUnit = 0, SelectedUnit = 1 };
    enum class HeroKind { None, Guerrier, Mage, Pretresse };

    static constexpr int kColonnes = 7;
    static constexpr int kCellulesChoisies = 21;
    static constexpr float kEcartX = 80.0f, kEcartOffre = 90.0f, kEcartChoisis = 75.0f;
    static constexpr int kSonRefus = 20, kSonAjout = 18;

    int Budget = 40;
    engine::Ref<engine::Text> AffBudget;
    engine::Ref<Campaign> campaign;
    engine::Ref<UICampaignUnitStats> unitStats;
    engine::Ref<UIsons> MonUIsons;
    std::vector<WidgetButton> unitItemList, selectedItemList;
    int selectedID = 0;
    _Tab tab = _Tab::AllUnit;
    engine::Ref<engine::RectTransform> selectHighlightAllUnitT, selectHighlightSelectedT;
    engine::TemplateRef selectedUnit;
    engine::Ref<engine::Button> buttonAdd, buttonRemove;
    bool Guerrier = false, Mage = false, Pretresse = false;

    // Heroes are told by their object's name: "Guerrier1" to "Guerrier4" and so on.
    static HeroKind HeroClass(const Unit& unit);

    void OnAllItemButton(engine::SceneObject* cell);
    void OnSelectedItemButton(engine::SceneObject* cell);
    void OnAllItem(int newID);
    void OnSelectedItem(int newID);
    void OnAddButton();
    void OnRemoveButton();
    void UpdateTab();

    void Awake() override;
    void Start() override;

  private:
    void Son(int n);
    void Select(_Tab grid, int newID);
    bool* FlagOf(HeroKind kind);
    static int IndexIn(const std::vector<WidgetButton>& grid, const engine::SceneObject* cell);
    void ShowCell(WidgetButton& cell, const Unit* unit, bool hero);
    bool hasSelection_ = false;
};

}  // namespace norvane
