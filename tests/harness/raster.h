#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "rgb.h"

namespace e2e {

// A rectangle of pixels: a screenshot of a window, or a picture as the game
// should show it. The game draws with its origin at the bottom-left corner, so
// the accessors take GL coordinates: x to the right, y upwards.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    Rgb at(int x, int y) const;
    void set(int x, int y, Rgb colour);
    bool contains(int x, int y) const;

    // Binary PPM, which every image viewer and ImageMagick read.
    void savePpm(const std::filesystem::path& path) const;

private:
    std::size_t index(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

// How Google Test shows a picture in a failure report: by its size.
void PrintTo(const Raster& raster, std::ostream* os);

}  // namespace e2e
