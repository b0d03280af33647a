#include "ui/widgets/UItexteImmediat.h"

#include "foundation/Localisation.h"
#include "platform/ui/Text.h"

namespace norvane {

// Reading the slot on every enable keeps a label that was hidden during a language change from
// staying in the old language.
void UItexteImmediat::OnEnable() {
    Localisation::onChangementLangueE.Add(this, &UItexteImmediat::onChangementLangueE);
    onChangementLangueE();
}

void UItexteImmediat::OnDisable() {
    Localisation::onChangementLangueE.Remove(this, &UItexteImmediat::onChangementLangueE);
}

void UItexteImmediat::onChangementLangueE() {
    auto* label = GetComponent<engine::Text>();
    if (!label || RefTexte <= 0) return;
    // Slots past the list, or never written by the language table, hold no string.
    const bool held = RefTexte < TextList::kSlots && !Localisation::Ltxt[RefTexte].empty();
    label->SetText(held ? Localisation::Ltxt[RefTexte] : std::string("Error"));
}

}  // namespace norvane
