#pragma once

#include <chrono>
#include <functional>

namespace e2e {

// Everything the tests wait for is polled with a generous limit: the suite runs
// tests side by side on few cores with a software rasterizer, so anything may be slow.
inline constexpr std::chrono::seconds PATIENCE{30};

bool pollUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(PATIENCE));

}  // namespace e2e
