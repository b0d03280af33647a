/*
 * Chooses the outline of a tile from its material in two steps. The state at the end of the
 * material's name picks a preset, then outline properties set on the material replace single
 * values of it. No material, or an unknown state without properties, leaves the struct's defaults.
 */
#include "platform/sdl/SdlTileStyle.h"

namespace engine::sdl {

// The instance suffix is cut first, so "HexTile_Selected (Instance)" gives "Selected"; a name
// without '_' is returned whole. The result is a view into the caller's string.
std::string_view SdlTileStyle::StateOf(std::string_view name) {
    if (const auto instance = name.find(" (Instance)"); instance != std::string_view::npos)
        name = name.substr(0, instance);
    const auto underscore = name.rfind('_');
    return underscore == std::string_view::npos ? name : name.substr(underscore + 1);
}

SdlTileStyle SdlTileStyle::For(const Material* material) {
    SdlTileStyle s;
    if (!material) return s;
    const std::string_view state = StateOf(material->name());
    if (state == "Selected") {
        s.width = 4.0f;
        s.edgeShade = 1.6f;
    } else if (state == "Walkable") {
        s.width = 2.0f;
        s.edgeShade = 1.35f;
    } else if (state == "Hostile") {
        s.width = 3.0f;
        s.dash = 7.0f;
        s.gap = 4.0f;
        s.edgeShade = 0.45f;
    } else if (state == "Range") {
        s.width = 2.0f;
        s.dash = 2.0f;
        s.gap = 3.0f;
        s.edgeShade = 1.4f;
    } else if (state == "ABAll" || state == "ABFriendly" || state == "ABHostile") {
        s.width = 2.0f;
        s.innerRing = true;
        if (state == "ABHostile") {
            s.dash = 5.0f;
            s.gap = 3.0f;
        }
        s.edgeShade = state == "ABFriendly" ? 1.5f : 0.5f;
    } else if (state == "Unwalkable") {
        s.cross = true;
        s.edgeShade = 0.5f;
    } else if (state == "Invisible") {
        s.none = true;
    }
    // An explicit width also decides visibility: zero or less removes the edge, and a positive one
    // brings it back even for "Invisible".
    if (material->HasProperty("_OutlineWidth")) {
        s.width = material->GetFloat("_OutlineWidth");
        s.none = s.width <= 0.0f;
    }
    if (material->HasProperty("_OutlineDash")) s.dash = material->GetFloat("_OutlineDash");
    if (material->HasProperty("_OutlineGap")) s.gap = material->GetFloat("_OutlineGap");
    if (material->HasProperty("_OutlineColor")) {
        s.hasEdgeColor = true;
        s.edgeColor = material->GetColor("_OutlineColor");
    }
    return s;
}

}  // namespace engine::sdl
