/*
 * Caches the root's transform, or null when there is no root.
 */
#include "ui/UIObject.h"

namespace norvane {

void UIObject::BindRoot() {
    engine::SceneObject* root = rootObj.get();
    rootT = root ? &root->transform() : nullptr;
}

}  // namespace norvane
