/*
 * Tests decodeBmp on files built with BmpBytes. A decoded picture comes out red first, with the
 * file's bottom row in record row 0, and any padding or header gap is skipped. A refused file
 * prints one flushed line that names it and leaves the Image record's earlier picture untouched.
 * expectNumberedRow checks every pixel against numberedRows's byte formula, so a swapped, shifted
 * or misplaced byte fails where it lands.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "cout_capture.h"
#include "image.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Every decode uses the name T.bmp, and the refusal lines expected below start with it.
bool decode(const Bytes& file, Image& image) {
    return decodeBmp(file.data(), file.size(), "T.bmp", image);
}

Bytes pixelsOf(const Image& image) {
    // Copies the record's rows × cols × 3 bytes, so the contents can still be compared after the
    // record changes.
    return Bytes(image.pixels, image.pixels + size_t(image.rows) * size_t(image.cols) * 3);
}

// What numberedRows stores, as the record must hold it: file row `fileRow`
// lands on record row `recordRow`, red first.
void expectNumberedRow(const Image& image, int32_t fileRow, int32_t recordRow) {
    for (int32_t c = 0; c < image.cols; ++c) {
        // n counts pixels in file order: with 2 columns, file row 1, column 0 is n = 2, and the
        // test expects red 8, green 7 and blue 6.
        const unsigned n = unsigned(fileRow * image.cols + c);
        const unsigned char* pixel = image.pixels + (size_t(recordRow) * image.cols + c) * 3;
        // The file stores blue first, so red, the record's first byte, must be the file's third
        // byte, 3n + 2.
        EXPECT_EQ(pixel[0], static_cast<unsigned char>(3 * n + 2)) << "row " << recordRow;
        EXPECT_EQ(pixel[1], static_cast<unsigned char>(3 * n + 1)) << "row " << recordRow;
        EXPECT_EQ(pixel[2], static_cast<unsigned char>(3 * n)) << "row " << recordRow;
    }
}

TEST(DecodeBmp, TwoByTwoPictureComesOutRedGreenBlueBottomRowFirst) {
    BmpBytes file;
    file.width = 2;
    file.height = 2;
    // Each 2-pixel row is 6 bytes plus 2 bytes of padding. The bottom row stores red then green as
    // blue-green-red triples; the top row stores blue then white.
    file.rows = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    Image image;
    ASSERT_TRUE(decode(file.build(), image));
    EXPECT_EQ(image.rows, 2);
    EXPECT_EQ(image.cols, 2);
    EXPECT_EQ(pixelsOf(image), (Bytes{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}));
}

TEST(DecodeBmp, PaddingIsSkippedByCountWhateverItHolds) {
    // Widths 1 to 4 make rows of 3, 6, 9 and 12 bytes, so the padding is 1, 2, 3 and then 0 bytes.
    // Filler 0xEE must never reach the record.
    for (int32_t width = 1; width <= 4; ++width) {
        SCOPED_TRACE("width " + std::to_string(width));
        BmpBytes file;
        file.width = width;
        file.height = 3;
        file.rows = numberedRows(width, 3, 0xEE);
        Image image;
        EXPECT_TRUE(decode(file.build(), image));
        EXPECT_EQ(image.cols, width);
        EXPECT_EQ(image.rows, 3);
        // expectNumberedRow indexes the record by the expected size, so it runs only when the size
        // came out right.
        if (image.cols != width || image.rows != 3) {
            continue;
        }
        for (int32_t r = 0; r < 3; ++r) {
            expectNumberedRow(image, r, r);
        }
    }
}

TEST(DecodeBmp, TopDownFileStillPutsTheBottomRowFirst) {
    BmpBytes file;
    file.width = 3;
    // The negative height marks a top-down file; numberedRows still writes 4 rows.
    file.height = -4;
    file.rows = numberedRows(3, 4, 0);
    Image image;
    ASSERT_TRUE(decode(file.build(), image));
    ASSERT_EQ(image.rows, 4);
    for (int32_t r = 0; r < 4; ++r) {
        // In a top-down file, file row 0 is the top row, so it must land in record row 3.
        expectNumberedRow(image, r, 3 - r);
    }
}

TEST(DecodeBmp, RowsAreTakenFromThePixelDataOffset) {
    struct Case {
        const char* what;
        uint32_t infoSize;
        size_t gapBytes;
    };
    // The rows start only after the gap. A 124-byte header leaves 84 bytes beyond the 40 counted
    // in 54. A 3-byte gap leaves the rows off any four-byte boundary.
    const Case cases[] = {
        {"colour table after a 40-byte header", 40, 1024},
        {"124-byte information header", 124, 84},
        {"odd-sized gap", 40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BmpBytes file;
        file.width = 2;
        file.height = 2;
        file.infoSize = c.infoSize;
        // The gap is filled with 0x5A, so reading it as pixels would show in the colours.
        file.gap = Bytes(c.gapBytes, 0x5A);
        file.rows = numberedRows(2, 2, 0);
        Image image;
        EXPECT_TRUE(decode(file.build(), image));
        if (image.rows != 2) {
            continue;
        }
        expectNumberedRow(image, 0, 0);
        expectNumberedRow(image, 1, 1);
    }
}

TEST(DecodeBmp, LastRowMayLackItsPadding) {
    BmpBytes file;
    file.width = 1;
    file.height = 2;
    file.rows = numberedRows(1, 2, 0);
    // This drops the one filler byte of the width-1 top row, so the file ends right after the last
    // pixel's red byte.
    file.rows.pop_back();
    Image image;
    ASSERT_TRUE(decode(file.build(), image));
    expectNumberedRow(image, 1, 1);
}

TEST(DecodeBmp, LargestSidesAreAccepted) {
    // 16384 is the largest side accepted in either direction; SidesOutOfRange checks that 16385 is
    // refused.
    const struct { int32_t width, height; } sides[] = {{16384, 1}, {1, 16384}, {1, -16384}};
    for (const auto& side : sides) {
        SCOPED_TRACE(std::to_string(side.width) + " x " + std::to_string(side.height));
        BmpBytes file;
        file.width = side.width;
        file.height = side.height;
        file.rows = numberedRows(side.width, side.height, 0);
        Image image;
        EXPECT_TRUE(decode(file.build(), image));
    }
}

TEST(DecodeBmp, NewPictureReplacesTheOneInTheRecord) {
    BmpBytes small;
    small.rows = numberedRows(1, 1, 0);
    BmpBytes wide;
    wide.width = 3;
    wide.rows = numberedRows(3, 1, 0);
    Image image;
    ASSERT_TRUE(decode(small.build(), image));
    // Decoding into the same record must leave 3 columns and the new pixels, not the first
    // picture's single column.
    ASSERT_TRUE(decode(wide.build(), image));
    EXPECT_EQ(image.cols, 3);
    expectNumberedRow(image, 0, 0);
}

// A refused file must leave the record as it was: the game uploads it anyway.
class RefusedBmp : public ::testing::Test {
protected:
    // Gives the record a 2 × 1 picture and saves its pixel pointer and its contents, so
    // expectRefused can show that neither moved nor changed.
    void SetUp() override {
        BmpBytes earlier;
        earlier.width = 2;
        earlier.rows = numberedRows(2, 1, 0);
        ASSERT_TRUE(decode(earlier.build(), image));
        pixelsBefore = image.pixels;
        contentBefore = pixelsOf(image);
    }

    // flushed() holds only what the stream's sync saw, so a line that was never flushed shows up
    // as an empty string.
    void expectRefused(const Bytes& file, const std::string& line) {
        CoutCapture out;
        EXPECT_FALSE(decode(file, image));
        EXPECT_EQ(out.text(), line);
        EXPECT_EQ(out.flushed(), line) << "a pipe would get the line only at exit";
        EXPECT_EQ(image.rows, 1);
        EXPECT_EQ(image.cols, 2);
        EXPECT_EQ(image.pixels, pixelsBefore);
        EXPECT_EQ(pixelsOf(image), contentBefore);
    }

    static BmpBytes twoByTwo() {
        BmpBytes file;
        file.width = 2;
        file.height = 2;
        file.rows = numberedRows(2, 2, 0);
        return file;
    }

    Image image;
    const unsigned char* pixelsBefore = nullptr;
    Bytes contentBefore;
};

// This is compared byte for byte with what the decoder prints.
const std::string NOT_24_BIT = "not a 24 bit/pixelimage, or is compressed!\n";

TEST_F(RefusedBmp, OtherPixelFormats) {
    const struct {
        uint16_t bitsPerPixel;
        uint32_t compression;
    } cases[] = {{8, 0}, {32, 0}, {1, 0}, {24, 1}, {24, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bitsPerPixel) + " bits, compression " +
                     std::to_string(c.compression));
        BmpBytes file = twoByTwo();
        file.bitsPerPixel = c.bitsPerPixel;
        file.compression = c.compression;
        expectRefused(file.build(), NOT_24_BIT);
    }
}

TEST_F(RefusedBmp, SidesOutOfRange) {
    const struct {
        int32_t width, height;
    } cases[] = {{0, 2},     {-2, 2},     {2, 0},         {16385, 1},
                 {1, 16385}, {1, -16385}, {1, INT32_MIN}, {INT32_MIN, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        BmpBytes file = twoByTwo();
        file.width = c.width;
        file.height = c.height;
        expectRefused(file.build(), "T.bmp: picture size out of range\n");
    }
}

TEST_F(RefusedBmp, PixelDataOffsetOutsideTheFile) {
    struct Case {
        const char* what;
        uint32_t infoSize;
        size_t gapBytes;
        uint32_t offset;
    };
    // The rows may not start before 14 + infoSize: a 124-byte header ends at byte 138, so offset
    // 54 points into it. The whole file is 70 bytes, so 71 is past its end. With UINT32_MAX as the
    // header size, 14 plus it wraps to 13 in 32-bit arithmetic, which would sit below 54, yet the
    // file must still be refused.
    const Case cases[] = {
        {"inside the file header", 40, 0, 10},
        {"one byte before the rows could start", 40, 0, 53},
        {"inside a longer information header", 124, 84, 54},
        {"past the end of the file", 40, 0, 54 + 16 + 1},
        {"far past the end", 40, 0, UINT32_MAX},
        {"information header size wrapping around", UINT32_MAX, 0, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BmpBytes file = twoByTwo();
        file.infoSize = c.infoSize;
        file.gap = Bytes(c.gapBytes, 0);
        file.pixelOffset = c.offset;
        expectRefused(file.build(), "T.bmp: pixel data offset out of range\n");
    }
}

TEST_F(RefusedBmp, FileEndingEarly) {
    // The whole file is 70 bytes: 54 bytes of header and two 8-byte rows.
    const Bytes whole = twoByTwo().build();
    const struct {
        const char* what;
        size_t bytes;
    } cases[] = {
        {"empty", 0},
        {"inside the header", 30},
        {"one byte short of the header", 53},
        {"no pixel rows", 54},
        {"one byte short of the last pixel", whole.size() - 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefused(Bytes(whole.begin(), whole.begin() + long(c.bytes)),
                      "T.bmp: file is cut short\n");
    }
}

}  // namespace
