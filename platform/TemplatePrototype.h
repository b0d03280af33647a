// A template's objects built once, outside any scene, so their components' fields can be read without a
// live copy; kept until the asset cache is cleared.
#pragma once

#include <string_view>

#include "platform/SceneObject.h"

namespace engine {

class TemplatePrototype {
  public:
    // The template's root object (detached: no lifecycle call has run on it), or null with one error line
    // when the template does not build.
    static SceneObject* Get(std::string_view templatePath);
    static void Clear();
};

}  // namespace engine
