#pragma once

#include <gmock/gmock.h>

#include <string>

#include "raster.h"

namespace e2e {

// A rectangle of window pixels in GL coordinates, [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

std::string describe(const PixelBox& box);

// One thing a screenshot must show. Its description says what was expected
// and its explanation what the picture showed instead, for the failure report;
// ::testing::AllOf joins several.
using RasterMatcher = ::testing::Matcher<const Raster&>;

RasterMatcher allPixels(std::string name, PixelBox box, Rgb colour, int tolerance);
RasterMatcher somePixels(std::string name, PixelBox box, Rgb colour, int tolerance, int atLeast);
RasterMatcher noPixel(std::string name, PixelBox box, Rgb colour, int tolerance);
RasterMatcher windowSize(int width, int height);
RasterMatcher sameAs(std::string name, PixelBox box, const Raster& reference);

// Whether the box lies inside the picture; if not, says so to the listener.
bool fitsIn(const Raster& image, const PixelBox& box, ::testing::MatchResultListener* listener);

}  // namespace e2e
