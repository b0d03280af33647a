// Switches the pointer's cursor to the attack image over attackable tiles and back to the default one.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Cursor.h"
#include "platform/Vector2.h"

namespace norvane {

class Tile;

class UICurseurs : public engine::Component {
  public:
    // Sprite names; the move and ability images are kept for scenes but no event installs them.
    std::string curseurMVT;
    std::string curseurCBT;
    std::string curseurCOMP;
    std::string curseurDEFAUT;
    engine::CursorMode cursorMode = engine::CursorMode::Auto;
    engine::Vector2 hotSpot{5.0f, 5.0f};

    void OnEnable() override;
    void OnDisable() override;

    void OnHoverAttackable(Tile* tile);
    void OnExitAttackable();

  private:
    void Pose(const std::string& image);
};

}  // namespace norvane
