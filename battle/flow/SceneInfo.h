// One entry of the demonstration menu's scene selector.
#pragma once

#include <string>

namespace norvane {

struct SceneInfo {
    std::string name;
    // The description shown beside the name.
    std::string desp;
};

}  // namespace norvane
