#pragma once

#include <cstdint>
#include <istream>

// What the reader needs from the 14-byte file header and the 40-byte
// information header that every supported file starts with.
struct BmpHeader {
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;
    int32_t width = 0;
    int32_t height = 0;  // negative: rows stored top row first
    uint16_t bitsPerPixel = 0;
    uint32_t compression = 0;
};

constexpr int64_t FILE_HEADER_BYTES = 14;
constexpr int64_t INFO_HEADER_BYTES = 40;

// False when the stream ends inside the 54 header bytes.
bool readBmpHeader(std::istream& in, BmpHeader& header);
