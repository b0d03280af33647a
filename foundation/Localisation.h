// Holds the text list in the player's language and tells the interface when the language changes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/TextList.h"
#include "platform/Event.h"

namespace norvane {

class Localisation {
  public:
    using ChangementLangueHandler = engine::Event<>::Function;
    using Loader = void (*)();

    // The language keys of "Langue", in the order they are compared.
    static constexpr std::array<std::string_view, 11> kLangues = {
        "english",   "francais", "Espanol", "German", "Russe", "Chinois",
        "Portugais", "Italien",  "Danois",  "Dutch",  "Turque"};

    static inline engine::Event<> onChangementLangueE;
    // The "Langue" value read at the last load, kept as stored even when no table matches it.
    static inline std::string langue;
    static inline TextList Ltxt;

    // Fills the list for the stored language (English for an unknown or missing key), then fires the event.
    static void ChargementLangue();

    // The loader a key selects; any key that is not in kLangues selects the English one.
    static Loader LoaderFor(std::string_view key);
    // Puts another loader behind one of kLangues and returns the one it replaces (null for another key);
    // lets tests run small tables of their own.
    static Loader SetLoader(std::string_view key, Loader loader);
};

}  // namespace norvane
