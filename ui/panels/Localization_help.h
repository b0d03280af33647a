// Help links for community translations: each language's shared translation sheet and a mail link for
// suggesting a language.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace norvane {

// Shared translation sheets by language key ("Russe", "Chinois", "Portugais", "Italien", "Danois", "Dutch").
using FeuillesTraduction = std::map<std::string, std::string, std::less<>>;

class Localization_help : public engine::Component {
  public:
    FeuillesTraduction Feuilles;
    // The game's contact address for the suggestion mail.
    std::string AdresseContact;

    static constexpr std::string_view kSujetSuggestion = "?subject=Norvane%20Language%20Suggession";

    void ChargementGoogleDoc(std::string langue);
    void LangueSuggess();

    // Opens the sheet of one of the six languages that have one; any other language opens nothing.
    static void OuvrirFeuille(const FeuillesTraduction& feuilles, std::string_view langue);
};

}  // namespace norvane
