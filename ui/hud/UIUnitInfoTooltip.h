// The unit card: a unit's figures, portrait and a row of ability and passive-skill icons; in the two army
// shops a coloured list of its traits and abilities instead.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/Competences_Passives.h"
#include "ui/widgets/WidgetButton.h"

namespace norvane {

class Unit;

class UIUnitInfoTooltip : public engine::Component {
  public:
    static inline engine::Ref<UIUnitInfoTooltip> instance;

    // Indexed by passive number: 0 charge, 1 soothing fire, 2 shoulder to shoulder, 3 push, 4 explosion,
    // 5 transformation, 6 critical hit, 7 contamination.
    std::vector<Competences_Passives> Mes_Competences_Passives;
    int IDCompetencePassive = -1;

    engine::Ref<engine::Image> TTvignette;
    engine::Ref<engine::Text> TTnom, TTpv, TTpvmax, TTarmure, TTarmureMagique, TTmvt, TTforceCC, TTarmeMagique;
    engine::Ref<engine::Image> Fondportee;
    engine::Ref<engine::Text> TTportee;
    engine::Ref<engine::Image> Fondatt;
    engine::Ref<engine::Text> TTatt;
    engine::Ref<engine::Image> FondcontreAtt;
    engine::Ref<engine::Text> TTcontreAtt;
    engine::Ref<engine::Image> Fondregeneration;
    engine::Ref<engine::Text> TTregeneration;
    engine::Ref<engine::Image> FondArmeMagique, FondArmureMagique;
    engine::Ref<engine::Text> TTdescription, lbName, lbLevel, lbBasic, lbBasicAlt, lbOffense, lbOffenseAlt, lbDesp;

    // Element 0 is the template from the scene; the others are cloned from it.
    std::vector<WidgetButton> abilityButtonList;
    engine::Ref<engine::SceneObject> thisObj;
    engine::Transform* thisT = nullptr;

    static constexpr int kBoutons = 5;
    static constexpr int kCritique = 6;

    // Nothing while the camera travels, except in the tutorial; nothing (one warning per scene) without a card.
    static void Show(Unit* unit);
    static void Hide();
    void _Show(Unit* unit);

    // The unit's passive number: its first trait flag in the card's order, -1 for none.
    static int PassiveOf(const Unit& unit);
    // The shops' description: trait entries, the critical hit, then one entry per ability ID.
    std::string ShopList(const Unit& unit) const;

    void Awake() override;
    void Start() override;

  private:
    static UIUnitInfoTooltip* Card(const char* call);
    void Prepare();
    void ShowIcon(int i, const std::string& icon);

    bool prepared_ = false;
};

}  // namespace norvane
