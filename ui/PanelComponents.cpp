#include "ui/PanelComponents.h"

#include "platform/ComponentRegistry.h"
#include "ui/panels/UICompteurTour.h"

namespace norvane {

void RegisterPanelComponents() {
    using C = UICompteurTour;
    engine::ComponentRegistry::Register<C>("UICompteurTour")
        .Field("NumeroTour", &C::NumeroTour)
        .Field("TourAnnonce", &C::TourAnnonce)
        .Field("NumeroTourAnnonce", &C::NumeroTourAnnonce)
        .Field("DureeAnnonce", &C::DureeAnnonce)
        .Field("LimiteTours", &C::LimiteTours)
        .Field("ToursMax", &C::ToursMax)
        .Field("TourMax", &C::TourMax)
        .Field("VainqueurTourMax", &C::VainqueurTourMax)
        .Field("LimiteTemps", &C::LimiteTemps)
        .Field("TempsMax", &C::TempsMax)
        .Field("Temps", &C::Temps)
        .Field("BoisLimiteTemps", &C::BoisLimiteTemps)
        .Field("CameraSons", &C::CameraSons)
        .Field("TextTourEnnemi", &C::TextTourEnnemi);
}

}  // namespace norvane
