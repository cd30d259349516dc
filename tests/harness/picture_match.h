#pragma once

#include <string>

#include "checks.h"
#include "raster.h"

namespace e2e {

// The colour a textured quad is multiplied by.
struct Tint {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
};

// Share (0..1) of the quad's pixels that do not show the picture stretched over
// the quad with nearest-texel sampling and multiplied by the tint. A pixel may
// show a neighbouring texel, since the rasterizer may round a sample either way.
// A margin of pixels inside the quad's edges is left out, for the grid bars.
double pictureMismatch(const Raster& shot, const PixelBox& quad, const Raster& picture, Tint tint,
                       int margin);

RasterMatcher showsPicture(std::string name, const PixelBox& quad, const Raster& picture, Tint tint,
                           int margin);

}  // namespace e2e
