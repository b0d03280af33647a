// Told when a press makes the object the selected one.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData& e) = 0;
};

}  // namespace engine
