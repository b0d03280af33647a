// A scroll view: content moved inside a viewport by dragging, the wheel, scrollbars or code.
#pragma once

#include "platform/Ref.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// Normalized positions: horizontal 0 shows the left edge of the content and 1 the right; vertical 0
// shows the bottom and 1 the top. Content smaller than the viewport stays at the left and the top.
// Clipping is the viewport's RectMask. There is no inertia nor elastic overshoot.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    // The scroll rect's own rect when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    // Canvas units per wheel step.
    float scrollSensitivity = 20.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetNormalizedPosition(const Vector2& position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    bool dragging() const { return dragging_; }

    void Awake() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    static void Register();

  private:
    RectTransform* view() const;
    void SetAxis(int axis, float value);
    void ClampContent();
    void Changed();
    void SyncScrollbars();
    void HookScrollbars();

    struct Hook {
        Ref<Scrollbar> bar;
        int id = 0;
    };
    Hook hooks_[2];
    bool dragging_ = false;
    Vector2 dragStartContent;
    Vector2 dragStartPointer;
    Vector2 lastPosition_{-1.0f, -1.0f};
};

}  // namespace engine
