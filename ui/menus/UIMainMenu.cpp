/*
 * Loads one scene per button and shows or hides that button's note as the pointer enters or
 * leaves.
 */
#include "ui/menus/UIMainMenu.h"

#include "platform/SceneManager.h"

namespace {
// An unassigned note is skipped, so the hover methods still work when either label is absent.
void Montre(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* s = o.get()) s->SetActive(on);
}
}  // namespace

void UIMainMenu::OnCampaignButton() {
    engine::SceneManager::LoadScene("Vyrn_Menu_Campaign");
}

void UIMainMenu::OnStandAlonesButton() {
    engine::SceneManager::LoadScene("Vyrn_Menu_StandAlone");
}

void UIMainMenu::OnCampaignButtonEnter() {
    Montre(lbNoteCampaign, true);
}

void UIMainMenu::OnCampaignButtonExit() {
    Montre(lbNoteCampaign, false);
}

void UIMainMenu::OnStandAlonesButtonEnter() {
    Montre(lbNoteSingle, true);
}

void UIMainMenu::OnStandAlonesButtonExit() {
    Montre(lbNoteSingle, false);
}
