#include "png_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t HEADER_BYTES = 13;
// Length, type and CRC around every chunk's data.
constexpr size_t CHUNK_FRAME = 12;

uint32_t bigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

ReadPng failed(std::string problem) {
    ReadPng png;
    png.problem = std::move(problem);
    return png;
}

// The header's fields past width and height, each with the only value a
// writer of unfiltered 8-bit RGBA may give it.
struct HeaderByte {
    size_t offset;
    unsigned char value;
    const char* name;
};
constexpr HeaderByte HEADER_FIELDS[] = {{8, 8, "bit depth"},
                                        {9, 6, "colour type"},
                                        {10, 0, "compression method"},
                                        {11, 0, "filter method"},
                                        {12, 0, "interlace method"}};

}  // namespace

ReadPng readUnfilteredRgbaPng(const Bytes& file) {
    if (file.size() < std::size(SIGNATURE) ||
        !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), file.begin())) {
        return failed("no PNG signature");
    }
    ReadPng png;
    Bytes compressed;
    bool sawHeader = false, sawEnd = false;
    size_t at = std::size(SIGNATURE);
    while (at < file.size()) {
        if (sawEnd) {
            return failed("bytes after IEND");
        }
        if (file.size() - at < CHUNK_FRAME) {
            return failed("a chunk cut short");
        }
        const size_t length = bigEndian(&file[at]);
        if (file.size() - at - CHUNK_FRAME < length) {
            return failed("a chunk longer than the file");
        }
        const unsigned char* type = &file[at + 4];
        const unsigned char* data = type + 4;
        const std::string name(type, type + 4);
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length + 4));
        if (crc != bigEndian(data + length)) {
            return failed("bad CRC on " + name);
        }
        if (!sawHeader && name != "IHDR") {
            return failed("first chunk is " + name + ", not IHDR");
        }
        if (name == "IHDR") {
            if (sawHeader || length != HEADER_BYTES) {
                return failed("IHDR repeated or of the wrong length");
            }
            sawHeader = true;
            png.width = static_cast<int32_t>(bigEndian(data));
            png.height = static_cast<int32_t>(bigEndian(data + 4));
            for (const HeaderByte& field : HEADER_FIELDS) {
                if (data[field.offset] != field.value) {
                    return failed(std::string("IHDR ") + field.name + " is " +
                                  std::to_string(data[field.offset]));
                }
            }
        } else if (name == "IDAT") {
            compressed.insert(compressed.end(), data, data + length);
        } else if (name == "IEND") {
            sawEnd = true;
        }
        at += CHUNK_FRAME + length;
    }
    if (!sawEnd) {
        return failed("no IEND");
    }
    if (png.width <= 0 || png.height <= 0) {
        return failed("an empty picture");
    }

    const size_t rowBytes = size_t(png.width) * 4;
    Bytes raw((rowBytes + 1) * size_t(png.height));
    uLongf rawLength = raw.size();
    const int inflated = uncompress(raw.data(), &rawLength, compressed.data(), compressed.size());
    if (inflated != Z_OK) {
        return failed("IDAT does not inflate: zlib error " + std::to_string(inflated));
    }
    if (rawLength != raw.size()) {
        return failed("IDAT inflates to " + std::to_string(rawLength) + " bytes, not " +
                      std::to_string(raw.size()));
    }
    for (size_t row = 0; row < size_t(png.height); ++row) {
        const auto start = raw.begin() + std::ptrdiff_t(row * (rowBytes + 1));
        if (*start != 0) {
            return failed("row " + std::to_string(row) + " has filter " + std::to_string(*start));
        }
        png.rgba.insert(png.rgba.end(), start + 1, start + 1 + std::ptrdiff_t(rowBytes));
    }
    return png;
}
