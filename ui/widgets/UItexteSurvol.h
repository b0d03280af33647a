// Writes a slot of the text list into a label when a pointer event asks for it.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace norvane {

class UItexteSurvol : public engine::Component {
  public:
    engine::Ref<engine::Text> MonChampsTexte;

    void AfficheTexte(int RefTexte);
};

}  // namespace norvane
