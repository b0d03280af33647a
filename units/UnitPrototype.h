// A unit template read without a live unit: its `Unit` and sound set, for shops, cards and menus that
// list units by template.
#pragma once

#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"

namespace norvane {

class Unit;
class SonsprefabsUnites;

class UnitPrototype {
  public:
    // The template's unit with its names and full stats filled in as a live unit has them, or null (one
    // error line) when the template is missing or carries no unit.
    static Unit* Of(const engine::TemplateRef& templ);
    static SonsprefabsUnites* SoundsOf(const Unit* unit);
    // A unit list of scene data: entries naming no template are skipped with a warning.
    static std::string ReadList(std::vector<engine::TemplateRef>& out, const nlohmann::json& v,
                                engine::LoadContext& ctx);
};

}  // namespace norvane
