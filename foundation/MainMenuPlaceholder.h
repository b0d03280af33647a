// Stands in for the main menu until it has its screens: logs the title and the game's version.
#pragma once

#include <string>

#include "platform/Component.h"

namespace norvane {

class MainMenuPlaceholder : public engine::Component {
  public:
    std::string title;

    void Awake() override;
};

}  // namespace norvane
