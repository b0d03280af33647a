// One passive skill as the unit card and the ability bar show it: its icon and three text slots.
#pragma once

#include <string>

namespace norvane {

struct Competences_Passives {
    int ID = 0;
    // Sprite name.
    std::string Icone;
    int RefTexteNom = 0;
    int RefTexteDescription = 0;
    int RefTexteDescriptionEffet = 0;
};

}  // namespace norvane
