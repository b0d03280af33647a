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

SonsprefabsUnites* UnitPrototype::SoundsOf(const Unit* unit) {
    return unit && unit->object() ? unit->object()->GetComponent<SonsprefabsUnites>() : nullptr;
}

}  // namespace norvane
