#include <algorithm>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "bmp_header.h"
#include "image.h"

namespace {

// Far beyond any picture the game shows, and small enough that no size
// computed from the sides can overflow.
constexpr int32_t MAX_SIDE = 16384;
static_assert(int64_t{MAX_SIDE} * ((MAX_SIDE * 3 + 3) / 4 * 4) <= INT32_MAX,
              "a picture of the largest sides must still have a byte count that fits an int32_t");

// Each line is flushed at once: when standard output is a pipe or a journal
// it would otherwise wait for the game's exit, and be lost if it is killed.
bool refuse(const char* name, const char* reason) {
    std::cout << name << ": " << reason << std::endl;
    return false;
}

int64_t streamLength(std::istream& in) {
    in.seekg(0, std::ios::end);
    const int64_t length = in.tellg();
    in.seekg(0, std::ios::beg);
    return length;
}

// BMP rows hold blue, green, red; the record wants red, green, blue.
void swapRedAndBlue(const char* bgr, unsigned char* rgb, int32_t cols) {
    for (int32_t c = 0; c < cols; ++c, bgr += 3, rgb += 3) {
        rgb[0] = static_cast<unsigned char>(bgr[2]);
        rgb[1] = static_cast<unsigned char>(bgr[1]);
        rgb[2] = static_cast<unsigned char>(bgr[0]);
    }
}

// Row 0 of the record is the bottom row whichever way the file stores them.
// The last row may lack its padding: every pixel is there without it.
bool readRows(std::istream& in, int32_t rows, int32_t cols, bool topDown, unsigned char* rgb) {
    const size_t pixelBytes = size_t(cols) * 3;
    const size_t rowBytes = (pixelBytes + 3) / 4 * 4;
    std::vector<char> fileRow(rowBytes);
    for (int32_t r = 0; r < rows; ++r) {
        const size_t wanted = r + 1 < rows ? rowBytes : pixelBytes;
        if (!in.read(fileRow.data(), std::streamsize(wanted))) {
            return false;
        }
        const int32_t target = topDown ? rows - 1 - r : r;
        swapRedAndBlue(fileRow.data(), rgb + size_t(target) * pixelBytes, cols);
    }
    return true;
}

}  // namespace

bool decodeBmp(std::istream& in, const char* name, Image& image) {
    const int64_t fileBytes = streamLength(in);
    BmpHeader header;
    if (!readBmpHeader(in, header)) {
        return refuse(name, "file is cut short");
    }
    if (header.bitsPerPixel != 24 || header.compression != 0) {
        std::cout << "not a 24 bit/pixelimage, or is compressed!" << std::endl;
        return false;
    }
    if (header.width <= 0 || header.width > MAX_SIDE || header.height == 0 ||
        header.height > MAX_SIDE || header.height < -MAX_SIDE) {
        return refuse(name, "picture size out of range");
    }
    const int64_t headersEnd =
        FILE_HEADER_BYTES + std::max(int64_t{header.infoSize}, INFO_HEADER_BYTES);
    if (header.pixelOffset < headersEnd || header.pixelOffset > fileBytes) {
        return refuse(name, "pixel data offset out of range");
    }
    const int32_t cols = header.width;
    const int32_t rows = header.height < 0 ? -header.height : header.height;
    const int64_t rowBytes = (int64_t{cols} * 3 + 3) / 4 * 4;
    if (header.pixelOffset + rowBytes * (rows - 1) + int64_t{cols} * 3 > fileBytes) {
        return refuse(name, "file is cut short");
    }

    std::unique_ptr<unsigned char[]> block(
        new (std::nothrow) unsigned char[size_t(rows) * size_t(cols) * 3]);
    if (!block) {
        return refuse(name, "not enough memory for the pixels");
    }
    in.seekg(header.pixelOffset);
    if (!readRows(in, rows, cols, header.height < 0, block.get())) {
        return refuse(name, "file is cut short");
    }
    delete[] image.pixels;
    image.pixels = block.release();
    image.rows = rows;
    image.cols = cols;
    return true;
}

bool decodeBmp(const unsigned char* data, size_t size, const char* name, Image& image) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    return decodeBmp(in, name, image);
}
