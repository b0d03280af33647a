// The per-unit overlay of the battle HUD: action icons and the predicted-damage badge.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class UnitOverlay : public engine::Component {
public:
    engine::Ref<engine::SceneObject> iconMVT;
    engine::Ref<engine::SceneObject> iconCBT;
    engine::Ref<engine::SceneObject> iconCBT2;
    engine::Ref<engine::SceneObject> SecondeAttaque;
};

}  // namespace norvane
