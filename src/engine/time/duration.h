// The unit of game time.
#pragma once

#include <chrono>

// Every layer writes durations as 500ms.
using namespace std::chrono_literals;

namespace engine {

using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int framesPerSecond = 60;
inline constexpr Millis frameLength{1000.0 / framesPerSecond};

}  // namespace engine
