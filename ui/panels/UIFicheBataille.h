// The sheet shown before a challenge battle: the plan, texts and records of its normal or epic level, the
// picked army as a grid of portraits, the selected banner and the button that opens the unit purchase.
// Without the challenge part it shows a battle's fixed starting army.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/Data.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace norvane {

class Campaign;
class PerkManager;
class UICampaignUnit;

class UIFicheBataille : public engine::Component {
  public:
    using Objet = engine::Ref<engine::SceneObject>;
    using Texte = engine::Ref<engine::Text>;

    Objet FenetreArmee, FenetreAchatUnites, TileUnite;
    std::vector<Objet> Unites;
    Data::Records UnitesAchetees;
    Objet FenetreAchatArmee1, FenetreAchatArmee2, FenetreAchatArmee3, TooltipAchatArmee1, FondCompetencesAchatArmee1,
        BoutonAchatArmeeFermer;
    Objet FenetreBanniere, FenetreBanniereBouclier;
    Texte NomBanniere, TypeBanniere, DureeBanniere, CoolDownBanniere, DescriptionBanniere;
    engine::Ref<engine::Image> ImageBanniere, IconeBanniere, PlanBataille, ImageBataille;
    // Set on a challenge sheet; the army selection then opens the challenge's scene.
    bool UIdefis = false;
    engine::Ref<Campaign> campaign;
    int NumeroDefis = 0;
    // 0 the normal level, 1 the epic one.
    int NiveauDefis = 0;
    std::string PlanNiveauNormal, PlanNiveauEpic;
    Objet BoutonAchatUnites, BoutonAchatBanniere, BoutonDefis, BoutonDefisEpique, FauxBoutonDefisEpique;
    Objet FenetreDescription, MenuBanniereFenetre, MenuBanniereToolTip, MenuBanniereBouton;
    Texte NomBataille, DescriptionBataille, ObjectifsBataille, TextBoutonAchatUnites;
    engine::Ref<UICampaignUnit> MaUICampaignUnit;
    std::string UniteVide;
    std::vector<engine::TemplateRef> unitesInitiales;
    engine::Color CouleurDefis{0.91764706f, 0.7294118f, 1.0f, 1.0f};
    engine::Color CouleurDefisEpique{0.5803922f, 0.42352942f, 0.40392157f, 1.0f};
    Objet BouclierRecord, BouclierDeblocageEpique;
    Texte Record, DeblocageEpique;

    static constexpr float kCellule = 90.0f;
    // Canvas x of the level buttons: the level shown sits left.
    static constexpr float kBoutonActifX = 79.0f, kBoutonAutreX = 100.0f;

    void AfficheDefis(int NVDefis);
    void ToggleAchatUnites(bool Aff);
    void TooltipAffiche(engine::SceneObject* Moi);
    void TooltipCache();

    void Awake() override;
    void Start() override;

    static void Register();

  private:
    void Grille();
    void Banniere();
    void Portraits(const std::vector<engine::TemplateRef>& units);
    void Legende();
    void Teinte(const engine::Color& c);
    std::string Cle(const char* suffix = "") const;

    // The banner paid for, and the perk manager that holds it: a second visit does not pay again.
    static inline engine::Ref<PerkManager> banniereManager_;
    static inline int banniereAchetee_ = -1;
};

}  // namespace norvane
