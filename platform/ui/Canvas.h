// Root of an interface tree: scale from a reference resolution, sort order, and the draw list.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/ui/UiDrawItem.h"

namespace engine {

class Canvas : public Component {
  public:
    // Higher orders draw later, on top, and are hit first.
    int sortingOrder = 0;
    // A nested canvas draws in its own sorting order instead of in its parent's.
    bool overrideSorting = false;
    // scaleFactor = screen width / reference width; otherwise the constant factor.
    bool scaleWithScreenSize = true;
    float constantScaleFactor = 1.0f;
    // A canvas that is not interactive is drawn but never hit.
    bool interactive = true;

    Vector2 referenceResolution() const { return referenceResolution_; }
    // Sizes below one pixel are raised to one.
    void SetReferenceResolution(const Vector2& size);
    // Of the outermost canvas: nested canvases draw at their root's scale.
    float scaleFactor() const;
    // The screen in canvas units.
    Vector2 size() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    // Every active, enabled graphic of every canvas of the current scene in draw order: canvases by
    // sorting order (then creation order), and in each, parents before children and siblings in order.
    static std::vector<UiDrawItem> BuildDrawList();

    static void Register();

  private:
    Vector2 referenceResolution_{1280.0f, 800.0f};
};

}  // namespace engine
