#pragma once

#include <gmock/gmock.h>

#include <string>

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

// One thing a screenshot must show. Its description says what was expected
// and its explanation what the picture showed instead, for the failure report;
// ::testing::AllOf joins several.
using ImageMatcher = ::testing::Matcher<const Image&>;

ImageMatcher allPixels(std::string name, Box box, Rgb colour, int tolerance);
ImageMatcher somePixels(std::string name, Box box, Rgb colour, int tolerance, int atLeast);
ImageMatcher noPixel(std::string name, Box box, Rgb colour, int tolerance);
ImageMatcher windowSize(int width, int height);
ImageMatcher sameAs(std::string name, Box box, const Image& reference);

// Whether the box lies inside the picture; if not, says so to the listener.
bool fitsIn(const Image& image, const Box& box, ::testing::MatchResultListener* listener);

}  // namespace e2e
