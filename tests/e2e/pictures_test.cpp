#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "game_probes.h"
#include "screen_checks.h"
#include "window_session.h"

namespace e2e {
namespace {

using std::chrono::seconds;

const Layout LAYOUT{500, 500};

RasterMatcher pictureCell(const GamePictures& pictures, const char* file, int column, int row) {
    return showsPicture(
        std::string(file) + " in cell " + std::to_string(column) + "," + std::to_string(row),
        LAYOUT.boardCell(column, row), *pictures.picture(file), BOARD_TINT, 3);
}

// A 4 x 4 picture of 8-bit palette indices, a kind of file the game has to
// refuse: no writer of the game's makes one.
Bytes eightBitPicture() {
    Bytes file = {'B', 'M'};
    const auto field = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file.push_back(static_cast<unsigned char>(value >> (8 * i)));
        }
    };
    const std::uint32_t paletteBytes = 256 * 4;
    const std::uint32_t pixelBytes = 4 * 4;
    field(54 + paletteBytes + pixelBytes, 4);  // file size
    field(0, 4);                               // reserved
    field(54 + paletteBytes, 4);               // where the pixels start
    field(40, 4);                              // information header size
    field(4, 4);                               // width
    field(4, 4);                               // height
    field(1, 2);                               // planes
    field(8, 2);                               // bits per pixel
    field(0, 4);                               // no compression
    field(pixelBytes, 4);
    field(2835, 4);  // pixels per metre, both ways
    field(2835, 4);
    field(256, 4);  // colours used
    field(0, 4);
    for (std::uint32_t i = 0; i < 256; ++i) {
        field(i * 0x010101, 4);  // a grey ramp
    }
    for (std::uint32_t i = 0; i < pixelBytes; ++i) {
        field(i * 16, 1);
    }
    return file;
}

const std::string NOT_24_BIT = "not a 24 bit/pixelimage, or is compressed!\n";

::testing::AssertionResult leave(GameSession& game) {
    game.tapKey(XK_s);
    const auto status = game.waitForExit(seconds(60));
    if (!status || !status->exited || status->code != 0) {
        return ::testing::AssertionFailure() << "the game did not end with status 0";
    }
    return ::testing::AssertionSuccess();
}

TEST(Pictures, AMissingEmptyCellPictureIsReportedAndLeavesPlainSquares) {
    WindowSession game(GamePictures::fromAssets().without("E.bmp"));
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(playsWithoutTheEmptyCellPicture(game));
    EXPECT_EQ(game.output(), " can't open file: E.bmp\n");
    ASSERT_TRUE(game.holds(pictureCell(game.pictures(), "X.bmp", 1, 1)));
    game.clickCell(0, 0);
    EXPECT_TRUE(game.waitFor(
        ::testing::AllOf(pictureCell(game.pictures(), "O.bmp", 0, 0), plainCell(LAYOUT, 2, 2))));
    ASSERT_TRUE(leave(game));
    EXPECT_EQ(game.output(), " can't open file: E.bmp\n");
}

TEST(Pictures, AnEightBitPictureIsRefusedAndTheGameGoesOn) {
    WindowSession game(GamePictures::fromAssets().withRefused("X.bmp", eightBitPicture()));
    ASSERT_TRUE(game.start());
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(gameFrame(LAYOUT)));
    game.clickCell(1, 1);
    ASSERT_TRUE(game.waitFor(
        ::testing::AllOf(plainCell(LAYOUT, 1, 1), pictureCell(game.pictures(), "E.bmp", 0, 0))));
    game.clickCell(0, 0);
    ASSERT_TRUE(game.waitFor(pictureCell(game.pictures(), "O.bmp", 0, 0)));
    ASSERT_TRUE(leave(game));
    EXPECT_EQ(game.output(), NOT_24_BIT);
}

// Started from a desktop, the game writes into a pipe to the journal: a refusal
// must come through while the game runs, not only when it ends.
TEST(Pictures, ARefusalReachesAPipeWhileTheGameRuns) {
    GameCommand piped;
    piped.stdoutPipe = true;
    WindowSession game(GamePictures::fromAssets().withRefused("X.bmp", eightBitPicture()), piped);
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(pollUntil([&] { return game.output() == NOT_24_BIT; }))
        << "the pipe holds \"" << game.output() << "\"";
    EXPECT_TRUE(game.running());
    // The session ends the game.
}

// Four coloured quarters tell a picture shown upside down, mirrored or with
// red and blue swapped from the right one.
Raster quarters() {
    Raster picture(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool right = x >= 4;
            const bool top = y >= 4;
            picture.set(x, y,
                        top ? (right ? Rgb{255, 255, 255} : Rgb{0, 0, 255})
                            : (right ? Rgb{0, 255, 0} : Rgb{255, 0, 0}));
        }
    }
    return picture;
}

TEST(Pictures, AreShownUprightWithTheirOwnColours) {
    WindowSession game(GamePictures::fromAssets().with("E.bmp", quarters()));
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(
        ::testing::AllOf(allPixels("red bottom left", {352, 352, 398, 398}, {255, 0, 0}, 2),
                         allPixels("green bottom right", {402, 352, 448, 398}, {0, 255, 0}, 2),
                         allPixels("blue top left", {352, 402, 398, 448}, {0, 0, 255}, 2),
                         allPixels("white top right", {402, 402, 448, 448}, {255, 255, 255}, 2))));
    game.tapKey(XK_1);
    // In the board the blue quarter turns black under the tint.
    EXPECT_TRUE(game.waitFor(
        ::testing::AllOf(allPixels("red bottom left", {203, 203, 247, 247}, {255, 0, 0}, 2),
                         allPixels("green bottom right", {253, 203, 297, 247}, {0, 204, 0}, 2),
                         allPixels("black top left", {203, 253, 247, 297}, {0, 0, 0}, 2),
                         allPixels("yellow top right", {253, 253, 297, 297}, {255, 204, 0}, 2))));
}

}  // namespace
}  // namespace e2e
