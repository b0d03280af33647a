/*
 * A paid purchase is refused while the manager's currency is below the cost; otherwise the perk is
 * marked purchased before SpendCurrency deducts the price and raises its event.
 */
#include "units/Perk.h"

#include "units/PerkManager.h"

namespace norvane {

std::string Perk::IsAvailable() const {
    return disponible ? "" : "Bannière non disponible";
}

std::string Perk::Purchase(bool useCurrency) {
    if (useCurrency) {
        if (PerkManager::GetPerkCurrency() < cost) return "Insufficient perk currency";
        purchased = true;
        PerkManager::SpendCurrency(cost);
        return "";
    }
    purchased = true;
    return "";
}

Perk Perk::Clone() const {
    Perk p = *this;
    p.stats = stats.Clone();
    return p;
}

}  // namespace norvane
