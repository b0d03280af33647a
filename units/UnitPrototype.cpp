/*
 * Gives access to units as data by fetching the prototype object of a template path and handing
 * out its Unit component. The first successful lookup completes that component's names and stats,
 * and later lookups return it as it is, so callers share one object and see each other's changes.
 * ReadList validates lists of such paths during loading.
 */
#include "units/UnitPrototype.h"

#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TemplatePrototype.h"
#include "units/SonsprefabsUnites.h"
#include "units/Unit.h"

namespace norvane {

Unit* UnitPrototype::Of(const engine::TemplateRef& templ) {
    if (templ.empty()) return nullptr;
    engine::SceneObject* root = engine::TemplatePrototype::Get(templ.path);
    Unit* u = root ? root->GetComponent<Unit>() : nullptr;
    if (!u) {
        if (root) engine::Log::Error("Template '" + templ.path + "' carries no unit");
        return nullptr;
    }
    // An empty prefab marks a prototype not yet filled in. Name and description are neighbouring
    // texts: RefTexte 40 reads entries 40 and 41.
    if (u->prefab.empty()) {
        // What a unit's creation fills in, done once for the prototype.
        u->prefab = templ;
        u->unitName = Localisation::Ltxt[u->RefTexte];
        u->desp = Localisation::Ltxt[u->RefTexte + 1];
        u->HP = u->defaultHP;
        u->AP = u->defaultAP;
    }
    return u;
}

std::string UnitPrototype::ReadList(std::vector<engine::TemplateRef>& out, const nlohmann::json& v,
                                    engine::LoadContext& ctx) {
    if (!v.is_array()) return "expected a list";
    out.clear();
    for (const auto& e : v) {
        // An empty return string means success. A wrong entry type stops the reading, with the
        // entries before it already in the list.
        if (!e.is_string()) return "expected template paths";
        const std::string path = e.get<std::string>();
        if (!ctx.TemplateExists(path)) {
            engine::Log::Warning("Unit list entry '" + path + "' names no template: skipped");
            continue;
        }
        out.push_back({path});
    }
    return "";
}

SonsprefabsUnites* UnitPrototype::SoundsOf(const Unit* unit) {
    return unit && unit->object() ? unit->object()->GetComponent<SonsprefabsUnites>() : nullptr;
}

}  // namespace norvane
