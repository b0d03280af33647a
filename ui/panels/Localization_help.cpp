/*
 * Opens web and mail links through the device, after checking that there is something to open. A
 * language must be in the fixed list and also have a non-empty address in the map.
 */
#include "ui/panels/Localization_help.h"

#include <array>

#include "platform/Device.h"
#include "platform/Log.h"

namespace norvane {

namespace {

constexpr std::array<std::string_view, 6> kAvecFeuille = {"Russe", "Chinois", "Portugais", "Italien", "Danois",
                                                          "Dutch"};

}  // namespace

void Localization_help::OuvrirFeuille(const FeuillesTraduction& feuilles, std::string_view langue) {
    bool connue = false;
    for (std::string_view l : kAvecFeuille) connue = connue || l == langue;
    // An unlisted language ends here silently; a listed one without an address gets a warning
    // below, since that points to incomplete data.
    if (!connue) return;
    const auto it = feuilles.find(langue);
    if (it == feuilles.end() || it->second.empty()) {
        engine::Log::Warning("Localization_help: no translation sheet set for " + std::string(langue));
        return;
    }
    engine::Device::OpenURL(it->second);
}

void Localization_help::ChargementGoogleDoc(std::string langue) {
    OuvrirFeuille(Feuilles, langue);
}

void Localization_help::LangueSuggess() {
    // Without this check the link would be a mail with a subject but no recipient.
    if (AdresseContact.empty()) {
        engine::Log::Warning("Localization_help: no contact address set");
        return;
    }
    engine::Device::OpenURL("mailto:" + AdresseContact + std::string(kSujetSuggestion));
}

}  // namespace norvane
