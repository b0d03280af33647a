// Told when the pointer leaves the object and its children.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};

}  // namespace engine
