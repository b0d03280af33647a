/*
 * Combines the canvas groups from an object upwards into the one state that applies to it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

namespace engine {

CanvasGroup::State CanvasGroup::StateOf(const SceneObject& object) {
    State s;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->object().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            // The flag only ends the climb after this object, so other groups on the same object
            // still count. Example: 0.5 under a parent at 0.8 gives 0.4, or 0.5 when the lower
            // group ignores its parents.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return s;
}

void CanvasGroup::Register() {
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha);
}

}  // namespace engine
