#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "game_session.h"
#include "game_texts.h"
#include "screen_checks.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// One computer move takes 700 ms of thought and 500 ms of pause.
constexpr milliseconds COMPUTER_FRAME{1200};

TEST(Computers, PlayByThemselvesToTheEndAndStay) {
    GameSession game;
    ASSERT_TRUE(game.start());
    const Layout layout{500, 500};
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    const auto started = std::chrono::steady_clock::now();
    game.tapKey(XK_3);
    ASSERT_TRUE(game.waitFor(gameFrame(layout)));
    ASSERT_TRUE(game.waitFor(boardWhere(layout, Style::Drawings, game.pictures(),
                                        "a line or a full board", computersGameOver),
                             seconds(90)));

    const std::string board = game.board(Style::Drawings);
    const int first = countCells(board, '1');
    const int second = countCells(board, '2');
    EXPECT_EQ(countCells(board, '?'), 0) << board;
    // A mark shows in the frame after the one that placed it, and every frame
    // pauses for the computer's thought and the extra pause.
    EXPECT_GE(std::chrono::steady_clock::now() - started, (first + second) * COMPUTER_FRAME);
    EXPECT_TRUE(first == second || first == second + 1)
        << "PC1 moves first and the two take turns: " << board;
    // Only the side that moved last can hold a line.
    const char last = first > second ? '1' : '2';
    const char other = first > second ? '2' : '1';
    EXPECT_FALSE(hasLine(board, other)) << board;
    const bool won = hasLine(board, last);
    ASSERT_TRUE(game.waitFor(won ? bannerTexts(layout, game.ink(), drawnPlayer(last))
                                 : noWinBanner(layout)))
        << board;

    // Nothing asks for another frame now; had one come, a computer would have
    // moved or a new game begun within two frames' pauses.
    const auto endPicture = game.shot();
    ASSERT_TRUE(endPicture);
    std::this_thread::sleep_for(2 * COMPUTER_FRAME);
    EXPECT_TRUE(game.holds(sameAs("the final picture", {0, 0, 500, 500}, *endPicture)));
}

// A computer's glyph in its cell: a 50 x 35 screen at fixed offsets from the
// cell's left and bottom edges, a gap, and a base that is wider at its foot.
RasterMatcher computerGlyph(const Layout& layout, int column, int row, Rgb fill) {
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
        const std::string board = readBoard(shot, layout_, Style::Drawings, pictures_);
        *listener << "the board reads " << board;
        bool all = countCells(board, '1') > 0 && countCells(board, '2') > 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const char mark = cellAt(board, column, row);
                if (mark != '1' && mark != '2') {
                    continue;
                }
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
    GameSession game;
    ASSERT_TRUE(game.start());
    const Layout layout{500, 500};
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    game.tapKey(XK_3);
    EXPECT_TRUE(game.waitFor(::testing::MakeMatcher(new ComputerGlyphs(layout, game.pictures())),
                             seconds(60)));
}

}  // namespace
}  // namespace e2e
