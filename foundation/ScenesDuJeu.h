// Whether a scene name is a scene of the game: a plain name whose data file exists. Entries that lead to a
// scene ask this first, so that a scene still being made shows as such instead of failing to load.
#pragma once

#include <string_view>

namespace norvane {

// False for an empty name, a name that reaches outside the scenes folder, or a scene without a file.
bool SceneDuJeu(std::string_view scene);

}  // namespace norvane
