#pragma once

#include <cstdint>
#include <vector>

// An uncompressed 24-bit BMP of `rows` x `cols` pixels given as red, green,
// blue, bottom row first and unpadded: the layout of an Image record.
std::vector<unsigned char> encodeBmp(int32_t cols, int32_t rows, const unsigned char* rgb);
