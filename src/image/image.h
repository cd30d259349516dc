#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <istream>

// A decoded picture: rows x cols pixels of red, green, blue, bottom row
// first and no padding between rows, the order a GL texture expects.
struct Image {
    int32_t rows = 0;
    int32_t cols = 0;
    unsigned char* pixels = nullptr;  // owned

    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() { delete[] pixels; }

    // Reads an uncompressed 24-bit BMP file. On any refusal a line goes to
    // standard output, the result is false and the record keeps what it had.
    bool loadBmp(const char* fileName);

    // Defines texture `textureName` from the record; needs a current GL
    // context. A record that never loaded leaves the name without a picture.
    void uploadTexture(unsigned textureName);
};

// The one stream every picture file is read through, opened and closed by
// each load.
extern std::ifstream imageStream;

// Little-endian fields: the first byte read is the least significant.
uint16_t readU16(std::istream& in = imageStream);
uint32_t readU32(std::istream& in = imageStream);

// The reader behind loadBmp, for any seekable stream that starts with the
// file's first byte; `name` is what the refusal lines call the picture.
bool decodeBmp(std::istream& in, const char* name, Image& image);

// The same over bytes already in memory.
bool decodeBmp(const unsigned char* data, std::size_t size, const char* name, Image& image);
