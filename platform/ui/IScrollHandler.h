// Told when the scroll wheel turns over the object.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine
