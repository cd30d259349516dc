#include <iostream>

#include "image.h"

std::ifstream imageStream;

bool Image::loadBmp(const char* fileName) {
    // A failed open sets failbit, and the next load must not inherit it.
    imageStream.clear();
    imageStream.open(fileName, std::ios::in | std::ios::binary);
    if (!imageStream) {
        imageStream.clear();
        std::cout << " can't open file: " << fileName << std::endl;
        return false;
    }
    const bool loaded = decodeBmp(imageStream, fileName, *this);
    imageStream.close();
    imageStream.clear();
    return loaded;
}
