/*
 * Switches the campaign menu between its unit tab, its perk tab and the level-select panel by
 * showing and hiding their objects. The tab member remembers which tab is open, even while level
 * select covers both, so that BackFromLevel can restore it. Update keeps the points label in step
 * with the perk currency.
 */
#include "modes/UICampaign.h"

#include <string>

#include "modes/Campaign.h"
#include "platform/SceneManager.h"
#include "units/PerkManager.h"

namespace norvane {

void UICampaign::Montre(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* s = o.get()) s->SetActive(on);
}

void UICampaign::Start() {
    switchButton.Init();
    Montre(SceneMenuObj, false);
}

void UICampaign::Update() {
    // The text changes only with the currency, so nothing is rebuilt on a quiet frame.
    const int points = PerkManager::GetPerkCurrency();
    // shownPoints_ starts at -1, so a balance of 0 is still written on the first frame.
    if (points == shownPoints_) return;
    shownPoints_ = points;
    if (engine::Text* t = lbPoints.get()) t->SetText("$" + std::to_string(points));
}

void UICampaign::OnSwitchButton() {
    if (tab == _Tab::Perk) {
        tab = _Tab::Unit;
        Montre(unitMenuObj, true);
        if (UIPerkMenu* m = perkMenu.get()) m->_Hide(true);
        // The label names the tab that the next press will open, not the one now shown.
        if (engine::Text* l = switchButton.label.get()) l->SetText("Perk Menu");
    } else {
        tab = _Tab::Perk;
        Montre(unitMenuObj, false);
        if (UIPerkMenu* m = perkMenu.get()) m->_Show(true);
        if (engine::Text* l = switchButton.label.get()) l->SetText("Unit Menu");
    }
}

// Leaves tab unchanged on purpose: BackFromLevel relies on it.
void UICampaign::OnNextButton() {
    Montre(mainObj, false);
    Montre(unitMenuObj, false);
    if (UIPerkMenu* m = perkMenu.get()) m->_Hide(true);
    Montre(SceneMenuObj, true);
}

void UICampaign::BackFromLevel() {
    Montre(SceneMenuObj, false);
    Montre(mainObj, true);
    // Flipped here and back by the switch, which shows the tab that was open.
    tab = tab == _Tab::Unit ? _Tab::Perk : _Tab::Unit;
    OnSwitchButton();
}

void UICampaign::OnMenuButton() {
    engine::SceneManager::LoadScene("Vyrn_Menu_Demo");
}

}  // namespace norvane
