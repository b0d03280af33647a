// Told while a press on the object drags; the object takes the whole drag.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
    // True for handles that follow the pointer from the press itself rather than past the slop.
    virtual bool DragsWithoutThreshold() const { return false; }
};

}  // namespace engine
