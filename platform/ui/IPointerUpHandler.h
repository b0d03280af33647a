// Told when a press the object took ends, wherever the pointer is.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

}  // namespace engine
