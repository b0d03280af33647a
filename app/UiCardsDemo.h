// Demo of the battle interface's cards: on its first frame it shows the unit card for a unit, opens a
// tooltip card as its button's hover would, and asks a yes/no question, so all three can be looked at
// (and checked in a screenshot) without playing a battle.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/widgets/BoutonToolTip.h"
#include "units/Unit.h"

namespace norvane {

class UiCardsDemo : public engine::Component {
  public:
    engine::Ref<Unit> unit;
    engine::Ref<BoutonToolTip> tooltipButton;
    // The slot of the question the yes/no panel asks.
    int RefQuestion = 0;

    void Start() override;
};

// Registers UiCardsDemo for scene files.
void RegisterUiCardsDemo();

}  // namespace norvane
