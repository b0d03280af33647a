#include "ui/UnitOverlay.h"

#include <string>

namespace norvane {

void UnitOverlay::Awake() {
    rootObj = object();
    BindRoot();
}

void UnitOverlay::AffichageDegats(int DG) {
    if (engine::Image* fond = iconFondAffDG.get()) {
        fond->object()->SetActive(true);
        fond->SetEnabled(true);
    }
    // Exactly one of number and death icon, so a new preview never leaves the other one showing.
    const bool death = DG == -1;
    if (engine::Text* number = TextAffDG.get()) {
        number->SetEnabled(!death);
        if (!death) number->SetText(std::to_string(DG));
    }
    if (engine::Image* skull = iconTDMAffDG.get()) skull->SetEnabled(death);
}

void UnitOverlay::EffacageDegats() {
    if (engine::Image* fond = iconFondAffDG.get()) fond->object()->SetActive(false);
    if (engine::Text* number = TextAffDG.get()) number->SetEnabled(false);
    if (engine::Image* skull = iconTDMAffDG.get()) skull->SetEnabled(false);
}

}  // namespace norvane
