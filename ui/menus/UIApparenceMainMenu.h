// The main menu's look: the default one, the finished campaign's, or the one for every bonus battle played.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class UIApparenceMainMenu : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> Ciel;
    engine::Ref<engine::SceneObject> Apparence_Defaut;
    engine::Ref<engine::SceneObject> Apparence_Campagne;
    engine::Ref<engine::SceneObject> Apparence_Tout;

    static constexpr int kCampagneFinie = 14;

    void Start() override;
};

}  // namespace norvane
