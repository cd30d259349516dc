#pragma once

#include <cstdint>
#include <vector>

// The three board pictures: square, a power of two as GL 1.1 textures need.
constexpr int32_t PICTURE_SIDE = 128;

enum class Picture { Empty, Cross, Ring };

// Red, green and blue, each from 0 to 1.
struct PictureColour {
    double r, g, b;
};

// The colour of a picture at one point, x and y from 0 to PICTURE_SIDE with
// y growing upwards. The pictures are shapes rather than pixels, so anything
// that shows them at another size (the desktop icon) samples them here.
PictureColour pictureColourAt(Picture picture, double x, double y);

// PICTURE_SIDE x PICTURE_SIDE pixels of red, green, blue, bottom row first.
// Pure arithmetic, so every machine paints the same bytes.
std::vector<unsigned char> paintPicture(Picture picture);
