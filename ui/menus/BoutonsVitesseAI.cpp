#include "ui/menus/BoutonsVitesseAI.h"

#include <string>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

namespace norvane {

namespace {

// The first-launch value: the computer's units move at normal speed.
constexpr int kVitesseDefaut = 1;

}  // namespace

void BoutonsVitesseAI::Start() {
    Place(SolidPlayerPrefs::GetInt("MouvementsAI", kVitesseDefaut));
}

void BoutonsVitesseAI::ClickMoi(int vitesse) {
    const int ancienne = SolidPlayerPrefs::GetInt("MouvementsAI", kVitesseDefaut);
    engine::Log::Info("Nouvelle vitesse AI : " + std::to_string(vitesse));
    engine::Log::Info("Ancienne vitesse AI : " + std::to_string(ancienne));
    if (vitesse == ancienne) return;
    SolidPlayerPrefs::SetInt("MouvementsAI", vitesse);
    SolidPlayerPrefs::Save();
    Place(vitesse);
}

void BoutonsVitesseAI::Place(int vitesse) {
    engine::SceneObject* sel = Selectron.get();
    engine::SceneObject* bouton = vitesse != 0 ? BoutonVN.get() : BoutonVA.get();
    if (!sel || !bouton) return;
    // Interface objects are laid out by their rects; plain objects by their transforms.
    auto* dest = bouton->GetComponent<engine::RectTransform>();
    auto* rt = sel->GetComponent<engine::RectTransform>();
    if (dest && rt) rt->anchoredPosition = dest->anchoredPosition;
    else sel->transform().SetPosition(bouton->transform().position());
}

}  // namespace norvane
