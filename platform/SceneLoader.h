// Builds objects from scene and template files: components by type name, fields, references.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Vector3.h"

namespace engine {

class SceneLoader {
public:
    // Every object of the file, detached and in file order (pre-order); false with "key: problem" on error.
    static bool BuildScene(const nlohmann::json& doc, std::vector<std::unique_ptr<SceneObject>>& out,
                           std::string& error);
    static bool BuildTemplate(std::string_view templatePath, std::vector<std::unique_ptr<SceneObject>>& out,
                              std::string& error);
};

// Creates a template's objects in the current scene; their Awake and OnEnable run before it returns.
SceneObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr,
                         std::optional<Vector3> position = std::nullopt,
                         std::optional<Quaternion> rotation = std::nullopt);

}  // namespace engine
