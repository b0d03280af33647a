/*
 * Looks up a graphic's rect and canvas, combines its final colour and registers its scene fields.
 */
#include "platform/ui/Graphic.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

// Alphas multiply: colour 0.8, tint 0.5 and group 0.5 give 0.2. The stored colour stays unchanged.
Color Graphic::EffectiveColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::StateOf(*object()).alpha;
    return c;
}

void Graphic::Awake() {
    // Keeps a rect the object already has.
    if (!rectTransform()) object()->AddComponent<RectTransform>();
}

void Graphic::Register() {
    ComponentRegistry::Register<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
