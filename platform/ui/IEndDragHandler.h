// Told when a drag of the object ends.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
