#pragma once

#include <cstdint>
#include <vector>

// One square picture of an icon: side x side pixels of red, green, blue,
// alpha, TOP row first (as paintIcon gives them) and unpadded.
struct IconPicture {
    int32_t side;
    std::vector<unsigned char> rgba;
};

// A Windows icon file holding the pictures in the order given, each as an
// uncompressed 32-bit bitmap with its alpha, sides from 1 to 256.
std::vector<unsigned char> encodeIco(const std::vector<IconPicture>& pictures);
