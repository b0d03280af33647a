// The hero sheet: shows the campaign hero of one level and, while his development points are not
// balanced, lets the player move stat steps and ability ranks until they are.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace norvane {

class COUNTER_script;
class Gestion_Personnage;
class Personnage1Menu_ChangeCarac;
class Personnage1Menu_Sortie;

class Fiche_Personnage : public engine::Component {
  public:
    // The field order is the one scene files bind.
    engine::Ref<Gestion_Personnage> MaGestion_Personnage;
    engine::Ref<COUNTER_script> MonCOUNTER_script;
    engine::Ref<engine::Text> Champs_Pts_Dev;
    engine::Ref<engine::Text> Champs_Niveau;
    engine::Ref<engine::Text> Champs_Force;
    engine::Ref<engine::Text> Champs_Vitalite;
    engine::Ref<engine::Text> Champs_Reflexes;
    engine::Ref<engine::Text> Champs_Pts_Vie;
    engine::Ref<engine::Text> Champs_Bonus_Pts_Vie;
    engine::Ref<engine::Text> Champs_Mvt;
    engine::Ref<engine::Text> Champs_Armure;
    engine::Ref<engine::Text> Champs_Portee;
    engine::Ref<engine::Text> Champs_Nbr_Att;
    engine::Ref<engine::Text> Champs_Nbr_Contre_Att;
    engine::Ref<engine::Text> Champs_Regeneration;
    engine::Ref<engine::Image> MesXP;
    engine::Ref<engine::SceneObject> TextePtsPersonnagePOS;
    engine::Ref<engine::SceneObject> TextePtsPersonnageNEG;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonForce_Plus;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonForce_Moins;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonPV_Plus;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonPV_Moins;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonPortee_Plus;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonPortee_Moins;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonArmure_Plus;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonArmure_Moins;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonNbrAttt_Plus;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonNbrAtt_Moins;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonNbrCAtt_Plus;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonNbrCAtt_Moins;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonRegen_Plus;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonRegen_Moins;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonMVT_Plus;
    engine::Ref<Personnage1Menu_ChangeCarac> BoutonMVT_Moins;
    engine::Ref<engine::Image> ImageEpee;
    engine::Ref<engine::Image> ImageBouclier1;
    engine::Ref<engine::Image> ImageBouclier2;
    engine::Ref<engine::Image> ImageMonture;
    engine::Ref<engine::Image> MonCendor;
    // Cleared at the start when the points are already balanced: the visit is read-only.
    bool PersonnageModifiable = true;
    engine::Ref<Personnage1Menu_Sortie> BoutonSortie;
    engine::Ref<engine::SceneObject> FenetreInfo;

    // Full width of the level bar, at level 13.
    static constexpr float kLargeurXP = 510.0f;
    static constexpr float kHauteurXP = 32.0f;

    // The hero component of the scene has loaded its snapshot before.
    void Start() override;
    void Affiche_Personnage();

  private:
    void AfficheTextes(Gestion_Personnage& hero);
    void EtatBoutons();
};

}  // namespace norvane
