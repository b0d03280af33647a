/*
 * Binds the daily challenge's components to the names by which scene files refer to their fields
 * and methods. RegisterDailyComponents is the entry point: it registers the download client, runs
 * the Register methods of the challenge screen and of the calendar, then adds the rule row and the
 * grade text. The two components cloned at run time, calendar cells and rule rows, also get copy
 * functions, so that a clone works on its own child objects and not on the template's.
 * Registration has to come before the loading of a scene that names these components.
 */
#include "modes/daily/DailyComponents.h"

#include "modes/daily/Dailyrun_Calendrier.h"
#include "modes/daily/Dailyrun_Parametres.h"
#include "modes/daily/Dailyrun_RequeteDB.h"
#include "platform/ComponentRegistry.h"
#include "platform/ObjectCopy.h"
#include "units/UnitPrototype.h"

namespace norvane {

// The strings are the keys used in scene data. A member can be renamed freely as long as its
// string stays, but a changed string cuts existing scenes off from the field. State computed at
// run time, such as nouveau_grade, has no entry.
void Dailyrun_Parametres::Register() {
    using P = Dailyrun_Parametres;
    // Kept in a variable because the four unit lists are added to the same registration after the
    // chain.
    auto b = engine::ComponentRegistry::Register<P>("Dailyrun_Parametres");
    b.Field("Text_nbr_defis", &P::Text_nbr_defis)
        .Field("Text_saison", &P::Text_saison)
        .Field("Text_points_saison", &P::Text_points_saison)
        .Field("Text_rank_saison", &P::Text_rank_saison)
        .Field("Text_date_finsaison", &P::Text_date_finsaison)
        .Field("Text_pts_meilleurscore", &P::Text_pts_meilleurscore)
        .Field("Block_premiere_tentative", &P::Block_premiere_tentative)
        .Field("Text_desc_bonus_Couronnes", &P::Text_desc_bonus_Couronnes)
        .Field("Text_desc_bonus_Prestige", &P::Text_desc_bonus_Prestige)
        .Field("Text_desc_no_bonus_jour", &P::Text_desc_no_bonus_jour)
        .Field("Text_nom_grade", &P::Text_nom_grade)
        .Field("Icone_nom_grade", &P::Icone_nom_grade)
        .Field("Text_nom_prochain_grade", &P::Text_nom_prochain_grade)
        .Field("Text_liste_bonus_grade", &P::Text_liste_bonus_grade)
        .Field("Panel_Grade", &P::Panel_Grade)
        .Field("Panel_NoGrade", &P::Panel_NoGrade)
        .Field("Text_Couronne_non_recuperable", &P::Text_Couronne_non_recuperable)
        .Field("Text_desc_no_bonus", &P::Text_desc_no_bonus)
        .Field("Text_objectif", &P::Text_objectif)
        .Field("Icone_objectif", &P::Icone_objectif)
        .Field("icones_objectif", &P::icones_objectif)
        .Field("Conteneur_Regles", &P::Conteneur_Regles)
        .Field("Image_Regle", &P::Image_Regle)
        .Field("icones_Regles", &P::icones_Regles)
        .Field("Text_Emmeraudes", &P::Text_Emmeraudes)
        .Field("Text_BonusEmeraudes", &P::Text_BonusEmeraudes)
        .Field("Text_Budget", &P::Text_Budget)
        .Field("Text_BonusBudget", &P::Text_BonusBudget)
        .Field("Image_Race_Joueur", &P::Image_Race_Joueur)
        .Field("Image_Race_Ennemi", &P::Image_Race_Ennemi)
        .Field("Image_Lieu", &P::Image_Lieu)
        .Field("icones_races", &P::icones_races)
        .Field("icones_lieux", &P::icones_lieux)
        .Field("FenetreAnnonce_Rubis", &P::FenetreAnnonce_Rubis)
        .Field("FenetreAnnonce_Medailles", &P::FenetreAnnonce_Medailles)
        .Field("FenetreAnnonce_Medailles_Panel_Medailles", &P::FenetreAnnonce_Medailles_Panel_Medailles)
        .Field("FenetreAnnonce_Medailles_Panel_Grades", &P::FenetreAnnonce_Medailles_Panel_Grades)
        .Field("Text_FenetreAnnonce_Rubis", &P::Text_FenetreAnnonce_Rubis)
        .Field("Text_FenetreAnnonce_Medailles", &P::Text_FenetreAnnonce_Medailles)
        .Field("Conteneur_Couronnes_Vides", &P::Conteneur_Couronnes_Vides)
        .Field("Conteneur_Couronnes_Pleines", &P::Conteneur_Couronnes_Pleines)
        .Field("Couronne_Vide", &P::Couronne_Vide)
        .Field("Couronne_Pleine", &P::Couronne_Pleine)
        .Field("Couronne_Trans", &P::Couronne_Trans)
        .Field("Ref_noms_grades", &P::Ref_noms_grades)
        .Field("icones_grades", &P::icones_grades)
        .Field("bonus_or_grades", &P::bonus_or_grades)
        .Field("bonus_points_grades", &P::bonus_points_grades)
        .Field("bonus_machines_grades", &P::bonus_machines_grades)
        .Field("bonus_dureetour_grades", &P::bonus_dureetour_grades)
        .Field("bonus_unites_grades", &P::bonus_unites_grades)
        .Field("Text_Defis_Non_Joues", &P::Text_Defis_Non_Joues)
        .Method("Initialisation", &P::Initialisation)
        .Method("Fermeture_FenetreAnnonce_Rubis", &P::Fermeture_FenetreAnnonce_Rubis)
        .Method("ClickBoutonFacebook", &P::ClickBoutonFacebook)
        .Method("ClickBoutonTwitter", &P::ClickBoutonTwitter);
    // These lists are read by UnitPrototype::ReadList and not by a plain Field entry. The table
    // pairs each key with its member, so a further list takes one more row here and no loader of
    // its own.
    const std::pair<const char*, ArmyShop::UnitList P::*> chefs[] = {
        {"Chefs_Orcs_Sup", &P::Chefs_Orcs_Sup},
        {"Chefs_Orcs_Inf", &P::Chefs_Orcs_Inf},
        {"Chefs_Humains_Sup", &P::Chefs_Humains_Sup},
        {"Chefs_Humains_Inf", &P::Chefs_Humains_Inf},
    };
    // The lambda copies the member pointer, since the table is a local that is gone once Register
    // returns.
    for (const auto& [name, member] : chefs)
        b.Custom(name, [member](P& s, const nlohmann::json& v, engine::LoadContext& ctx) {
            // The member pointer selects the list inside the component being loaded: for the key
            // "Chefs_Orcs_Sup", s.*member is s.Chefs_Orcs_Sup.
            return UnitPrototype::ReadList(s.*member, v, ctx);
        });
}

// Registers the calendar and its cell together, since the calendar builds its content by cloning
// that cell.
void Dailyrun_Calendrier::Register() {
    using C = Dailyrun_Calendrier;
    // MesDefis, defi_selection and the count of unplayed challenges are left out because Start and
    // Affichage_Calendrier set them.
    engine::ComponentRegistry::Register<C>("Dailyrun_Calendrier")
        .Field("Panel", &C::Panel)
        .Field("ConteneurDefis", &C::ConteneurDefis)
        .Field("Text_nbr_defis_non_joues", &C::Text_nbr_defis_non_joues)
        .Field("Text_Navbar", &C::Text_Navbar)
        .Field("Template_Date_Calendrier", &C::Template_Date_Calendrier)
        .Method("Ouverture", &C::Ouverture)
        .Method("Fermeture", &C::Fermeture)
        .Method("Click_Defi", &C::Click_Defi);
    using D = Date_Calendrier;
    // numero and the link back to the calendar have no key here: a template cell belongs to no
    // day, and Affichage_Calendrier sets both on each clone.
    engine::ComponentRegistry::Register<D>("Date_Calendrier")
        .Field("Text_numero", &D::Text_numero)
        .Field("Text_Prestige", &D::Text_Prestige)
        .Field("Image_Marqueur_Jour", &D::Image_Marqueur_Jour)
        .Field("Image_Cadenas", &D::Image_Cadenas)
        .Field("Image_Selection", &D::Image_Selection)
        .Field("Image_Fond_numero", &D::Image_Fond_numero)
        .Field("Image_Couronne", &D::Image_Couronne)
        .Field("Image_Olivier_d", &D::Image_Olivier_d)
        .Field("Image_Olivier_g", &D::Image_Olivier_g)
        .Method("OnClick", &D::OnClick);
    // The first function copies plain values, the second the references, with the map from
    // template objects to their clones at hand. A new member of Date_Calendrier needs a line in
    // one of them, or clones keep its default value.
    engine::ObjectCopy::Register<D>([](const D& s, D& d) { d.numero = s.numero; },
                                    [](const D& s, D& d, const engine::CopyMap& map) {
                                        // Without the remapping, a clone's reference would still
                                        // name the template's label, and writing day 5 into its
                                        // cell would change the template.
                                        d.Text_numero = map.Remap(s.Text_numero);
                                        d.Text_Prestige = map.Remap(s.Text_Prestige);
                                        d.Image_Marqueur_Jour = map.Remap(s.Image_Marqueur_Jour);
                                        d.Image_Cadenas = map.Remap(s.Image_Cadenas);
                                        d.Image_Selection = map.Remap(s.Image_Selection);
                                        d.Image_Fond_numero = map.Remap(s.Image_Fond_numero);
                                        d.Image_Couronne = map.Remap(s.Image_Couronne);
                                        d.Image_Olivier_d = map.Remap(s.Image_Olivier_d);
                                        d.Image_Olivier_g = map.Remap(s.Image_Olivier_g);
                                        // Taken over as it is, because the calendar is the owner
                                        // of the cells and not a part of the cloned cell.
                                        d.Mon_Dailyrun_Calendrier = s.Mon_Dailyrun_Calendrier;
                                    });
}

// The order of the registrations carries no data from one to the next; each one stands for itself.
void RegisterDailyComponents() {
    engine::ComponentRegistry::Register<Dailyrun_RequeteDB>("Dailyrun_RequeteDB")
        .Method("SetNumeroDefi", &Dailyrun_RequeteDB::SetNumeroDefi)
        .Method("SetDateDefi", &Dailyrun_RequeteDB::SetDateDefi);
    Dailyrun_Parametres::Register();
    Dailyrun_Calendrier::Register();
    using R = Dailyrun_script_regles;
    // The row's icon, text and badge are filled by Dailyrun_Parametres::AjouterRegle; the two
    // methods show and hide its tooltip.
    engine::ComponentRegistry::Register<R>("Dailyrun_script_regles")
        .Field("MonImage", &R::MonImage)
        .Field("MonText", &R::MonText)
        .Field("MonTooltip", &R::MonTooltip)
        .Field("Panel_Indicateur", &R::Panel_Indicateur)
        .Field("Text_Indicateur", &R::Text_Indicateur)
        .Method("OnRollOver", &R::OnRollOver)
        .Method("OnRollOut", &R::OnRollOut);
    // The first argument is empty because a rule row has no plain values to carry over, only
    // references to its own parts.
    engine::ObjectCopy::Register<R>({}, [](const R& s, R& d, const engine::CopyMap& map) {
        d.MonImage = map.Remap(s.MonImage);
        d.MonText = map.Remap(s.MonText);
        d.MonTooltip = map.Remap(s.MonTooltip);
        d.Panel_Indicateur = map.Remap(s.Panel_Indicateur);
        d.Text_Indicateur = map.Remap(s.Text_Indicateur);
    });
    using N = Dailyrun_Desc_Nouveau_Grade;
    // The four flags choose the text that the component writes in Start. They are tested in this
    // order, so the first one set wins.
    engine::ComponentRegistry::Register<N>("Dailyrun_Desc_Nouveau_Grade")
        .Field("GradeRoi", &N::GradeRoi)
        .Field("GradeChevalier", &N::GradeChevalier)
        .Field("GradeMercenaire", &N::GradeMercenaire)
        .Field("GradeMilicien", &N::GradeMilicien);
}

}  // namespace norvane
