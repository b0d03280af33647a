// One effect icon of a unit's overlay: remembers the effect it shows and opens the effect tooltip over it.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "units/Effect.h"

namespace norvane {

class UnitEffectIcon : public engine::Component {
  public:
    // A copy: the unit's list may change while the icon still shows the effect.
    Effect MonEffet;
    engine::Ref<engine::SceneObject> TT;
    engine::Ref<engine::Text> TTtitre;
    engine::Ref<engine::Text> TTdesc;
    engine::Ref<engine::Image> TTicone;

    // Bound to the pointer entering the icon: the effect's name, description and icon, above the pointer.
    void AfficheToolTipEffect();
    // Bound to the pointer leaving the icon.
    void CacheToolTipEffect();
};

}  // namespace norvane
