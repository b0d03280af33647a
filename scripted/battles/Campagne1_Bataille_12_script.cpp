/*
 * Starts the fight straight from the intro, with no events of its own, and fills the inherited
 * hero references by searching faction 0.
 */
#include "scripted/battles/Campagne1_Bataille_12_script.h"

#include "battle/flow/FactionManager.h"
#include "platform/Log.h"
#include "scripted/SupportBatailles.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

void Campagne1_Bataille_12_script::IntroBataille() {
    engine::Log::Info("IntroBataille ");
    LancementDeLaBataille();
}

void Campagne1_Bataille_12_script::TrouverHeros() {
    for (const auto& u : FactionManager::GetAllUnitsOfFaction(0)) {
        // Null entries are passed over, and a hero who is not found leaves his reference
        // unchanged.
        if (!u) continue;
        if (u->prefabID == TemplateIds::kHeroCendor) Cendor = u;
        if (u->prefabID == TemplateIds::kHighPriestess) Pretresse = u;
    }
}

void Campagne1_Bataille_12_script::EvenementDeveloppeur(int touche) {
    if (touche == 1)
        if (SupportBatailles* s = support.get()) s->LancementStoryTelling(1, 3);
}

}  // namespace norvane
