// The popup of a rewind: what came back to the unit, one icon after another, faded in and out.
#pragma once

#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "units/UnitAbility.h"

namespace norvane {

class Unit;

class UI_TurnBackTime : public engine::Component {
  public:
    static constexpr float kIntervalle = 0.25f;
    static constexpr float kAffichage = 3.0f;
    static constexpr float kPasApparition = 0.1f;
    static constexpr float kPasDisparition = 0.05f;
    // Icons of one popup sit side by side this far apart.
    static constexpr float kEcartIcones = 64.0f;

    engine::TemplateRef ConteneurTBT;
    engine::TemplateRef IconTBT;
    engine::Ref<engine::SceneObject> MonConteneurTBT;
    float NBR_PV_RECOVERING = 0;
    bool MOVE_RECOVERING = false;
    int NBR_ATTACKS_RECOVERING = 0;
    std::vector<UnitAbility> ABILITIES_RECOVERING;
    bool SOMMEIL_RECOVERING = false;
    bool MONSTRE_RECOVERING = false;

    void Init_TBT_UI(float NBR_PV_RECOVERING_Param, bool MOVE_RECOVERING_Param, int NBR_ATTACKS_RECOVERING_Param,
                     std::vector<UnitAbility> ABILITIES_RECOVERING_Param, bool SOMMEIL_RECOVERING_Param,
                     bool MONSTRE_RECOVERING_Param);
    void Destruction();
    void Destruction(Unit* unit);

    // "+#;-#;0": the sign, no decimals, rounded half away from zero.
    static std::string Signe(double value);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine TBT_UI();
    void Ajoute(int index, const std::string& principal, const std::string& secondaire, int icone,
                const std::string& sprite, int tendance);
    void OnUnit(Unit* unit) { Destruction(unit); }
    void OnTour() { Destruction(); }

    engine::RoutineHandle popup_;
};

}  // namespace norvane
