/*
 * Builds a BMP file from a BmpBytes: a 54-byte file and information header written field by field,
 * then the gap, then the rows. Each field goes in little-endian through put. numberedRows makes
 * row bytes whose values give away their place in the file, so a decoder that misplaces a byte can
 * be caught.
 */
#include "bmp_bytes.h"

#include <cstdlib>

namespace {

// Appends the lowest `bytes` bytes of value, least significant first: put(out, 0x0102, 2) appends
// 0x02, then 0x01.
void put(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<unsigned char> BmpBytes::build() const {
    // 14 file-header bytes and 40 information-header bytes always come first, so a 3-byte gap
    // makes the rows begin at byte 57.
    const auto offset = static_cast<uint32_t>(54 + gap.size());
    std::vector<unsigned char> out{'B', 'M'};
    // The stated file size is the header, the gap and the rows, which is exactly the number of
    // bytes built.
    put(out, static_cast<uint32_t>(offset + rows.size()), 4);
    put(out, 0, 4);
    put(out, pixelOffset.value_or(offset), 4);
    put(out, infoSize, 4);
    put(out, static_cast<uint32_t>(width), 4);
    put(out, static_cast<uint32_t>(height), 4);
    put(out, 1, 2);
    put(out, bitsPerPixel, 2);
    put(out, compression, 4);
    // The image-size field counts the row bytes given, padding included.
    put(out, static_cast<uint32_t>(rows.size()), 4);
    put(out, 2835, 4);
    put(out, 2835, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    out.insert(out.end(), gap.begin(), gap.end());
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

std::vector<unsigned char> numberedRows(int32_t width, int32_t height, unsigned char filler) {
    std::vector<unsigned char> out;
    unsigned n = 0;
    // A negative height describes a top-down file, but the number of rows stored is the same.
    for (int32_t r = 0; r < std::abs(height); ++r) {
        for (int32_t c = 0; c < width; ++c, ++n) {
            for (unsigned byte = 0; byte < 3; ++byte) {
                out.push_back(static_cast<unsigned char>(3 * n + byte));
            }
        }
        // Each row starts at a multiple of four, so this pads every row separately: a width-1 row
        // has 3 pixel bytes and 1 filler byte.
        while ((out.size() % 4) != 0) {
            out.push_back(filler);
        }
    }
    return out;
}
