#pragma once

#include <functional>
#include <string>
#include <vector>

#include "image.h"

namespace e2e {

// A rectangle of window pixels in GL coordinates, [x0, x1) x [y0, y1).
struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

std::string describe(const Box& box);

struct Verdict {
    bool ok = false;
    std::string seen;  // what the picture showed instead, when not ok
};

// One thing a screenshot must show, with words for the failure report.
struct Check {
    std::string name;
    std::string expected;
    std::function<Verdict(const Image&)> judge;
};

Check allPixels(std::string name, Box box, Rgb colour, int tolerance);
Check somePixels(std::string name, Box box, Rgb colour, int tolerance, int atLeast);
Check noPixel(std::string name, Box box, Rgb colour, int tolerance);
Check windowSize(int width, int height);
Check sameAs(std::string name, Box box, const Image& reference);
// Every part must hold; the report names each part that does not.
Check allOf(std::string name, std::vector<Check> parts);

}  // namespace e2e
