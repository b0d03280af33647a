// Scene-wide render settings (fog and ambient light), read from the loaded scene's "settings" block.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/Color.h"

namespace engine {

class RenderSettings {
  public:
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

    static void Reset();
    // Starts from the defaults, then takes "fog", "fogColor", "fogMode" ("Linear", "Exponential",
    // "ExponentialSquared"), "fogDensity", "fogStart", "fogEnd" and "ambientLight"; other keys belong to
    // others. A value of the wrong kind is skipped with a warning.
    static void ApplySceneSettings(const nlohmann::json& settings);
};

}  // namespace engine
