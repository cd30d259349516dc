// Feeds arbitrary bytes to the picture reader. Besides the sanitizers'
// findings, a decode must either fill the record with a whole picture or
// leave it exactly as it was.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <vector>

#include "image.h"

namespace {

std::ostringstream discarded;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cout.rdbuf(discarded.rdbuf());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    discarded.str({});
    // One small picture first, so a refusal has a record to keep intact and
    // a success has a block to replace.
    // clang-format off
    static const unsigned char earlier[] = {
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,          // file header
        40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,       // 1 x 1, 24 bits
        0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        1, 2, 3, 0};                                            // the pixel, padded
    // clang-format on
    Image image;
    if (!decodeBmp(earlier, sizeof earlier, "earlier.bmp", image)) {
        std::abort();
    }
    const unsigned char* pixelsBefore = image.pixels;
    const std::vector<unsigned char> contentBefore(pixelsBefore, pixelsBefore + 3);

    if (decodeBmp(data, size, "fuzz.bmp", image)) {
        if (image.rows <= 0 || image.cols <= 0 || image.pixels == nullptr) {
            std::abort();
        }
        // Touch every byte so the sanitizers see the block's true size.
        const size_t bytes = size_t(image.rows) * size_t(image.cols) * 3;
        volatile unsigned sum = 0;
        for (size_t i = 0; i < bytes; ++i) {
            sum = sum + image.pixels[i];
        }
    } else if (image.rows != 1 || image.cols != 1 || image.pixels != pixelsBefore ||
               std::memcmp(image.pixels, contentBefore.data(), 3) != 0) {
        std::abort();
    }
    return 0;
}
