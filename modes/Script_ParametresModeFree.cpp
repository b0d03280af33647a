#include "modes/Script_ParametresModeFree.h"

#include "platform/SceneObject.h"

namespace norvane {

Script_ParametresModeFree* Script_ParametresModeFree::Find() {
    engine::SceneObject* o = engine::SceneObject::Find("ParametresModeFree");
    return o ? o->GetComponent<Script_ParametresModeFree>() : nullptr;
}

}  // namespace norvane
