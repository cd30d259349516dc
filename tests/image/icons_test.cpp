#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ico_writer.h"
#include "icon.h"
#include "png_reader.h"
#include "png_writer.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every byte differs from its neighbours, and the pattern does not repeat
// with the row length, so a swapped, shifted or dropped byte shows.
Bytes numberedPixels(int32_t width, int32_t height) {
    Bytes rgba(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = static_cast<unsigned char>(i * 7 + i / 251);
    }
    return rgba;
}

// Run scripts/make-pictures when the icon is changed on purpose.
TEST(Icons, CommittedFilesHoldWhatTheGeneratorPaints) {
    for (const int32_t side : ICON_SIDES) {
        const std::string name = std::to_string(side) + "x" + std::to_string(side) + ".png";
        SCOPED_TRACE(name);
        const ReadPng png = readPng(readFile(VIDA_ICONS_DIR "/" + name));
        EXPECT_EQ(png.problem, "");
        EXPECT_EQ(png.width, side);
        EXPECT_EQ(png.height, side);
        EXPECT_TRUE(png.rgba == paintIcon(side));
    }
}

// Whether Windows reads the file as meant is checked by the tests of the
// Windows build, with a reader of icons that is not ours.
TEST(Icons, CommittedWindowsIconHoldsWhatTheGeneratorPaints) {
    std::vector<IconPicture> pictures;
    for (const int32_t side : WINDOWS_ICON_SIDES) {
        pictures.push_back({side, paintIcon(side)});
    }
    const Bytes file = readFile(VIDA_ICONS_DIR "/vida-do-lumo.ico");
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(file == encodeIco(pictures));
}

// Six different pixels, from fully clear to fully opaque, top row first.
const Bytes SIX_PIXELS = {
    255, 0, 0, 255, 0,   255, 0,   128, 0, 0, 255, 0,  //
    1,   2, 3, 4,   250, 251, 252, 253, 9, 8, 7,   6,  //
};

// Sizes whose rows are no whole number of words, and colours under every
// alpha, clear ones included, which a writer that premultiplied or dropped
// clear pixels' colours would lose.
TEST(PngWriter, PicturesReadBackAsWritten) {
    const struct {
        const char* name;
        int32_t width, height;
        Bytes rgba;
    } fixtures[] = {
        {"one pixel", 1, 1, {10, 20, 30, 40}},
        {"odd-sized, clear to opaque", 3, 2, SIX_PIXELS},
        {"one tall column", 1, 257, numberedPixels(1, 257)},
        {"one long row", 257, 1, numberedPixels(257, 1)},
        {"odd sides, every alpha", 131, 67, numberedPixels(131, 67)},
    };
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        const ReadPng png = readPng(encodePng(fixture.width, fixture.height, fixture.rgba.data()));
        EXPECT_EQ(png.problem, "");
        EXPECT_EQ(png.width, fixture.width);
        EXPECT_EQ(png.height, fixture.height);
        EXPECT_TRUE(png.rgba == fixture.rgba);
    }
}

}  // namespace
