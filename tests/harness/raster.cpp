/*
 * Holds an image as a flat vector of Rgb and maps GL coordinates, with the origin at the
 * bottom-left, onto it. index() flips y, so the vector is stored top row first, which is the row
 * order savePpm writes, and the file needs no reordering. Every access through at() or set() is
 * bounds-checked by index().
 */
#include "raster.h"

#include <fstream>
#include <stdexcept>

namespace e2e {

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

std::size_t Raster::index(int x, int y) const {
    if (!contains(x, y)) {
        throw std::out_of_range("pixel (" + std::to_string(x) + "," + std::to_string(y) +
                                ") outside a " + std::to_string(width_) + "x" +
                                std::to_string(height_) + " image");
    }
    // Flipping y: in a 4x3 image, (1,0) is on row 2 from the top, so its index is 2*4+1 = 9.
    const int rowFromTop = height_ - 1 - y;
    return static_cast<std::size_t>(rowFromTop) * width_ + x;
}

Rgb Raster::at(int x, int y) const {
    return pixels_[index(x, y)];
}

void Raster::set(int x, int y, Rgb colour) {
    pixels_[index(x, y)] = colour;
}

bool Raster::contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
}

void Raster::savePpm(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width_ << " " << height_ << "\n255\n";
    for (const Rgb& p : pixels_) {
        const char bytes[3] = {static_cast<char>(p.r), static_cast<char>(p.g),
                               static_cast<char>(p.b)};
        out.write(bytes, 3);
    }
}

void PrintTo(const Raster& raster, std::ostream* os) {
    *os << "a " << raster.width() << "x" << raster.height() << " picture";
}

}  // namespace e2e
