// Opens a tooltip card while the pointer is over its button.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/widgets/TooltipObject.h"

namespace norvane {

class BoutonToolTip : public engine::Component {
  public:
    // The title's slot; the body is the next one.
    int RefTexte = 0;
    engine::Ref<TooltipObject> MonTooltipObject;

    void SurvolMoi();
    void QuitteMoi();
};

}  // namespace norvane
