#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the tests make of a PNG file, read with zlib rather than with the
// game's own writer, so a mistake shared by both cannot hide.
struct ReadPng {
    // Empty when the file is a whole, well-formed 8-bit RGBA PNG whose
    // rows are all unfiltered; otherwise what is wrong first.
    std::string problem;
    int32_t width = 0;
    int32_t height = 0;
    // Red, green, blue, alpha, top row first.
    std::vector<unsigned char> rgba;
};

ReadPng readUnfilteredRgbaPng(const std::vector<unsigned char>& file);
