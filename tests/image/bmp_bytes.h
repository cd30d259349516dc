#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A BMP file built field by field, so a test can set any field to a value
// no encoder would write.
struct BmpBytes {
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bitsPerPixel = 24;
    uint32_t compression = 0;
    uint32_t infoSize = 40;
    // Bytes between the 54 header bytes and the pixel rows: the rest of a
    // longer information header, or a colour table.
    std::vector<unsigned char> gap;
    // Where the header says the rows start; by default where they do.
    std::optional<uint32_t> pixelOffset;
    // The pixel rows exactly as stored: blue, green, red, then padding.
    std::vector<unsigned char> rows;

    std::vector<unsigned char> build() const;
};

// File rows for a width x |height| picture whose every byte differs from its
// neighbours, with `filler` in the padding. The pixel stored n-th in the file
// holds blue 3n, green 3n + 1, red 3n + 2 (mod 256).
std::vector<unsigned char> numberedRows(int32_t width, int32_t height, unsigned char filler);
