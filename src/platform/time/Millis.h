#pragma once

#include <chrono>

namespace wt {

using namespace std::chrono_literals;

/// A duration, or a moment counted from the start of the app.
using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

constexpr int normalFrameRate = 24;
constexpr Millis frameTime{1000.0 / normalFrameRate};

} // namespace wt
