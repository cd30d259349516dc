#pragma once

#include <cstdint>
#include <vector>

// A PNG of width x height pixels given as red, green, blue, alpha, TOP row
// first (the PNG's own order, the opposite of encodeBmp's) and unpadded.
// The pixels are stored, not compressed: the tools build with nothing but a
// compiler, and an icon of a few kilobytes more costs nobody anything.
std::vector<unsigned char> encodePng(int32_t width, int32_t height, const unsigned char* rgba);
