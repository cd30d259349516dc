/*
 * Compares 8-bit pixels channel by channel and turns GL float colours into the 8-bit values
 * expected on screen.
 */
#include "rgb.h"

#include <cmath>
#include <cstdlib>

namespace e2e {

bool isNear(Rgb seen, Rgb expected, int tolerance) {
    return std::abs(seen.r - expected.r) <= tolerance &&
           std::abs(seen.g - expected.g) <= tolerance && std::abs(seen.b - expected.b) <= tolerance;
}

Rgb fromGl(double r, double g, double b) {
    // Rounds half away from zero: 0.5 gives 127.5, which becomes 128.
    auto channel = [](double v) { return static_cast<int>(std::lround(v * 255.0)); };
    return {channel(r), channel(g), channel(b)};
}

std::string describe(Rgb colour) {
    return "(" + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
           std::to_string(colour.b) + ")";
}

}  // namespace e2e
