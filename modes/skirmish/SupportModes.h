// Dresses the skirmish screens (shop, loading, victory) in the chosen settings: the mode's tint, one icon per
// setting, the battlefield and race pictures, and the marks of a Classic series with the current battle.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace norvane {

class Script_ParametresModeFree;

class SupportModes : public engine::Component {
  public:
    using Objets = std::vector<engine::Ref<engine::SceneObject>>;

    std::vector<engine::Color> ListeCouleurModes;
    std::vector<engine::Ref<engine::Image>> ListeColorisables;
    Objets Icones_Diff, Icones_Vis, Icones_Race, Icones_Lvl, Icones_Budget;
    engine::Ref<engine::Image> BiomeBackground;
    std::vector<std::string> BiomesBackground;
    engine::Ref<engine::Image> RacePremierPlan;
    std::vector<std::string> RacesPremierPlan;
    engine::Ref<engine::SceneObject> PanelBataillesMultiples;
    Objets Batailles_2b, Filets_2b, Batailles_3b, Filets_3b;
    // The marks and links in use, copied from the lists of the series' length.
    Objets Batailles, Filets;
    // 0 a battle to come, 1 a battle won, 2 the current battle.
    std::vector<engine::Color> CouleurBataillesMultiples;
    engine::Ref<Script_ParametresModeFree> MonScript_ParametresModeFree;

    static constexpr int kAVenir = 0;
    static constexpr int kGagnee = 1;
    static constexpr int kCourante = 2;

    void Start() override;

    static void Register();

  private:
    void Icones(const Script_ParametresModeFree& p) const;
    void Images(const Script_ParametresModeFree& p) const;
    void Serie(const Script_ParametresModeFree& p);
    void Colore(engine::SceneObject* o, int couleur) const;
};

}  // namespace norvane
