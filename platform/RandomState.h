// Saved state of the engine random source, so a seeded sequence can be paused and resumed.
#pragma once

#include <cstdint>

namespace engine {

struct RandomState {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    std::uint32_t w = 0;

    friend constexpr bool operator==(const RandomState&, const RandomState&) = default;
};

}  // namespace engine
