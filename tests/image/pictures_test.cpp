/*
 * Checks the committed E, X and O pictures against the generator. Their file bytes must equal
 * encodeBmp applied to paintPicture, and loadBmp must turn each one into a 128 × 128 record equal
 * to the painted pixels.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "image.h"
#include "pictures.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct AssetCase {
    Picture picture;
    const char* fileName;
};

const AssetCase ASSETS[] = {
    {Picture::Empty, "E.bmp"}, {Picture::Cross, "X.bmp"}, {Picture::Ring, "O.bmp"}};

std::string assetPath(const AssetCase& asset) {
    return std::string(VIDA_ASSETS_DIR "/") + asset.fileName;
}

// Run scripts/make-pictures when a picture is changed on purpose.
TEST(Assets, CommittedFilesAreWhatTheGeneratorMakes) {
    for (const AssetCase& asset : ASSETS) {
        SCOPED_TRACE(asset.fileName);
        std::ifstream in(assetPath(asset), std::ios::binary);
        // A missing file reads as empty, so the byte comparison below fails too.
        EXPECT_TRUE(in);
        const Bytes committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(committed ==
                    encodeBmp(PICTURE_SIDE, PICTURE_SIDE, paintPicture(asset.picture).data()));
    }
}

TEST(Assets, LoadAsTheGeneratorPaintedThem) {
    for (const AssetCase& asset : ASSETS) {
        SCOPED_TRACE(asset.fileName);
        Image image;
        EXPECT_TRUE(image.loadBmp(assetPath(asset).c_str()));
        EXPECT_EQ(image.rows, 128);
        EXPECT_EQ(image.cols, 128);
        // The comparison reads 128 × 128 × 3 bytes from the record, so it runs only when the
        // record has that size.
        if (image.rows == 128 && image.cols == 128) {
            // The painted bytes are compared with the record as they are, so paintPicture must
            // give them in the record's own row and channel order.
            EXPECT_TRUE(Bytes(image.pixels, image.pixels + 128 * 128 * 3) ==
                        paintPicture(asset.picture));
        }
    }
}

}  // namespace
