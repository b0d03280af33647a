// Layer bit masks for ray casts, and the names of the 32 object layers.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace engine {

class LayerMask {
  public:
    static constexpr int LayerCount = 32;
    static constexpr int AllLayers = ~0;
    // Layers from here up belong to the game; the ones below are the engine's.
    static constexpr int FirstGameLayer = 8;

    // Layers outside 0..31 are left out of the mask.
    static int GetMask(std::initializer_list<int> layers) {
        unsigned mask = 0;
        for (int layer : layers)
            if (layer >= 0 && layer < LayerCount) mask |= 1u << layer;
        return static_cast<int>(mask);
    }
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < LayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name) {
        if (name.empty()) return -1;
        for (int i = 0; i < LayerCount; ++i)
            if (Names()[i] == name) return i;
        return -1;
    }
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer) {
        return layer >= 0 && layer < LayerCount ? Names()[layer] : std::string();
    }
    // Only the game's layers (8..31) can be named; an empty name clears one.
    static void SetLayerName(int layer, std::string name) {
        if (layer < FirstGameLayer || layer >= LayerCount) {
            Log::Warning("Layer " + std::to_string(layer) + " cannot be named: game layers are 8 to 31");
            return;
        }
        Names()[layer] = std::move(name);
    }

  private:
    static std::array<std::string, LayerCount>& Names() {
        static std::array<std::string, LayerCount> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                            "",        "Water",         "UI"};
        return names;
    }
};

}  // namespace engine
