/*
 * Shows a battle's calendar texts, either directly or after a blur that covers the counter during
 * the wait.
 */
#include "campaign/COUNTER_script.h"

#include "foundation/Localisation.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "text/TextSlots.h"

namespace norvane {

namespace {
constexpr int kLastBattle = 13;
}  // namespace

engine::Routine COUNTER_script::EventFlouCompteur(float Delai, int NumBataille) {
    // The routine runs on the caller's component; the counter may be gone when the wait ends.
    engine::Ref<COUNTER_script> self(this);
    if (engine::SceneObject* flou = ObjetFlou.get()) flou->SetActive(true);
    co_await engine::WaitSeconds{Delai};
    if (!self) co_return;
    if (engine::SceneObject* flou = ObjetFlou.get()) flou->SetActive(false);
    UpdateTexteCompteur(NumBataille);
}

void COUNTER_script::UpdateTexteCompteur(int NumBataille) {
    // Also uncovers the counter when called without the blur routine.
    if (engine::SceneObject* flou = ObjetFlou.get()) flou->SetActive(false);
    // Battle N's upper line is N slots after kCalendarLower, so battle 5 reads kCalendarLower + 5;
    // the number must be a story battle's, 1 to 13.
    if (engine::Text* haut = Texte_haut.get()) haut->text = Localisation::Ltxt[TextSlots::kCalendarLower + NumBataille];
    if (engine::Text* bas = Texte_bas.get())
        bas->text = Localisation::Ltxt[NumBataille == kLastBattle ? TextSlots::kCalendarLowerLastBattle
                                                                   : TextSlots::kCalendarLower];
}

}  // namespace norvane
