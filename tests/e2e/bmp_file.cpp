/*
 * Reads and writes BMP files for the tests. decodeBmp24 accepts only uncompressed 24-bit files and
 * copies their pixels into an Image, with the first row in the file as picture row 0. encodeBmp24
 * writes the header that headers() builds, then padded rows in blue, green, red order. encodeBmp8
 * writes the same kind of header, a 256-entry grey palette and a pattern of indices. readLe and
 * writeLe handle the little-endian fields all three share.
 */
#include "bmp_file.h"

#include <cstdint>

namespace e2e {
namespace {

// Builds the value from its highest byte down, so the bytes 0x36 0x00 read as 54; the caller keeps
// offset + size within the file.
std::uint32_t readLe(const Bytes& file, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | file[offset + i];
    }
    return value;
}

// Appends the low byte first and drops any bits beyond size bytes.
void writeLe(Bytes& file, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        file.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// Rounds up to a multiple of four, the row alignment BMP requires: 15 becomes 16, 12 stays 12, 0
// stays 0.
int paddedRow(int bytesPerRow) {
    return (bytesPerRow + 3) / 4 * 4;
}

Bytes headers(int width, int height, int bitsPerPixel, std::uint32_t paletteBytes) {
    // The fields written below come to 14 + 40 = 54 bytes, so the palette starts at 54 and the
    // pixels start right after it.
    const std::uint32_t dataOffset = 54 + paletteBytes;
    // With a width of 5 at 24 bits, 15 bytes round up to 16 per row.
    const std::uint32_t dataSize = paddedRow(width * bitsPerPixel / 8) * height;
    Bytes file = {'B', 'M'};
    writeLe(file, dataOffset + dataSize, 4);
    writeLe(file, 0, 4);
    writeLe(file, dataOffset, 4);
    writeLe(file, 40, 4);
    writeLe(file, width, 4);
    writeLe(file, height, 4);
    writeLe(file, 1, 2);
    writeLe(file, bitsPerPixel, 2);
    writeLe(file, 0, 4);
    writeLe(file, dataSize, 4);
    writeLe(file, 2835, 4);
    writeLe(file, 2835, 4);
    writeLe(file, 0, 4);
    writeLe(file, 0, 4);
    return file;
}

}  // namespace

std::optional<Image> decodeBmp24(const Bytes& file) {
    // Rejects a file shorter than the header, a wrong signature, anything but 24 bits per pixel,
    // and any nonzero compression field.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M' || readLe(file, 28, 2) != 24 ||
        readLe(file, 30, 4) != 0) {
        return std::nullopt;
    }
    // Read as signed, so a negative height from a top-down file fails the check below.
    const auto width = static_cast<std::int32_t>(readLe(file, 18, 4));
    const auto height = static_cast<std::int32_t>(readLe(file, 22, 4));
    const std::size_t offset = readLe(file, 10, 4);
    const std::size_t stride = paddedRow(width * 3);
    // Every row the loop reads must lie inside the file.
    if (width <= 0 || height <= 0 || offset + stride * height > file.size()) {
        return std::nullopt;
    }
    Image picture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const std::size_t at = offset + row * stride + col * 3;
            // The file stores blue, green, red, so the bytes are reversed into Rgb order.
            picture.set(col, row, {file[at + 2], file[at + 1], file[at]});
        }
    }
    return picture;
}

Bytes encodeBmp24(const Image& picture) {
    Bytes file = headers(picture.width(), picture.height(), 24, 0);
    // A width of 5 gives 16 - 15 = 1 zero byte after each row.
    const int padding = paddedRow(picture.width() * 3) - picture.width() * 3;
    for (int row = 0; row < picture.height(); ++row) {
        for (int col = 0; col < picture.width(); ++col) {
            const Rgb p = picture.at(col, row);
            file.insert(file.end(),
                        {static_cast<unsigned char>(p.b), static_cast<unsigned char>(p.g),
                         static_cast<unsigned char>(p.r)});
        }
        file.insert(file.end(), padding, 0);
    }
    return file;
}

Bytes encodeBmp8(int width, int height) {
    // The 1024 palette bytes put the pixel data at 1078.
    Bytes file = headers(width, height, 8, 256 * 4);
    for (int i = 0; i < 256; ++i) {
        const auto grey = static_cast<unsigned char>(i);
        // Each entry is blue, green, red and a reserved zero; equal channels make index i the grey
        // i.
        file.insert(file.end(), {grey, grey, grey, 0});
    }
    const int stride = paddedRow(width);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < stride; ++col) {
            // Row 2, column 3 holds 35; the bytes past width that pad the row are zero.
            file.push_back(static_cast<unsigned char>(col < width ? (row * 16 + col) % 256 : 0));
        }
    }
    return file;
}

}  // namespace e2e
