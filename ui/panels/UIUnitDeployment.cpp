/*
 * Shows the units still to be placed as a small ring of icons around the one on offer.
 * FactionManager holds the list and the index of the offer, while the panel keeps neither. Each
 * arrow press, automatic placement or deployment event therefore changes that state first and then
 * redraws everything from it in UpdateDisplay. The redraw also ends the step: once FactionManager
 * reports the deployment complete, it goes through OnCompleteButton instead of waiting for a
 * press.
 */
#include "ui/panels/UIUnitDeployment.h"

#include <algorithm>
#include <string>

#include "battle/flow/FactionManager.h"
#include "platform/Screen.h"
#include "ui/ScenePanel.h"
#include "units/Unit.h"

namespace norvane {

void UIUnitDeployment::Show() {
    UIUnitDeployment* p = ScenePanel(instance, "UIUnitDeployment.Show");
    if (!p) return;
    isOn = true;
    p->object()->SetActive(true);
    p->UpdateDisplay();
}

void UIUnitDeployment::Hide() {
    UIUnitDeployment* p = ScenePanel(instance, "UIUnitDeployment.Hide");
    if (!p) return;
    isOn = false;
    p->object()->SetActive(false);
}

void UIUnitDeployment::Awake() {
    instance = this;
    thisObj = object();
    for (WidgetButton& b : unitIconList) b.Init();
    buttonAutoDoneObject.Init();
}

void UIUnitDeployment::Start() {
    isOn = false;
    object()->SetActive(false);
    // The halving is done on integers, so a width of 1365 gives 682.
    if (engine::SceneObject* a = anchor.get())
        a->transform().SetPosition({static_cast<float>(engine::Screen::width() / 2), 0.0f, 0.0f});
}

void UIUnitDeployment::OnEnable() {
    FactionManager::onUnitDeployedE.Add(this, &UIUnitDeployment::OnUnitDeployed);
}

void UIUnitDeployment::OnDisable() {
    FactionManager::onUnitDeployedE.Remove(this, &UIUnitDeployment::OnUnitDeployed);
}

void UIUnitDeployment::OnDestroy() {
    // The check leaves the reference alone if another panel has registered itself since.
    if (instance.get() == this) instance.reset();
}

void UIUnitDeployment::OnUnitDeployed(Unit*) {
    UpdateDisplay();
}

void UIUnitDeployment::OnNextButton() {
    FactionManager::PrevDeployingUnitID();
    UpdateDisplay();
}

void UIUnitDeployment::OnPrevButton() {
    FactionManager::NextDeployingUnitID();
    UpdateDisplay();
}

// Serves both the button and UpdateDisplay. With units left it places them and redraws, and that
// redraw comes back here to finish if nothing remains, so one press can do both.
void UIUnitDeployment::OnCompleteButton() {
    if (FactionManager::IsDeploymentComplete()) {
        FactionManager::CompleteDeployment();
        return;
    }
    FactionManager::AutoDeployCurrentFaction();
    UpdateDisplay();
}

std::vector<Unit*> UIUnitDeployment::Visibles(const std::vector<engine::Ref<Unit>>& list, int offered) {
    const int n = static_cast<int>(list.size());
    std::vector<Unit*> visibles;
    if (n == 0) return visibles;
    // Adding n before the second modulo also brings a negative index into 0..n-1: -1 with four
    // units gives 3.
    const int k = ((offered % n) + n) % n;
    auto rotated = [&](int i) { return list[static_cast<std::size_t>((k + i) % n)].get(); };
    // The first m entries run forward from the offer and the rest count back from the end of the
    // ring, so no unit appears twice. Seven units with offer 6 give 6, 0, 1, 4, 5; three units
    // with offer 0 give 0, 1, 2.
    const int m = std::min(3, n / 2 + 1);
    int back = n < 5 ? 1 : 2;
    for (int i = 0; i < std::min(kSlots, n); ++i) visibles.push_back(i < m ? rotated(i) : rotated(n - back--));
    return visibles;
}

void UIUnitDeployment::UpdateDisplay() {
    const std::vector<engine::Ref<Unit>>& list = FactionManager::GetDeployingUnitList();
    if (engine::Text* t = lbUndeployedCount.get()) t->SetText(std::to_string(list.size()));
    const std::vector<Unit*> v = Visibles(list, FactionManager::GetDeployingUnitID());
    // Three or four units keep the one just before the offer in its own slot, left of the offer.
    int slots[kSlots] = {0, 1, 2, 3, 4};
    if (v.size() == 3) slots[2] = 4;
    if (v.size() == 4) slots[3] = 4;
    // Hiding every slot first clears icons of units already placed and the slots skipped by the
    // remapping, such as 2 and 3 with three units.
    for (int s = 0; s < kSlots; ++s) Slot(s, nullptr);
    for (std::size_t i = 0; i < v.size(); ++i) Slot(slots[i], v[i]);

    if (FactionManager::IsDeploymentComplete()) {
        OnCompleteButton();
        return;
    }
    // The button places the rest automatically, so it is offered exactly while units are left to place.
    if (engine::SceneObject* b = buttonAutoDoneObject.rootObj.get()) b->SetActive(true);
}

// A null unit hides the slot. An index past the icon list is ignored, so fewer than five icons can
// be set up.
void UIUnitDeployment::Slot(int index, Unit* unit) {
    if (index < 0 || index >= static_cast<int>(unitIconList.size())) return;
    WidgetButton& b = unitIconList[static_cast<std::size_t>(index)];
    engine::SceneObject* root = b.rootObj.get();
    if (!root) return;
    root->SetActive(unit != nullptr);
    if (!unit) return;
    if (engine::Image* icon = b.imageIcon.get()) icon->SetSprite(unit->iconSprite);
    if (engine::Text* label = b.label.get()) label->SetText(unit->unitName);
}

}  // namespace norvane
