// The unlocking step of a won story battle: opens the next battle and, the first time, takes the hero down
// a level with the battle's changes to his character.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Gestion_Personnage;

class Deblocage : public engine::Component {
  public:
    // The scene's hero, loaded at its start.
    engine::Ref<Gestion_Personnage> MaGestion_Personnage;

    // The battle's scene name; returns the hero's level afterwards.
    int ValidationBataille(std::string_view Bataille);

  private:
    void ChangementsHistoire(Gestion_Personnage& hero, int bataille);
};

}  // namespace norvane
