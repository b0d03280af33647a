#include "platform/Collider.h"

namespace engine {

// Out of line so the vtable has one home.
Collider::~Collider() = default;

}  // namespace engine
