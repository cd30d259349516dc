#include "ico_writer.h"

#include <cstddef>

#include "little_endian_output.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr uint32_t DIRECTORY_BYTES = 6;
constexpr uint32_t ENTRY_BYTES = 16;
constexpr uint32_t INFO_HEADER_BYTES = 40;
constexpr uint32_t ICON_TYPE = 1;

// Each row of the 1-bit transparency mask is padded to whole 32-bit words.
size_t maskRowBytes(int32_t side) {
    return (size_t(side) + 31) / 32 * 4;
}

// A bitmap without its file header, followed by the transparency mask that
// old readers use instead of the alpha. Both are bottom row first.
Bytes iconBitmap(const IconPicture& picture) {
    const int32_t side = picture.side;
    const size_t colourBytes = size_t(side) * size_t(side) * 4;
    const size_t maskBytes = maskRowBytes(side) * size_t(side);
    Bytes out;
    out.reserve(INFO_HEADER_BYTES + colourBytes + maskBytes);
    putLittleEndian(out, INFO_HEADER_BYTES, 4);
    putLittleEndian(out, static_cast<uint32_t>(side), 4);
    // The height counts the colours and the mask together.
    putLittleEndian(out, static_cast<uint32_t>(2 * side), 4);
    putLittleEndian(out, 1, 2);   // colour planes
    putLittleEndian(out, 32, 2);  // bits per pixel
    putLittleEndian(out, 0, 4);   // no compression
    putLittleEndian(out, static_cast<uint32_t>(colourBytes + maskBytes), 4);
    putLittleEndian(out, 0, 4);  // no resolution
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);  // no palette
    putLittleEndian(out, 0, 4);

    for (int32_t row = side - 1; row >= 0; --row) {
        const unsigned char* pixel = picture.rgba.data() + size_t(row) * size_t(side) * 4;
        for (int32_t col = 0; col < side; ++col, pixel += 4) {
            out.insert(out.end(), {pixel[2], pixel[1], pixel[0], pixel[3]});
        }
    }
    for (int32_t row = side - 1; row >= 0; --row) {
        const size_t start = out.size();
        out.resize(start + maskRowBytes(side), 0);
        const unsigned char* pixel = picture.rgba.data() + size_t(row) * size_t(side) * 4;
        for (int32_t col = 0; col < side; ++col, pixel += 4) {
            if (pixel[3] == 0) {
                out[start + size_t(col) / 8] |= static_cast<unsigned char>(0x80 >> (col % 8));
            }
        }
    }
    return out;
}

}  // namespace

Bytes encodeIco(const std::vector<IconPicture>& pictures) {
    Bytes out;
    putLittleEndian(out, 0, 2);  // reserved
    putLittleEndian(out, ICON_TYPE, 2);
    putLittleEndian(out, static_cast<uint32_t>(pictures.size()), 2);

    std::vector<Bytes> bitmaps;
    uint32_t offset = DIRECTORY_BYTES + ENTRY_BYTES * static_cast<uint32_t>(pictures.size());
    for (const IconPicture& picture : pictures) {
        bitmaps.push_back(iconBitmap(picture));
        // A side of 256 does not fit the byte, which holds it as 0.
        const auto sideByte = static_cast<uint32_t>(picture.side % 256);
        putLittleEndian(out, sideByte, 1);  // width
        putLittleEndian(out, sideByte, 1);  // height
        putLittleEndian(out, 0, 1);         // no palette
        putLittleEndian(out, 0, 1);         // reserved
        putLittleEndian(out, 1, 2);         // colour planes
        putLittleEndian(out, 32, 2);        // bits per pixel
        putLittleEndian(out, static_cast<uint32_t>(bitmaps.back().size()), 4);
        putLittleEndian(out, offset, 4);
        offset += static_cast<uint32_t>(bitmaps.back().size());
    }
    for (const Bytes& bitmap : bitmaps) {
        out.insert(out.end(), bitmap.begin(), bitmap.end());
    }
    return out;
}
