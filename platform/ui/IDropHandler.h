// Told when a drag ends over the object.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};

}  // namespace engine
