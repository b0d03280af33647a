// Told when a press starts on the object (the nearest handler up from the hit).
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

}  // namespace engine
