// The action bar's hint of what a tap on the hovered tile would do: move, attack, or how to cancel an ability.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace norvane {

class Tile;
class Unit;

class UIInteractionTooltip : public engine::Component {
  public:
    // The unit on the attackable tile under the pointer.
    engine::Ref<Unit> tgtUnit;
    // Scene data: the action bar's label.
    engine::Ref<engine::Text> MaBarreAction;

    void OnHoverWalkableTile(Tile* tile);
    void OnExitWalkableTile();
    void OnHoverAttackableTile(Tile* tile);
    void OnExitAttackableTile();
    void HoverCompetenceHandler(Tile* tile);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(int slot);
};

}  // namespace norvane
