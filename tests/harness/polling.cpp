/*
 * Repeats a check every 30 ms until it holds or the limit passes.
 */
#include "polling.h"

#include <thread>

namespace e2e {

bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The check runs before the deadline is tested, so even a zero limit tries once.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return true;
}

}  // namespace e2e
