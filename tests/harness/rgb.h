#pragma once

#include <string>

namespace e2e {

// One pixel as the X server hands it back, 8 bits per channel.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

inline bool operator==(Rgb a, Rgb b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// GL turns a float colour into 8 bits by rounding or truncating depending on the
// rasterizer, so colours given as floats are compared with a small tolerance.
bool isNear(Rgb seen, Rgb expected, int tolerance);

// The 8-bit colour a GL float colour is expected to show as.
Rgb fromGl(double r, double g, double b);

std::string describe(Rgb colour);

}  // namespace e2e
