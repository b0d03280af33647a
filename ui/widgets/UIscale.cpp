/*
 * Awake multiplies the current scale, so 30 percent gives 1.3 times.
 */
#include "ui/widgets/UIscale.h"

#include "platform/SceneObject.h"

namespace norvane {

void UIscale::Awake() { transform().SetLocalScale(transform().localScale() * (1.0f + GainMobile / 100.0f)); }

}  // namespace norvane
