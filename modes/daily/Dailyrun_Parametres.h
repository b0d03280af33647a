// The daily challenge screen: the stored record as the player's briefing, its rule rows, the grade block
// with its bonuses, and the windows that announce the points and crowns of the challenge just played.
#pragma once

#include <string>
#include <vector>

#include "modes/ArmyShop.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace norvane {

class Dailyrun_script_regles : public engine::Component {
  public:
    engine::Ref<engine::Image> MonImage;
    engine::Ref<engine::Text> MonText;
    engine::Ref<engine::SceneObject> MonTooltip;
    engine::Ref<engine::SceneObject> Panel_Indicateur;
    engine::Ref<engine::Text> Text_Indicateur;

    void OnRollOver();
    void OnRollOut();
};

class Dailyrun_Desc_Nouveau_Grade : public engine::Component {
  public:
    bool GradeRoi = false;
    bool GradeChevalier = false;
    bool GradeMercenaire = false;
    bool GradeMilicien = false;

    // Writes the text of the first flag set into the label of its object.
    void Start() override;
};

class Dailyrun_Parametres : public engine::Component {
  public:
    using T = engine::Ref<engine::Text>;
    using I = engine::Ref<engine::Image>;
    using O = engine::Ref<engine::SceneObject>;
    using Sprites = std::vector<std::string>;

    T Text_nbr_defis, Text_saison, Text_points_saison, Text_rank_saison, Text_date_finsaison,
        Text_pts_meilleurscore;
    O Block_premiere_tentative;
    T Text_desc_bonus_Couronnes, Text_desc_bonus_Prestige, Text_desc_no_bonus_jour;
    T Text_nom_grade;
    I Icone_nom_grade;
    T Text_nom_prochain_grade, Text_liste_bonus_grade;
    O Panel_Grade, Panel_NoGrade;
    O Text_Couronne_non_recuperable, Text_desc_no_bonus;
    T Text_objectif;
    I Icone_objectif;
    Sprites icones_objectif;
    O Conteneur_Regles, Image_Regle;
    Sprites icones_Regles;
    T Text_Emmeraudes, Text_BonusEmeraudes, Text_Budget, Text_BonusBudget;
    I Image_Race_Joueur, Image_Race_Ennemi, Image_Lieu;
    Sprites icones_races, icones_lieux;
    O FenetreAnnonce_Rubis, FenetreAnnonce_Medailles, FenetreAnnonce_Medailles_Panel_Medailles;
    std::vector<O> FenetreAnnonce_Medailles_Panel_Grades;
    T Text_FenetreAnnonce_Rubis, Text_FenetreAnnonce_Medailles;
    O Conteneur_Couronnes_Vides, Conteneur_Couronnes_Pleines, Couronne_Vide, Couronne_Pleine, Couronne_Trans;
    int nouveau_grade = 0;
    std::vector<int> Ref_noms_grades;
    Sprites icones_grades;
    std::vector<int> bonus_or_grades, bonus_points_grades;
    std::vector<bool> bonus_machines_grades;
    std::vector<int> bonus_dureetour_grades;
    std::vector<bool> bonus_unites_grades;
    ArmyShop::UnitList Chefs_Orcs_Sup, Chefs_Orcs_Inf, Chefs_Humains_Sup, Chefs_Humains_Inf;
    T Text_Defis_Non_Joues;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnDefiLoaded();
    void OnConnexionImpossible();
    // Redraws the whole screen from the stored record, and rewrites the grade bonus keys.
    void Initialisation();
    void Fermeture_FenetreAnnonce_Rubis();
    void ClickBoutonFacebook();
    void ClickBoutonTwitter();

    std::string GetObjectif() const;
    static std::string GetNomRace(int race);
    static std::string GetNomBataille();

    // The promotion check: one grade at most, paid with the crowns it costs.
    void progression_grade();
    // The summed bonuses of every grade up to the held one, as lines, written into the shared keys.
    std::string desc_bonus_grade();

    static void Register();

  private:
    void OuvertureFenetreRubis();
    void FenetreMedailles();
    void AffichageGrade();
    void Regles();
    void AjouterRegle(std::size_t icone, const std::string& texte, const std::string& badge, bool avecBadge);
    std::string TexteDePartage() const;
};

}  // namespace norvane
