// How a tile shows its state besides its colour: outline width, dashes, a second ring or a cross.
#pragma once

#include <string_view>

#include "platform/Color.h"
#include "platform/Material.h"

namespace engine::sdl {

// A material may set "_OutlineWidth" (pixels), "_OutlineDash" and "_OutlineGap" (pixels, 0 for solid) and
// "_OutlineColor"; otherwise the state is read from the material's name ("HexTile_Selected" -> Selected),
// and an unknown state with a colour is drawn with a plain thin edge.
struct SdlTileStyle {
    float width = 1.0f;
    float dash = 0.0f;
    float gap = 0.0f;
    // A second, thinner ring inside the first (ability ranges).
    bool innerRing = false;
    // A cross over the tile (blocked ground).
    bool cross = false;
    // No edge at all (tiles hidden by fog).
    bool none = false;
    // Multiplies the fill colour for the edge unless the material gives one.
    float edgeShade = 0.55f;
    bool hasEdgeColor = false;
    Color edgeColor;

    static SdlTileStyle For(const Material* material);
    // The part of a material name after its last '_'.
    static std::string_view StateOf(std::string_view materialName);
};

}  // namespace engine::sdl
