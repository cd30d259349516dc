/*
 * Checks how a two-player game's marks look in each style. SetUp plays the same short game in the
 * pictures style. The first test compares cells with the tinted BMP assets, and the second
 * switches to drawings and checks the faces and empty cells by pixel regions. Cells are given as
 * column and row from the bottom left, so (1,1) is the centre and (0,0) is the bottom left.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>

#include "game_probes.h"
#include "screen_checks.h"
#include "window_session.h"

namespace e2e {
namespace {

// A two-player game with A in the centre and B bottom left, shown in each style.
class Styles : public ::testing::Test {
protected:
    // The asset check comes first because cellPicture dereferences each picture without checking
    // it; a failed ASSERT here stops the test before its body runs.
    void SetUp() override {
        for (const char* file : {"E.bmp", "X.bmp", "O.bmp"}) {
            ASSERT_TRUE(game.pictures().picture(file)) << file << " is missing from the assets";
        }
        ASSERT_TRUE(game.start());
        game.tapKey(XK_1);
        ASSERT_TRUE(game.waitFor(gameFrame(layout)));
        ASSERT_TRUE(playsTwoPlayerGame(game, Style::Pictures));
    }

    // Names the matcher after the file and cell, so a failure says which cell differs.
    RasterMatcher cellPicture(const char* file, int column, int row) const {
        return showsPicture(
            std::string(file) + " in cell " + std::to_string(column) + "," + std::to_string(row),
            layout.boardCell(column, row), *game.pictures().picture(file), BOARD_TINT, 3);
    }

    WindowSession game;
    const Layout layout{500, 500};
};

TEST_F(Styles, PicturesAreTintedByThePanelTextColour) {
    EXPECT_TRUE(
        game.holds(::testing::AllOf(cellPicture("X.bmp", 1, 1), cellPicture("O.bmp", 0, 0),
                                    cellPicture("E.bmp", 2, 2), cellPicture("E.bmp", 0, 2))));
}

// Face glyph in a 100 x 100 cell: 15-pixel green eyes 60..75 above the bottom
// edge, 20..35 from the left and right edges, over a magenta mouth 15..25 up.
RasterMatcher face(const Layout& layout, int column, int row, Rgb fill) {
    // Offsets run from the cell's left, right and bottom edges; for the centre cell, 200 to 300,
    // the left eye spans x 220..235 and y 260..275.
    const PixelBox cell = layout.boardCell(column, row);
    const int l = cell.x0;
    const int b = cell.y0;
    const int r = cell.x1;
    const std::string in = "face in cell " + std::to_string(column) + "," + std::to_string(row);
    return ::testing::AllOf(
        allPixels(in + ": left eye", {l + 20, b + 60, l + 35, b + 75}, colours::GREEN, 2),
        allPixels(in + ": right eye", {r - 35, b + 60, r - 20, b + 75}, colours::GREEN, 2),
        allPixels(in + ": between the eyes", {l + 36, b + 60, r - 36, b + 75}, fill, 2),
        allPixels(in + ": above the eyes", {l + 15, b + 76, r - 15, b + 85}, fill, 2),
        allPixels(in + ": mouth", {l + 25, b + 15, r - 25, b + 25}, colours::MAGENTA, 2),
        allPixels(in + ": mouth's left point", {l + 17, b + 19, l + 24, b + 21}, colours::MAGENTA,
                  2),
        allPixels(in + ": mouth's right point", {r - 24, b + 19, r - 17, b + 21}, colours::MAGENTA,
                  2),
        allPixels(in + ": below the mouth", {l + 10, b + 4, r - 10, b + 13}, fill, 2),
        allPixels(in + ": between mouth and eyes", {l + 10, b + 27, r - 10, b + 58}, fill, 2));
}

// The board string lists rows from top to bottom, so ".../.A./B.." puts A in the centre and B in
// the bottom left. The two empty-cell boxes are the top-right and top-left cells, inset two pixels
// from the bars.
TEST_F(Styles, DrawingsColourTheCellsAndDrawFaces) {
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    ASSERT_TRUE(game.waitFor(boardShows(layout, Style::Drawings, game.pictures(), ".../.A./B..")));
    EXPECT_TRUE(game.holds(
        ::testing::AllOf(face(layout, 1, 1, colours::RED), face(layout, 0, 0, colours::YELLOW),
                         allPixels("empty cell", {302, 302, 398, 398}, colours::EMPTY_CELL, 2),
                         allPixels("empty cell", {102, 302, 198, 398}, colours::EMPTY_CELL, 2))));
}

}  // namespace
}  // namespace e2e
