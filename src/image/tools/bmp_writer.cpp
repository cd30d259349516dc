/*
 * Builds a 24-bit BMP in memory: a 14-byte file header and a 40-byte info header, then each row's
 * pixels in blue, green, red order, padded with zeros to a multiple of 4 bytes. Rows go out in the
 * order given, which a positive height marks as bottom first.
 */
#include "bmp_writer.h"

#include <cstddef>

#include "little_endian_output.h"

std::vector<unsigned char> encodeBmp(int32_t cols, int32_t rows, const unsigned char* rgb) {
    constexpr uint32_t HEADER_BYTES = 14 + 40;
    const size_t pixelBytes = size_t(cols) * 3;
    // Rounds up to whole 4-byte words: 5 pixels take 15 bytes and get 16; 128 pixels take 384,
    // already whole.
    const size_t rowBytes = (pixelBytes + 3) / 4 * 4;
    const auto dataBytes = static_cast<uint32_t>(rowBytes * size_t(rows));

    std::vector<unsigned char> out;
    out.reserve(HEADER_BYTES + dataBytes);
    out.push_back('B');
    out.push_back('M');
    putLittleEndian(out, HEADER_BYTES + dataBytes, 4);
    putLittleEndian(out, 0, 4);  // reserved
    putLittleEndian(out, HEADER_BYTES, 4);
    putLittleEndian(out, 40, 4);
    putLittleEndian(out, static_cast<uint32_t>(cols), 4);
    putLittleEndian(out, static_cast<uint32_t>(rows), 4);
    putLittleEndian(out, 1, 2);   // colour planes
    putLittleEndian(out, 24, 2);  // bits per pixel
    putLittleEndian(out, 0, 4);   // no compression
    putLittleEndian(out, dataBytes, 4);
    putLittleEndian(out, 2835, 4);  // 72 dots per inch, both ways
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 0, 4);  // no palette
    putLittleEndian(out, 0, 4);

    for (int32_t r = 0; r < rows; ++r) {
        const unsigned char* pixel = rgb + size_t(r) * pixelBytes;
        for (int32_t c = 0; c < cols; ++c, pixel += 3) {
            out.push_back(pixel[2]);
            out.push_back(pixel[1]);
            out.push_back(pixel[0]);
        }
        out.resize(out.size() + rowBytes - pixelBytes, 0);
    }
    return out;
}
