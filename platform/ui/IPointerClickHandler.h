// Told when a press and release land on the object without dragging past the slop.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

}  // namespace engine
