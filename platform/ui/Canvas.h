// Root of an interface tree: scale from a reference resolution, sort order, and the draw list.
#pragma once

#include <cstdint>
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
    // Built from scratch on every call; it leaves the kept list alone.
    static std::vector<UiDrawItem> BuildDrawList();
    // The same list, kept between frames and built again only when something that shapes it changed:
    // the objects and components (which exist, active, enabled, parents, order), a rect, a scale, a
    // graphic's colour, tint or raycast flag, a group, a canvas setting, or the screen size. Valid until
    // the next call.
    static const std::vector<UiDrawItem>& DrawList();
    // Moves each time DrawList builds the list again.
    static std::uint64_t DrawListVersion();
    // While one lives, the list DrawList gave last stays as it is (a rebuild meanwhile goes to a second
    // buffer), so a pass over it may call code that asks for the list again. Only the outermost counts.
    class DrawListPin {
      public:
        DrawListPin();
        ~DrawListPin();
        DrawListPin(const DrawListPin&) = delete;
        DrawListPin& operator=(const DrawListPin&) = delete;
    };

    static void Register();

  private:
    Vector2 referenceResolution_{1280.0f, 800.0f};
};

}  // namespace engine
