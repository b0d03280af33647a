// Told when the pointer comes over the object or one of its children.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};

}  // namespace engine
