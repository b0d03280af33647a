// One icon of the turn-back-time popup: a pictogram, two labels and, half a second later, its mark.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

namespace norvane {

class IconTBT : public engine::Component {
  public:
    static constexpr float kDelaiMarque = 0.5f;

    engine::Ref<engine::SceneObject> IconPV;
    engine::Ref<engine::SceneObject> IconMVT;
    engine::Ref<engine::SceneObject> IconAtt;
    engine::Ref<engine::SceneObject> IconSommeil;
    engine::Ref<engine::SceneObject> IconMonstre;
    // Carries the image that shows an ability's sprite.
    engine::Ref<engine::SceneObject> IconSkill;
    engine::Ref<engine::SceneObject> FlecheHaut;
    engine::Ref<engine::SceneObject> FlecheBas;
    engine::Ref<engine::SceneObject> Croix;
    engine::Ref<engine::Text> Text_Principal;
    engine::Ref<engine::Text> Text_Secondaire;

    // IconNum: 0 ability, 1 HP, 2 move, 3 attacks, 4 sleep, 5 monster form. Tendance: 1 up, 2 down, 3 cross.
    void Initialisation(const std::string& Principal, const std::string& Secondaire, int IconNum,
                        const std::string& Icon, int Tendance);

  private:
    engine::Routine Marque(int Tendance);
};

}  // namespace norvane
