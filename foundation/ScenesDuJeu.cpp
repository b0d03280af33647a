/*
 * Tests the name before building a path from it, so "../x" or "a/b" is refused without any file
 * lookup.
 */
#include "foundation/ScenesDuJeu.h"

#include <string>

#include "platform/Assets.h"

namespace norvane {

bool SceneDuJeu(std::string_view scene) {
    const bool nomSur = !scene.empty() && scene.find('/') == std::string_view::npos &&
                        scene.find('\\') == std::string_view::npos &&
                        scene.find("..") == std::string_view::npos;
    return nomSur && engine::Assets::Exists("scenes/" + std::string(scene));
}

}  // namespace norvane
