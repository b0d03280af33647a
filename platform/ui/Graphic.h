// Base of everything the interface draws: colour, raycast target, and the tint selectables set.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::white;
    // Only raycast targets are hit by the pointer.
    bool raycastTarget = true;

    // Added in Awake when the object has none.
    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Multiplies the colour; buttons and other selectables put their state colour here.
    Color tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    // Colour times tint, with the alpha of the canvas groups above.
    Color EffectiveColor() const;

    void SetColor(const Color& c) { color = c; }

    void Awake() override;

    static void Register();

  private:
    Color tint_ = Color::white;
};

}  // namespace engine
