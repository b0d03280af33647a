#include "ui/panels/UIPerkMenu.h"

#include "platform/SceneObject.h"
#include "ui/ScenePanel.h"

namespace norvane {

void UIPerkMenu::Awake() {
    instance = this;
}

void UIPerkMenu::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UIPerkMenu::Disable() {
    if (UIPerkMenu* menu = ScenePanel(instance, "UIPerkMenu.Disable")) menu->object()->SetActive(false);
}

}  // namespace norvane
