// A counter that moves with every change of which objects and components exist, which are active or
// enabled, and how they are parented and ordered. A cache built over the scene keeps the value it was
// built at and is still good while the counter reads the same.
#pragma once

#include <cstdint>

namespace engine {

class StructureVersion {
  public:
    static std::uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

  private:
    static inline std::uint64_t value_ = 1;
};

}  // namespace engine
