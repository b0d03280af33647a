// What an ability may be aimed at, and which occupants of its area receive it.
#pragma once

#include <cstdint>

namespace norvane {

enum class _TargetType : std::int32_t {
    AllUnit = 0,
    HostileUnit = 1,
    FriendlyUnit = 2,
    AllTile = 3,
    Tile = 4,
    AnyFriendlyUnit = 5,
    AnyHostileUnit = 6,
};

}  // namespace norvane
