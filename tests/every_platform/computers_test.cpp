/*
 * Runs games of computer against computer. One test hands the whole watch to
 * watchComputersPlayToTheEnd. The other chooses the drawings style and uses a custom matcher to
 * check that every cell a computer holds carries its glyph on that computer's colour.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "game_probes.h"
#include "game_session.h"
#include "game_texts.h"
#include "screen_checks.h"

namespace e2e {
namespace {

using std::chrono::seconds;

TEST(Computers, PlayByThemselvesToTheEndAndStay) {
    const std::unique_ptr<GameSession> session = newGameSession();
    GameSession& game = *session;
    ASSERT_TRUE(game.start());
    // ASSERT_NO_FATAL_FAILURE ends this test when the helper hits a fatal assertion, which inside
    // a helper would otherwise only return from it.
    ASSERT_NO_FATAL_FAILURE(watchComputersPlayToTheEnd(game));
}

// A computer's glyph in its cell: a 50 x 35 screen at fixed offsets from the
// cell's left and bottom edges, a gap, and a base that is wider at its foot.
RasterMatcher computerGlyph(const Layout& layout, int column, int row, Rgb fill) {
    // For a cell whose bottom-left corner is at (100, 100), the black screen covers x 126..174 and
    // y 131..164, and the foot covers y 115..117, each matched with a tolerance of 2.
    const int l = layout.boardCell(column, row).x0;
    const int b = layout.boardCell(column, row).y0;
    const std::string in = "cell " + std::to_string(column) + "," + std::to_string(row);
    return ::testing::AllOf(
        allPixels(in + ": screen", {l + 26, b + 31, l + 74, b + 64}, colours::BLACK, 2),
        allPixels(in + ": gap", {l + 26, b + 26, l + 74, b + 29}, fill, 2),
        allPixels(in + ": left of screen", {l + 18, b + 31, l + 24, b + 64}, fill, 2),
        allPixels(in + ": right of screen", {l + 76, b + 31, l + 82, b + 64}, fill, 2),
        allPixels(in + ": foot", {l + 17, b + 15, l + 83, b + 17}, colours::BLACK, 2),
        allPixels(in + ": below", {l + 10, b + 8, l + 90, b + 13}, fill, 2));
}

// One mark of each computer at least, and in every cell a computer holds, its
// glyph on its colour.
class ComputerGlyphs : public ::testing::MatcherInterface<const Raster&> {
public:
    ComputerGlyphs(Layout layout, GamePictures pictures)
        : layout_(layout), pictures_(std::move(pictures)) {}

    void DescribeTo(std::ostream* os) const override {
        *os << "one mark of each computer, each glyph in place";
    }

    bool MatchAndExplain(const Raster& shot,
                         ::testing::MatchResultListener* listener) const override {
        // The board is read anew from each screenshot as drawings, so it only reads correctly once
        // that style is showing.
        const std::string board = readBoard(shot, layout_, Style::Drawings, pictures_);
        *listener << "the board reads " << board;
        // Starts false unless both computers have a mark. The loop then checks every computer cell
        // without stopping, so each failing glyph is reported.
        bool all = countCells(board, '1') > 0 && countCells(board, '2') > 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const char mark = cellAt(board, column, row);
                if (mark != '1' && mark != '2') {
                    continue;
                }
                // Computer '1' is drawn on yellow and '2' on red.
                const Rgb fill = mark == '1' ? colours::YELLOW : colours::RED;
                ::testing::StringMatchResultListener why;
                if (!computerGlyph(layout_, column, row, fill).MatchAndExplain(shot, &why)) {
                    *listener << "; " << why.str();
                    all = false;
                }
            }
        }
        return all;
    }

private:
    Layout layout_;
    GamePictures pictures_;
};

TEST(Computers, DrawTheirGlyphsOnTheirColours) {
    const std::unique_ptr<GameSession> session = newGameSession();
    GameSession& game = *session;
    ASSERT_TRUE(game.start());
    const Layout layout{500, 500};
    // The drawings style is chosen on the main menu before 3 starts the game. The matcher is then
    // retried for up to 60 seconds while the computers play, and the Matcher takes ownership of
    // the new interface.
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    game.tapKey(XK_3);
    EXPECT_TRUE(game.waitFor(::testing::MakeMatcher(new ComputerGlyphs(layout, game.pictures())),
                             seconds(60)));
}

}  // namespace
}  // namespace e2e
