// Told when the object stops being the selected one.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& e) = 0;
};

}  // namespace engine
