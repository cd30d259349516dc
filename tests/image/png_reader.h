#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the tests make of a PNG file, read by libpng.
struct ReadPng {
    // Empty when libpng reads the file whole; otherwise libpng's reason.
    std::string problem;
    int32_t width = 0;
    int32_t height = 0;
    // Red, green, blue, alpha, top row first.
    std::vector<unsigned char> rgba;
};

ReadPng readPng(const std::vector<unsigned char>& file);
