#include "campaign/CampaignComponents.h"

#include "campaign/COUNTER_script.h"
#include "campaign/Deblocage.h"
#include "campaign/Gestion_Personnage.h"
#include "campaign/MainMenu_Tutorial.h"
#include "platform/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "units/Unit.h"

namespace norvane {

void RegisterCampaignComponents() {
    engine::ComponentRegistry::Register<COUNTER_script>("COUNTER_script")
        .Field("Texte_haut", &COUNTER_script::Texte_haut)
        .Field("Texte_bas", &COUNTER_script::Texte_bas)
        .Field("ObjetFlou", &COUNTER_script::ObjetFlou)
        .Method("UpdateTexteCompteur", &COUNTER_script::UpdateTexteCompteur);
    {
        using G = Gestion_Personnage;
        auto g = engine::ComponentRegistry::Register<G>("Gestion_Personnage");
        g.Field("Personnage", &G::Personnage);
        g.Field("TypeJeu", &G::TypeJeu);
        g.Field("ClassePersonnage", &G::ClassePersonnage);
        g.Field("MeilleurNiveau", &G::MeilleurNiveau);
        g.Field("Pref", &G::Pref);
        g.Field("Personnage_NiveauPersonnage", &G::Personnage_NiveauPersonnage);
        g.Field("Personnage_TypePersonnage", &G::Personnage_TypePersonnage);
        g.Field("Personnage_value", &G::Personnage_value);
        g.Field("MaxPV_ValeurInitiale", &G::MaxPV_ValeurInitiale);
        g.Field("MaxPV_Steps", &G::MaxPV_Steps);
        g.Field("MaxPV_Valeurs", &G::MaxPV_Valeurs);
        g.Field("Personnage_monture", &G::Personnage_monture);
        g.Field("MVT_ValeurInitiale", &G::MVT_ValeurInitiale);
        g.Field("MVT_Steps", &G::MVT_Steps);
        g.Field("MVT_Valeurs", &G::MVT_Valeurs);
        g.Field("MaxPortee_ValeurInitiale", &G::MaxPortee_ValeurInitiale);
        g.Field("MaxPortee_Steps", &G::MaxPortee_Steps);
        g.Field("MaxPortee_Valeurs", &G::MaxPortee_Valeurs);
        g.Field("Personnage_sight", &G::Personnage_sight);
        g.Field("AttackPerTurn_ValeurInitiale", &G::AttackPerTurn_ValeurInitiale);
        g.Field("AttackPerTurn_Steps", &G::AttackPerTurn_Steps);
        g.Field("AttackPerTurn_Valeurs", &G::AttackPerTurn_Valeurs);
        g.Field("CounterPerTurn_ValeurInitiale", &G::CounterPerTurn_ValeurInitiale);
        g.Field("CounterPerTurn_Steps", &G::CounterPerTurn_Steps);
        g.Field("CounterPerTurn_Valeurs", &G::CounterPerTurn_Valeurs);
        g.Field("Force_ValeurInitiale", &G::Force_ValeurInitiale);
        g.Field("Force_Steps", &G::Force_Steps);
        g.Field("Force_Valeurs", &G::Force_Valeurs);
        g.Field("Regeneration_ValeurInitiale", &G::Regeneration_ValeurInitiale);
        g.Field("Regeneration_Steps", &G::Regeneration_Steps);
        g.Field("Regeneration_Valeurs", &G::Regeneration_Valeurs);
        g.Field("Armure_ValeurInitiale", &G::Armure_ValeurInitiale);
        g.Field("Armure_Steps", &G::Armure_Steps);
        g.Field("Armure_Valeurs", &G::Armure_Valeurs);
        g.Field("Nbr_Pts_Perso", &G::Nbr_Pts_Perso);
        g.Field("Personnage_ComptencesID", &G::Personnage_ComptencesID);
        g.Field("Competence1_Step1_ID", &G::Competence1_Step1_ID);
        g.Field("Competence1_Step1_Valeur", &G::Competence1_Step1_Valeur);
        g.Field("Competence1_Step2_ID", &G::Competence1_Step2_ID);
        g.Field("Competence1_Step2_Valeur", &G::Competence1_Step2_Valeur);
        g.Field("Competence2_Step1_ID", &G::Competence2_Step1_ID);
        g.Field("Competence2_Step1_Valeur", &G::Competence2_Step1_Valeur);
        g.Field("Competence2_Step2_ID", &G::Competence2_Step2_ID);
        g.Field("Competence2_Step2_Valeur", &G::Competence2_Step2_Valeur);
        g.Field("Competence3_Step1_ID", &G::Competence3_Step1_ID);
        g.Field("Competence3_Step1_Valeur", &G::Competence3_Step1_Valeur);
        g.Field("Competence3_Step2_ID", &G::Competence3_Step2_ID);
        g.Field("Competence3_Step2_Valeur", &G::Competence3_Step2_Valeur);
    }
    engine::ComponentRegistry::Register<Deblocage>("Deblocage")
        .Field("MaGestion_Personnage", &Deblocage::MaGestion_Personnage);
    engine::ComponentRegistry::Register<MainMenu_Tutorial>("MainMenu_Tutorial")
        .Method("ClickMoi", &MainMenu_Tutorial::ClickMoi);
}

}  // namespace norvane
