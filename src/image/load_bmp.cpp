#include <iostream>

#include "image.h"

std::ifstream imageStream;

bool Image::loadBmp(const char* fileName) {
    imageStream.open(fileName, std::ios::in | std::ios::binary);
    if (!imageStream) {
        // Every load leaves the stream closed and in a clear state.
        imageStream.clear();
        std::cout << " can't open file: " << fileName << std::endl;
        return false;
    }
    const bool loaded = decodeBmp(imageStream, fileName, *this);
    imageStream.close();
    imageStream.clear();
    return loaded;
}
