// A one-line tooltip shown at the pointer or at a given screen point.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Vector3.h"
#include "platform/ui/Text.h"

namespace norvane {

class UItooltipsGeneral : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> ToolTipObject;
    engine::Ref<engine::Text> ToolTipText;

    void Awake() override;
    // Shows the text 20 points above the pointer.
    void Affiche(std::string_view MonTexte);
    // Shows the text with the tooltip's pivot at a screen point.
    void AffichePosition(std::string_view MonTexte, const engine::Vector3& position);
    void Cache();
};

}  // namespace norvane
