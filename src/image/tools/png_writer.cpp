#include "png_writer.h"

#include <algorithm>
#include <cstddef>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char BIT_DEPTH = 8;
constexpr unsigned char COLOUR_TYPE_RGBA = 6;
constexpr size_t BYTES_PER_PIXEL = 4;
constexpr unsigned char FILTER_NONE = 0;
// Deflate with a 32 KiB window; the second byte makes the pair a multiple of
// 31, as zlib's header check asks.
constexpr unsigned char ZLIB_HEADER[] = {0x78, 0x01};
// A stored block's length field has 16 bits.
constexpr size_t MAX_STORED_BLOCK = 65535;
constexpr unsigned char STORED_BLOCK = 0x00;
constexpr unsigned char LAST_STORED_BLOCK = 0x01;
constexpr uint32_t CRC_POLYNOMIAL = 0xEDB88320;  // reflected, as PNG and zlib use it
constexpr uint32_t ADLER_MODULUS = 65521;

void putBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

void putLittleEndian16(Bytes& out, uint32_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

// Bit by bit rather than from a table: a few hundred kilobytes of icons do
// not need the speed.
uint32_t crc32(const unsigned char* begin, const unsigned char* end) {
    uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char* p = begin; p != end; ++p) {
        crc ^= *p;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (crc & 1 ? CRC_POLYNOMIAL : 0);
        }
    }
    return crc ^ 0xFFFFFFFF;
}

uint32_t adler32(const Bytes& data) {
    uint32_t a = 1, b = 0;
    for (unsigned char byte : data) {
        a = (a + byte) % ADLER_MODULUS;
        b = (b + a) % ADLER_MODULUS;
    }
    return b << 16 | a;
}

// Every row starts with its filter byte; no filter, as nothing is compressed.
Bytes scanlines(int32_t width, int32_t height, const unsigned char* rgba) {
    const size_t rowBytes = size_t(width) * BYTES_PER_PIXEL;
    Bytes raw;
    raw.reserve((rowBytes + 1) * size_t(height));
    for (int32_t row = 0; row < height; ++row) {
        raw.push_back(FILTER_NONE);
        const unsigned char* start = rgba + size_t(row) * rowBytes;
        raw.insert(raw.end(), start, start + rowBytes);
    }
    return raw;
}

// A zlib stream of stored deflate blocks. There is always at least one
// block, so even no data makes a complete stream.
Bytes storedZlib(const Bytes& raw) {
    Bytes out(std::begin(ZLIB_HEADER), std::end(ZLIB_HEADER));
    size_t done = 0;
    do {
        const size_t length = std::min(MAX_STORED_BLOCK, raw.size() - done);
        const bool last = done + length == raw.size();
        out.push_back(last ? LAST_STORED_BLOCK : STORED_BLOCK);
        putLittleEndian16(out, static_cast<uint32_t>(length));
        putLittleEndian16(out, static_cast<uint32_t>(~length));
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(done),
                   raw.begin() + std::ptrdiff_t(done + length));
        done += length;
    } while (done < raw.size());
    putBigEndian(out, adler32(raw));
    return out;
}

void putChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out.data() + typeStart, out.data() + out.size()));
}

Bytes header(int32_t width, int32_t height) {
    Bytes data;
    putBigEndian(data, static_cast<uint32_t>(width));
    putBigEndian(data, static_cast<uint32_t>(height));
    data.push_back(BIT_DEPTH);
    data.push_back(COLOUR_TYPE_RGBA);
    data.push_back(0);  // deflate, the only compression method
    data.push_back(0);  // adaptive filtering, the only filter method
    data.push_back(0);  // not interlaced
    return data;
}

}  // namespace

std::vector<unsigned char> encodePng(int32_t width, int32_t height, const unsigned char* rgba) {
    Bytes out(std::begin(SIGNATURE), std::end(SIGNATURE));
    putChunk(out, "IHDR", header(width, height));
    putChunk(out, "IDAT", storedZlib(scanlines(width, height, rgba)));
    putChunk(out, "IEND", {});
    return out;
}
