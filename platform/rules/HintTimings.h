#pragma once

#include <chrono>

namespace platform::hintTimings {

// How long the pointer rests on a box before its hint shows.
inline constexpr std::chrono::milliseconds pause{500};
// The same, when the pointer moves on from one box to the next while a hint
// shows.
inline constexpr std::chrono::milliseconds shortPause{50};
// How long a hint shows, unless the pointer leaves its box first.
inline constexpr std::chrono::milliseconds showing{2500};

} // namespace platform::hintTimings
