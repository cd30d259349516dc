#pragma once

#include <cstdint>
#include <vector>

// The three board pictures: square, a power of two as GL 1.1 textures need.
constexpr int32_t PICTURE_SIDE = 128;

enum class Picture { Empty, Cross, Ring };

// PICTURE_SIDE x PICTURE_SIDE pixels of red, green, blue, bottom row first.
// Pure arithmetic, so every machine paints the same bytes.
std::vector<unsigned char> paintPicture(Picture picture);
