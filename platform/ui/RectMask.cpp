/*
 * Climbs from an object to its root and intersects the screen rects of the enabled masks on the
 * way, so each nested mask can only narrow the visible area.
 */
#include "platform/ui/RectMask.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

bool RectMask::ClipOf(const SceneObject& object, Rect& clip) {
    bool any = false;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const SceneObject& o = t->object();
        RectMask* m = o.GetComponent<RectMask>();
        if (!m || !m->enabled()) continue;
        auto* rt = o.GetComponent<RectTransform>();
        if (!rt) continue;
        const Rect r = rt->screenRect();
        // The first mask overwrites whatever the caller left in clip; with no mask, clip is
        // untouched.
        clip = any ? Rect::Intersect(clip, r) : r;
        any = true;
    }
    return any;
}

void RectMask::Register() {
    ComponentRegistry::Register<RectMask>("RectMask");
}

}  // namespace engine
