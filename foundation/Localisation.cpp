/*
 * Maps the stored language key to a table loader and runs it. The key's position in kLangues is
 * also its position in the loader array, so both lists must change together. ChargementLangue
 * reads the preference, fills Ltxt through the loader, then tells the subscribers.
 */
#include "foundation/Localisation.h"

#include "foundation/SolidPlayerPrefs.h"
#include "text/LocalisationCH.h"
#include "text/LocalisationDA.h"
#include "text/LocalisationEN.h"
#include "text/LocalisationES.h"
#include "text/LocalisationFR.h"
#include "text/LocalisationGE.h"
#include "text/LocalisationIT.h"
#include "text/LocalisationNL.h"
#include "text/LocalisationPT.h"
#include "text/LocalisationRU.h"
#include "text/LocalisationTU.h"

namespace norvane {
namespace {

// Same order as Localisation::kLangues.
std::array<Localisation::Loader, Localisation::kLangues.size()>& Loaders() {
    // Built on the first call and kept until the program ends, so a loader put in by SetLoader
    // stays until it is replaced.
    static std::array<Localisation::Loader, Localisation::kLangues.size()> loaders = {
        &LocalisationEN::ChargementAnglais,   &LocalisationFR::ChargementFrancais,
        &LocalisationES::ChargementEspagnol,  &LocalisationGE::ChargementAllemand,
        &LocalisationRU::ChargementRusse,     &LocalisationCH::ChargementChinois,
        &LocalisationPT::ChargementPortugais, &LocalisationIT::ChargementItalien,
        &LocalisationDA::ChargementDanois,    &LocalisationNL::ChargementDutch,
        &LocalisationTU::ChargementTurkish};
    return loaders;
}

int IndexOf(std::string_view key) {
    for (std::size_t i = 0; i < Localisation::kLangues.size(); ++i)
        if (Localisation::kLangues[i] == key) return static_cast<int>(i);
    return -1;
}

}  // namespace

Localisation::Loader Localisation::LoaderFor(std::string_view key) {
    const int i = IndexOf(key);
    // Index 0 is English, the fallback for an unknown key.
    return Loaders()[static_cast<std::size_t>(i < 0 ? 0 : i)];
}

Localisation::Loader Localisation::SetLoader(std::string_view key, Loader loader) {
    const int i = IndexOf(key);
    // Unlike LoaderFor, an unknown key does not fall back to English here: the array stays
    // untouched.
    if (i < 0) return nullptr;
    Loader previous = Loaders()[static_cast<std::size_t>(i)];
    Loaders()[static_cast<std::size_t>(i)] = loader;
    return previous;
}

void Localisation::ChargementLangue() {
    // Ltxt has its 1300 slots from the start and is never cleared: a slot the new table leaves
    // alone keeps the previous language's text.
    langue = SolidPlayerPrefs::GetString("Langue", "");
    // The table is loaded before the event, because subscribers read Ltxt again. A null loader
    // leaves the texts alone, yet the event still fires.
    if (Loader load = LoaderFor(langue)) load();
    if (onChangementLangueE.HasSubscribers()) onChangementLangueE.Raise();
}

}  // namespace norvane
