/*
 * Takes milliseconds from the real or the virtual clock and folds them into 32 bits.
 */
#include "platform/Time.h"

#include <chrono>
#include <cstdint>

namespace engine {
namespace {
const std::chrono::steady_clock::time_point g_startUp = std::chrono::steady_clock::now();

int WrapMilliseconds(int64_t ms) {
    // Keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}
}  // namespace

int Time::TickCount() {
    if (s_.realClock) {
        using namespace std::chrono;
        return WrapMilliseconds(duration_cast<milliseconds>(steady_clock::now() - g_startUp).count());
    }
    // 720 ticks make a millisecond; 12000 ticks give 16, the fraction dropped.
    return WrapMilliseconds(s_.ticks / (kTicksPerSecond / 1000));
}

}  // namespace engine
