// The skirmish modes' army shop (scene "Mode_Free_Boutique") on the shared shop frame: the budget and the
// offer follow the skirmish settings, the computer buys by categories or, one time in ten, a special army,
// and a Classic series brings the last battle's survivors back free.
#pragma once

#include <string>

#include "modes/ArmyShop.h"
#include "modes/Script_ParametresModeFree.h"
#include "modes/ShopLists.h"
#include "platform/Event.h"

namespace norvane {

class GestionBoutique : public ArmyShop, public ListesRaceNiveau {
  public:
    using UnitList = ArmyShop::UnitList;

    static inline engine::Event<int> onResetPrixE;

    static constexpr int kTiragesArmee = 10;
    // Above this a stored count of survivors is not trusted.
    static constexpr int kSurvivantsMax = 60;

    int BudgetMax = 0;
    engine::Ref<engine::Text> TextInfos;
    // The series' budget note: full, half or none.
    engine::Ref<engine::Text> TextBudgetSerie;
    engine::Ref<Script_ParametresModeFree> MonScript_ParametresModeFree;

    UnitList Unites_AI_Humain_ArmeeSP1, Unites_AI_Humain_ArmeeSP2, Unites_AI_Orc_ArmeeSP1, Unites_AI_Orc_ArmeeSP2,
        Unites_AI_Orc_ArmeeSP3, Unites_AI_Orc_ArmeeSP4;

    void Start() override;
    void ConstructionArmeeAI();
    void ConstructionArmeeAI_SP();
    // The battle's size suffix for the larger army: "0" up to 6 units, "1" up to 12, "2" above.
    static std::string SuffixeTaille(int unites);

    static void Register();

  protected:
    void RaiseResetPrix(int budget) override { onResetPrixE.Raise(budget); }
    bool ResetPrixListened() const override { return onResetPrixE.HasSubscribers(); }
    void RecordMachine(int code) override;
    void OnUnitTooDear(const Unit&) override;
    bool RefusesAI(const engine::TemplateRef& unit) const override;
    std::string BattleScene() const override;
    std::string CancelScene() const override { return "MainMenu"; }

  private:
    void RamenerSurvivants();
    // The player's cards in the army (bought, carried or mandatory), machines left out.
    int UnitesJoueur() const;
};

}  // namespace norvane
