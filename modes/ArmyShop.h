// The frame of both army shops: the offer, the player's army of cards, at most one war machine, the
// computer's purchases from a budget of its own, and the hand-over of both armies to the battle. Each shop
// orders the start steps and fills the lists its own way.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/Data.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "units/UnitPrototype.h"

namespace norvane {

class Unit;

class ArmyShop : public engine::Component {
  public:
    using UnitList = std::vector<engine::TemplateRef>;

    // Card kinds, also the codes a card passes to EventUnite.
    static constexpr int kOffre = 1, kAchetee = 2, kObligatoire = 3, kOffreBaliste = 4, kOffreCatapulte = 5,
                         kBalisteAchetee = 6, kCatapulteAchetee = 7;
    // The computer's (and, played by the computer, the player's) buying stops at this army size.
    static constexpr int kArmeeMax = 60;

    int Budget = 0;
    float BudgetAI = 0;
    UnitList JOUEUR_UnitList, JOUEUR_Obligatoires_UnitList, AI_UnitList;
    UnitList Unites_Uniques, Unites_Uniques_achetees;
    UnitList Unites_AI_SP, Unites_AI_Soigneur, Unites_AI_CCelite, Unites_AI_CC, Unites_AI_Dist;
    std::shared_ptr<Data::Records> selectedUnitList = std::make_shared<Data::Records>();
    std::shared_ptr<Data::Records> EnnemyUnitList = std::make_shared<Data::Records>();
    bool MachineDeGuerre = false;

    engine::Ref<engine::SceneObject> ParentUnitesAchetables, ParentUnitesAchetees;
    engine::TemplateRef TemplateBoutonUnit;
    engine::Ref<engine::Text> TextBudget;
    engine::Ref<engine::Button> BoutonGo;
    engine::Ref<engine::SceneObject> BoutonMachines, BoutonUnites;
    engine::Ref<engine::Scrollbar> MaScollBarAchetables;
    engine::AudioClipPtr SonOr;
    engine::Ref<UIUnitInfoTooltip> MonUIUnitInfoTooltip;
    engine::Ref<engine::SceneObject> FondUnitInfoTooltip;

    void EventUnite(int RefUnite, int TypeUnite, engine::SceneObject* ObjetBouton);
    void AffichageToolTip(Unit* unit);
    void ValidationBudget();
    void OnPlayButton();
    void OnCancelButton();

    bool ValidationAchatUniteAI(const UnitList& MaListUnit);
    bool AchatUniteAI(const engine::TemplateRef& MaUnit);
    void AddUniteFenetre(int Ref, int TypeUnite, engine::SceneObject* MonParent);
    void AddMachineFenetre(int TypeUnite, engine::SceneObject* MaMachine, engine::SceneObject* MonParent);
    bool CheckIfUniqueAchetee(const engine::TemplateRef& MaUnit) const;
    void RevendreUniqueAchetee(const engine::TemplateRef& MaUnit);
    void AddUnit(const engine::TemplateRef& MaUnit);
    void AddEnnemiUnit(const engine::TemplateRef& MaUnit);
    void SonDecale(engine::AudioClipPtr MonSon, float MonTime);

    bool IsUnique(const engine::TemplateRef& unit) const;
    // The unit a card of this kind stands for, or null outside its list.
    Unit* UnitOfCard(int Ref, int TypeUnite) const;
    // The shop on the main camera, of either kind.
    static ArmyShop* OnMainCamera();

    // The fields every shop shares, for the registry entry of each.
    template <class Shop>
    static void RegisterFrame(engine::ComponentRegistry::Builder<Shop>& b);

  protected:
    // A card from its template as the container's last child, at scale 1.
    static engine::SceneObject* CloneCard(const engine::TemplateRef& templ, engine::SceneObject* parent);

    // The computer's five categories from `from`: SP, healers, elite melee, melee, ranged.
    void CategoriesAI(const std::array<const UnitList*, 5>& from);
    // The computer buys in each category in turn (SP, melee, ranged, healers, elite melee) until ten purchases
    // have failed. An empty category is a failed purchase, unless `sautVides` skips it (a shop without any
    // category then buys nothing).
    void AchatsParCategories(bool sautVides);

    // Frame steps, in the order each shop's start calls them.
    void FrameScrollBar();
    void FrameOffre();
    void FrameObligatoires();
    void FrameBudgetPlanifie();

    // What a shop adds to the frame.
    virtual void RaiseResetPrix(int budget) = 0;
    virtual bool ResetPrixListened() const = 0;
    // code 1 ballista, 2 catapult, 0 none held.
    virtual void RecordMachine(int code) = 0;
    virtual void OnUnitTooDear(const Unit&) {}
    virtual bool RefusesAI(const engine::TemplateRef&) const { return false; }
    virtual void OnAIUnitBought(const engine::TemplateRef&) {}
    // The computer's army in hand-over order.
    virtual void BuildEnemyArmy();
    // The battle to load; empty (the shop then stays open) when the shop cannot name one.
    virtual std::string BattleScene() const = 0;
    virtual std::string CancelScene() const = 0;

  private:
    engine::Routine DelayedSound(engine::AudioClipPtr clip, float seconds);
    // Played by the computer (--ai-both): buys random offer units until ten tries in a row fail.
    engine::Routine AutoAchat();
    void PlanifieBudget();
    int ArmyCards() const;
    void LogArmy(int id, const Data::Records& army) const;

    int budgetRefreshes_ = 0;
    bool aiArmyFullWarned_ = false;
};

template <class Shop>
void ArmyShop::RegisterFrame(engine::ComponentRegistry::Builder<Shop>& b) {
    auto list = [](UnitList ArmyShop::*member) {
        return [member](Shop& s, const nlohmann::json& v, engine::LoadContext& ctx) {
            return UnitPrototype::ReadList(s.*member, v, ctx);
        };
    };
    b.Custom("JOUEUR_UnitList", list(&ArmyShop::JOUEUR_UnitList))
        .Custom("JOUEUR_Obligatoires_UnitList", list(&ArmyShop::JOUEUR_Obligatoires_UnitList))
        .Custom("Unites_Uniques", list(&ArmyShop::Unites_Uniques))
        .Custom("Unites_AI_SP", list(&ArmyShop::Unites_AI_SP))
        .Custom("Unites_AI_Soigneur", list(&ArmyShop::Unites_AI_Soigneur))
        .Custom("Unites_AI_CCelite", list(&ArmyShop::Unites_AI_CCelite))
        .Custom("Unites_AI_CC", list(&ArmyShop::Unites_AI_CC))
        .Custom("Unites_AI_Dist", list(&ArmyShop::Unites_AI_Dist))
        .Custom("Budget", [](Shop& s, const nlohmann::json& v, engine::LoadContext& ctx) {
            return engine::FieldCodec<int>::Read(v, s.Budget, ctx);
        });
    auto ref = [](auto ArmyShop::*member) {
        return [member](Shop& s, const nlohmann::json& v, engine::LoadContext& ctx) {
            return engine::FieldCodec<std::remove_reference_t<decltype(s.*member)>>::Read(v, s.*member, ctx);
        };
    };
    b.Custom("ParentUnitesAchetables", ref(&ArmyShop::ParentUnitesAchetables))
        .Custom("ParentUnitesAchetees", ref(&ArmyShop::ParentUnitesAchetees))
        .Custom("TemplateBoutonUnit", ref(&ArmyShop::TemplateBoutonUnit))
        .Custom("TextBudget", ref(&ArmyShop::TextBudget))
        .Custom("BoutonGo", ref(&ArmyShop::BoutonGo))
        .Custom("BoutonMachines", ref(&ArmyShop::BoutonMachines))
        .Custom("BoutonUnites", ref(&ArmyShop::BoutonUnites))
        .Custom("MaScollBarAchetables", ref(&ArmyShop::MaScollBarAchetables))
        .Custom("SonOr", ref(&ArmyShop::SonOr))
        .Custom("MonUIUnitInfoTooltip", ref(&ArmyShop::MonUIUnitInfoTooltip))
        .Custom("FondUnitInfoTooltip", ref(&ArmyShop::FondUnitInfoTooltip));
    b.Method("OnPlayButton", &Shop::OnPlayButton).Method("OnCancelButton", &Shop::OnCancelButton);
}

}  // namespace norvane
