/*
 * Registers the battle panels' component types, giving scene data a name for each exposed field
 * and method. The types do not depend on each other here; all but one are listed in place, and
 * that one registers itself.
 */
#include "ui/PanelComponents.h"

#include "platform/ComponentRegistry.h"
#include "ui/panels/UICompteurTour.h"
#include "ui/panels/UIFicheBataille.h"
#include "ui/panels/UIrecompensePersonnage.h"
#include "ui/panels/UIunitButton.h"
#include "ui/panels/UIunitEnnemieButton.h"

namespace norvane {

void RegisterPanelComponents() {
    using C = UICompteurTour;
    // Keys must be spelled exactly: ToursMax and TourMax are two separate fields one letter apart,
    // as are Temps and TempsMax apart from their suffix, so a slip can set the wrong one.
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

    using B = UIunitButton;
    // Only fields are exposed, so data cannot bind a method of this type by name through this
    // entry.
    engine::ComponentRegistry::Register<B>("UIunitButton")
        .Field("Ref", &B::Ref)
        .Field("MonPrixBaliste", &B::MonPrixBaliste)
        .Field("MonTextBaliste", &B::MonTextBaliste)
        .Field("MonPrixCatapulte", &B::MonPrixCatapulte)
        .Field("MonTextCatapulte", &B::MonTextCatapulte)
        .Field("MonPrix", &B::MonPrix)
        .Field("MonImage", &B::MonImage)
        .Field("MonType", &B::MonType)
        .Field("DoubleClickDelai", &B::DoubleClickDelai)
        .Field("Image_Cadre", &B::Image_Cadre);
    using E = UIunitEnnemieButton;
    // Image_Cadre is also a key of UIunitButton; each entry binds its own class's member.
    engine::ComponentRegistry::Register<E>("UIunitEnnemieButton")
        .Field("MonUnite", &E::MonUnite)
        .Field("Image_Cadre", &E::Image_Cadre);
    // The names for this panel are kept with its class, so a new field of it is added there and
    // not here.
    UIFicheBataille::Register();
    using R = UIrecompensePersonnage;
    // The two animations are registered as methods so that they can be reached by name.
    engine::ComponentRegistry::Register<R>("UIrecompensePersonnage")
        .Field("NbrNiveau", &R::NbrNiveau)
        .Field("NbrXP", &R::NbrXP)
        .Field("FeedBackXP", &R::FeedBackXP)
        .Field("ImagePersonnage", &R::ImagePersonnage)
        .Field("BarreXP", &R::BarreXP)
        .Field("PassageNiveau", &R::PassageNiveau)
        .Field("NiveauPersonnage", &R::NiveauPersonnage)
        .Field("XPpersonnage", &R::XPpersonnage)
        .Field("XPMaxpersonnage", &R::XPMaxpersonnage)
        .Field("XPMaxpersonnageApresXP", &R::XPMaxpersonnageApresXP)
        .Field("GainsXP", &R::GainsXP)
        .Field("SpritePersonnageAvantXP", &R::SpritePersonnageAvantXP)
        .Field("SpritePersonnageApresXP", &R::SpritePersonnageApresXP)
        .Method("AnimationSimple", &R::AnimationSimple)
        .Method("AnimationPassageNiveau", &R::AnimationPassageNiveau);
}

}  // namespace norvane
