// The daily challenge's army shop (scene "Dailyrun_Boutique"): the offer, budget and leader come from the
// day's record, the grade adds gold and may allow a war machine, and the computer's army is bought from the
// record's seed so that every player meets the same one.
#pragma once

#include "modes/ArmyShop.h"
#include "modes/ShopLists.h"
#include "platform/Event.h"

namespace norvane {

class Dailyrun_GestionBoutique : public ArmyShop, public ListesRaceNiveau {
  public:
    using UnitList = ArmyShop::UnitList;
    static inline engine::Event<int> onResetPrixE;

    // The record's race codes.
    static constexpr int kHumains = 1, kOrcs = 2, kMortsVivants = 3, kEsprits = 4, kCavaliers = 5, kBoss = 6;
    static constexpr int kPremiereBataille = 1, kDerniereBataille = 6;

    UnitList Unites_JOUEUR_Morts_Vivants, Unites_JOUEUR_Esprits, Unites_JOUEUR_Cavaliers, Unites_JOUEUR_Boss;
    engine::TemplateRef Unite_JOUEUR_Bonus;
    UnitList Unites_AI_MV_CC, Unites_AI_MV_CCelite, Unites_AI_Esprits_CC, Unites_AI_Esprits_Dist,
        Unites_AI_Cavaliers_CC, Unites_AI_Cavaliers_CCelite, Unites_AI_Boss_Soigneur, Unites_AI_Boss_CC,
        Unites_AI_Boss_Dist;
    UnitList Chefs_Humains_Inf, Chefs_Humains_Sup, Chefs_Orcs_Inf, Chefs_Orcs_Sup;
    UnitList AI_Obligatoires_UnitList;
    engine::TemplateRef TemplateBoutonUnitEnnemie;
    engine::Ref<engine::SceneObject> ConteneurArmeeEnnemie;

    void Start() override;
    void ConstructionArmeeAI();
    void Ajouter_Unite_Armee_AI(const engine::TemplateRef& unit);

    static void Register();

    // The leaders of humans and orcs by (strength, race) among the four lists; null for other races. The
    // challenge screen names the same leader as the shop.
    static const UnitList* ChefsPour(int puissance, int race, const UnitList& humainsInf, const UnitList& humainsSup,
                                     const UnitList& orcsInf, const UnitList& orcsSup);
    // The n-th leader of a list (1 for the first); null without a list or outside it.
    static const engine::TemplateRef* Chef(const UnitList* chefs, int n);

  protected:
    void RaiseResetPrix(int budget) override { onResetPrixE.Raise(budget); }
    bool ResetPrixListened() const override { return onResetPrixE.HasSubscribers(); }
    void RecordMachine(int code) override;
    void OnAIUnitBought(const engine::TemplateRef& unit) override { Ajouter_Unite_Armee_AI(unit); }
    void BuildEnemyArmy() override;
    std::string BattleScene() const override;
    std::string CancelScene() const override { return "Dailyrun_Parametres"; }


  private:
    // The offer by (strength, race); null for a pair without one.
    const UnitList* Offre(int puissance, int race) const;
    // The leaders of humans and orcs by (strength, race); null for other races.
    const UnitList* Chefs(int puissance, int race) const;
    static void AddChef(const UnitList* chefs, int n, UnitList& into);

    int typeBataille_ = 0;
};

}  // namespace norvane
