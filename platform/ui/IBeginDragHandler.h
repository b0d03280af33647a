// Told when a press on the object starts dragging.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};

}  // namespace engine
