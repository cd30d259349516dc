#pragma once

#include <optional>
#include <vector>

#include "image.h"

namespace e2e {

using Bytes = std::vector<unsigned char>;

// An uncompressed 24-bit BMP as a picture whose row 0 is its bottom row, which
// is also how the game lays it on a quad; nothing for any other kind of file.
std::optional<Image> decodeBmp24(const Bytes& file);

Bytes encodeBmp24(const Image& picture);

// A valid 8-bit palette BMP, the kind of file the game has to refuse.
Bytes encodeBmp8(int width, int height);

}  // namespace e2e
