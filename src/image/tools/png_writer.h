#pragma once

#include <cstdint>
#include <vector>

// A PNG of width x height pixels given as red, green, blue, alpha, TOP row
// first (the PNG's own order, the opposite of encodeBmp's) and unpadded,
// written and compressed by libpng. It notes no time, so the same pixels make
// the same file. Throws std::runtime_error with libpng's reason if it cannot.
std::vector<unsigned char> encodePng(int32_t width, int32_t height, const unsigned char* rgba);
