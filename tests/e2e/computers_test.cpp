#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "game_session.h"
#include "game_texts.h"
#include "screen_checks.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// One computer move takes 700 ms of thought and 500 ms of pause.
constexpr milliseconds kComputerFrame{1200};

TEST(Computers, PlayByThemselvesToTheEndAndStay) {
    GameSession game;
    ASSERT_TRUE(game.start());
    const Layout layout{500, 500};
    ASSERT_TRUE(game.choose(menu::kDesenhos));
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
    EXPECT_GE(std::chrono::steady_clock::now() - started, (first + second) * kComputerFrame);
    EXPECT_TRUE(first == second || first == second + 1)
        << "PC1 moves first and the two take turns: " << board;
    // Only the side that moved last can hold a line.
    const char last = first > second ? '1' : '2';
    const char other = first > second ? '2' : '1';
    EXPECT_FALSE(hasLine(board, other)) << board;
    const bool won = hasLine(board, last);
    ASSERT_TRUE(game.waitFor(won ? bannerTexts(layout, game.ink(), last) : noWinBanner(layout)))
        << board;

    // Nothing asks for another frame now; had one come, a computer would have
    // moved or a new game begun within two frames' pauses.
    const auto endPicture = game.shot();
    ASSERT_TRUE(endPicture);
    std::this_thread::sleep_for(2 * kComputerFrame);
    EXPECT_TRUE(game.holds(sameAs("the final picture", {0, 0, 500, 500}, *endPicture)));
}

// In every cell a computer holds, its glyph: a 50 x 35 screen at fixed offsets
// from the cell's left and bottom edges, a gap, and a base that is wider at its foot.
Check computerGlyphs(const Layout& layout, const GamePictures& pictures) {
    return {
        "computer glyphs", "one mark of each computer, each glyph in place",
        [=](const Image& shot) {
            const std::string board = readBoard(shot, layout, Style::Drawings, pictures);
            if (countCells(board, '1') == 0 || countCells(board, '2') == 0) {
                return Verdict{false, "the board reads " + board};
            }
            Verdict verdict{true, {}};
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    const char mark = cellAt(board, column, row);
                    if (mark != '1' && mark != '2') {
                        continue;
                    }
                    const int l = layout.boardCell(column, row).x0;
                    const int b = layout.boardCell(column, row).y0;
                    const Rgb fill = mark == '1' ? colours::kYellow : colours::kRed;
                    const Check glyph = allOf(
                        "cell " + std::to_string(column) + "," + std::to_string(row),
                        {allPixels("screen", {l + 26, b + 31, l + 74, b + 64}, colours::kBlack, 2),
                         allPixels("gap", {l + 26, b + 26, l + 74, b + 29}, fill, 2),
                         allPixels("left of screen", {l + 18, b + 31, l + 24, b + 64}, fill, 2),
                         allPixels("right of screen", {l + 76, b + 31, l + 82, b + 64}, fill, 2),
                         allPixels("foot", {l + 17, b + 15, l + 83, b + 17}, colours::kBlack, 2),
                         allPixels("below", {l + 10, b + 8, l + 90, b + 13}, fill, 2)});
                    const Verdict v = glyph.judge(shot);
                    if (!v.ok) {
                        verdict = {false, verdict.seen + "\n  " + glyph.name + ": " + v.seen};
                    }
                }
            }
            return verdict;
        }};
}

TEST(Computers, DrawTheirGlyphsOnTheirColours) {
    GameSession game;
    ASSERT_TRUE(game.start());
    const Layout layout{500, 500};
    ASSERT_TRUE(game.choose(menu::kDesenhos));
    game.tapKey(XK_3);
    EXPECT_TRUE(game.waitFor(computerGlyphs(layout, game.pictures()), seconds(60)));
}

}  // namespace
}  // namespace e2e
