/*
 * Plays scripted games through a GameSession and checks the screen after each step, returning
 * googletest assertion results for the tests. Boards are strings read by cellAt, countCells and
 * boardWhere: three groups of three separated by '/', whose last group is row 0, the bottom row.
 * Each step clicks or taps keys, then waitFor waits until a matcher holds. The marks each side
 * draws depend on the style. KeyboardPlayer remembers where the cursor is, so it taps only the
 * arrow keys needed. The last function watches two computers play, then checks the timing, the
 * turn order and that the final picture stays still.
 */
#include "game_probes.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <tuple>

#include "game_texts.h"
#include "screen_checks.h"

namespace e2e {
namespace {

// How the two sides' marks read in each style: the first mover's, then the other's.
struct Marks {
    char first;
    char second;
};

Marks personMarks(Style style) {
    return style == Style::Pictures ? Marks{'X', 'O'} : Marks{'A', 'B'};
}

Marks computerMarks(Style style) {
    return style == Style::Pictures ? Marks{'O', 'X'} : Marks{'1', '2'};
}

// One computer move takes 700 ms of thought and 500 ms of pause.
constexpr std::chrono::milliseconds COMPUTER_FRAME{1200};

}  // namespace

// Takes the layout and pictures from the session, so the board check matches the window and files
// the game was started with.
RasterMatcher boardShows(const GameSession& game, Style style, const std::string& board) {
    return boardShows(game.layout(), style, game.pictures(), board);
}

::testing::AssertionResult clickAndSee(GameSession& game, int column, int row, Style style,
                                       const std::string& board) {
    // The click comes first; waitFor then waits until the board shows the expected shape, or fails
    // with the matcher's report.
    game.clickCell(column, row);
    return game.waitFor(boardShows(game, style, board));
}

::testing::AssertionResult playsTwoPlayerGame(GameSession& game, Style style) {
    const Marks m = personMarks(style);
    // Two people's clicks: the first mover's mark at the centre, then the second's at the bottom
    // left, e.g. ".../.X./O.." in the pictures style.
    if (auto r = clickAndSee(game, 1, 1, style, std::string(".../.") + m.first + "./..."); !r) {
        return r;
    }
    return clickAndSee(game, 0, 0, style, std::string(".../.") + m.first + "./" + m.second + "..");
}

::testing::AssertionResult playsToAWinOfTheFirst(GameSession& game, Style style) {
    const Marks m = personMarks(style);
    // Shapes use 'a' and 'b' for the two sides; the lambda puts this style's marks in their place.
    const auto board = [&](const char* shape) {
        std::string filled = shape;
        std::replace(filled.begin(), filled.end(), 'a', m.first);
        std::replace(filled.begin(), filled.end(), 'b', m.second);
        return filled;
    };
    // The first mover fills the left column from the bottom up; the fifth click, at (0,2),
    // completes that column, so the final check adds the win banner.
    for (const auto& [column, row, expected] :
         {std::tuple{0, 0, ".../.../a.."}, std::tuple{1, 1, ".../.b./a.."},
          std::tuple{0, 1, ".../ab./a.."}, std::tuple{2, 2, "..b/ab./a.."}}) {
        if (auto r = clickAndSee(game, column, row, style, board(expected)); !r) {
            return r;
        }
    }
    game.clickCell(0, 2);
    return game.waitFor(::testing::AllOf(boardShows(game, style, board("a.b/ab./a..")),
                                         winBanner(game.layout())));
}

::testing::AssertionResult playsAgainstComputer(GameSession& game, Style style) {
    const char person = personMarks(style).first;
    const char computer = computerMarks(style).first;
    // Where the computer answers is not fixed, so the check accepts any one computer mark outside
    // the centre, with seven cells still empty.
    game.clickCell(1, 1);
    return game.waitFor(
        boardWhere(game.layout(), style, game.pictures(),
                   std::string("the centre ") + person + " and one " + computer + " elsewhere",
                   [=](const std::string& board) {
                       return cellAt(board, 1, 1) == person && countCells(board, person) == 1 &&
                              countCells(board, computer) == 1 && countCells(board, '.') == 7;
                   }));
}

::testing::AssertionResult playsByItself(GameSession& game, Style style) {
    // Waits for at least one mark of each computer, with no click or key in between.
    const Marks m = computerMarks(style);
    return game.waitFor(boardWhere(
        game.layout(), style, game.pictures(),
        std::string("marks of both sides, ") + m.first + " and " + m.second + ", with no input",
        [=](const std::string& board) {
            return countCells(board, m.first) >= 1 && countCells(board, m.second) >= 1;
        }));
}

::testing::AssertionResult moveAndAwaitAnswer(GameSession& game, int column, int row,
                                              const std::string& before, std::string& after) {
    // The check wants as many 1s as As once the answer comes, so before must hold equal counts of
    // each.
    const int marks = countCells(before, 'A');
    game.clickCell(column, row);
    const auto result = game.waitFor(boardWhere(
        game.layout(), Style::Drawings, game.pictures(),
        "the board " + before + " with A at (" + std::to_string(column) + "," +
            std::to_string(row) + ") and one more computer mark",
        [&](const std::string& board) {
            // Marks already on the board must stay; only empty cells may change.
            for (std::size_t i = 0; i < board.size(); ++i) {
                if (before[i] != '.' && board[i] != before[i]) {
                    return false;
                }
            }
            return cellAt(board, column, row) == 'A' && countCells(board, 'A') == marks + 1 &&
                   countCells(board, '1') == marks + 1 && countCells(board, '?') == 0;
        }));
    // Read after waitFor, pass or fail, so the caller gets the board as it showed then.
    after = game.board(Style::Drawings);
    return result;
}

void KeyboardPlayer::tap(unsigned long keysym) {
    game_.tapKey(keysym);
}

void KeyboardPlayer::moveTo(int column, int row) {
    // The first Up only shows the cursor and is not counted as a move, so column_ and row_ keep
    // their starting values.
    if (!shown_) {
        tap(XK_Up);
        shown_ = true;
    }
    // Each tap moves one cell, columns first and then rows; from (0,0) to (2,1) this taps Right
    // twice, then Up once.
    for (; column_ < column; ++column_) {
        tap(XK_Right);
    }
    for (; column_ > column; --column_) {
        tap(XK_Left);
    }
    for (; row_ < row; ++row_) {
        tap(XK_Up);
    }
    for (; row_ > row; --row_) {
        tap(XK_Down);
    }
}

void KeyboardPlayer::playAt(int column, int row) {
    moveTo(column, row);
    tap(XK_Return);
}

::testing::AssertionResult playsTwoPlayerGameToAWinByKeys(GameSession& game, Style style) {
    const Layout layout = game.layout();
    const Marks m = personMarks(style);
    const std::string a(1, m.first);
    const std::string b(1, m.second);
    KeyboardPlayer player(game);
    // The same left-column win as playsToAWinOfTheFirst, played by keys; each step also checks
    // that the cursor frame sits on the cell just played.
    const std::tuple<int, int, std::string> moves[] = {
        {0, 0, ".../.../" + a + ".."},
        {1, 1, ".../." + b + "./" + a + ".."},
        {0, 1, ".../" + a + b + "./" + a + ".."},
        {2, 2, ".." + b + "/" + a + b + "./" + a + ".."},
    };
    for (const auto& [column, row, expected] : moves) {
        player.playAt(column, row);
        if (auto r = game.waitFor(::testing::AllOf(boardShows(game, style, expected),
                                                   cursorFrame(layout, column, row)));
            !r) {
            return r;
        }
    }
    // The banner's letters cross the top row's pictures: the banner is what
    // shows A's line.
    player.playAt(0, 2);
    return game.waitFor(
        ::testing::AllOf(winBanner(layout), bannerTexts(layout, game.ink(), Player::A)));
}

::testing::AssertionResult playsAgainstComputerToTheEndByKeys(GameSession& game) {
    const Layout layout = game.layout();
    const Style style = Style::Pictures;
    const char person = personMarks(style).first;
    const char computer = computerMarks(style).first;
    KeyboardPlayer player(game);
    std::string board = game.board(style);
    // Plays the first empty cell, scanning the bottom row first from the left, until the board is
    // full or a banner shows.
    while (const auto cell = firstEmptyCell(board)) {
        player.playAt(cell->first, cell->second);
        const std::string before = board;
        const int marks = countCells(before, person);
        // The person's mark in the cursor's cell and the computer's answer,
        // unless the person's mark filled the board; or the banner of a line,
        // whose letters cross the pictures.
        const RasterMatcher answered = boardWhere(
            layout, style, game.pictures(),
            "the board " + before + " with " + person + " in the cursor's cell and the " +
                "computer's answer",
            [&](const std::string& seen) {
                for (std::size_t i = 0; i < seen.size(); ++i) {
                    if (before[i] != '.' && seen[i] != before[i]) {
                        return false;
                    }
                }
                // The computer's count must grow only while cells stay empty. The person's fifth
                // mark on a board with four of each fills the ninth cell, and no answer can come.
                return cellAt(seen, player.column(), player.row()) == person &&
                       countCells(seen, person) == marks + 1 && countCells(seen, '?') == 0 &&
                       (countCells(seen, '.') == 0 || countCells(seen, computer) == marks + 1);
            });
        // Either may hold: after a line, the banner's letters cross the pictures and the board may
        // no longer read.
        if (auto r = game.waitFor(::testing::AnyOf(answered, winBanner(layout))); !r) {
            return r;
        }
        // holds tells which side of the AnyOf held; a banner must then name the person or the
        // computer.
        if (game.holds(winBanner(layout))) {
            return game.waitFor(::testing::AnyOf(bannerTexts(layout, game.ink(), Player::A),
                                                 bannerTexts(layout, game.ink(), Player::PC1)));
        }
        board = game.board(style);
    }
    // A board filled without a line must end with no banner.
    return game.waitFor(noWinBanner(layout));
}

// Scans the bottom row first, left to right; returns nothing once all nine cells hold marks.
std::optional<std::pair<int, int>> firstEmptyCell(const std::string& board) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (cellAt(board, column, row) == '.') {
                return std::pair{column, row};
            }
        }
    }
    return std::nullopt;
}

::testing::AssertionResult playsWithoutTheEmptyCellPicture(GameSession& game) {
    const Layout layout = game.layout();
    // No picture is passed where drawings_fixture passes the game's E.bmp picture.
    if (auto r = game.waitFor(mainMenuScreen(layout, std::nullopt)); !r) {
        return r;
    }
    // The 1 key must lead to the game frame with three cells drawn plain.
    game.tapKey(XK_1);
    if (auto r = game.waitFor(::testing::AllOf(gameFrame(layout), plainCell(layout, 0, 0),
                                               plainCell(layout, 1, 1), plainCell(layout, 2, 2)));
        !r) {
        return r;
    }
    // After the click, the centre must read X and a corner must still be plain.
    game.clickCell(1, 1);
    return game.waitFor(::testing::AllOf(
        boardWhere(layout, Style::Pictures, game.pictures(), "X in the centre",
                   [](const std::string& board) { return cellAt(board, 1, 1) == 'X'; }),
        plainCell(layout, 0, 0)));
}

void watchComputersPlayToTheEnd(GameSession& game) {
    const Layout layout = game.layout();
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    // Timed from before the key that starts the computers' game, so the measured time covers every
    // move's pause.
    const auto started = std::chrono::steady_clock::now();
    game.tapKey(XK_3);
    ASSERT_TRUE(game.waitFor(gameFrame(layout)));
    // Nine moves at COMPUTER_FRAME each take at least 10.8 s, well within the 90 s allowed.
    ASSERT_TRUE(game.waitFor(boardWhere(layout, Style::Drawings, game.pictures(),
                                        "a line or a full board", computersGameOver),
                             std::chrono::seconds(90)));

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
    // A line by the last mover must show a banner for that side; without a line, no banner may
    // show.
    const bool won = hasLine(board, last);
    ASSERT_TRUE(game.waitFor(won ? bannerTexts(layout, game.ink(), drawnPlayer(last))
                                 : noWinBanner(layout)))
        << board;

    // Nothing asks for another frame now; had one come, a computer would have
    // moved or a new game begun within two frames' pauses.
    const auto endPicture = game.shot();
    ASSERT_TRUE(endPicture);
    // Waits two computer frames, then the whole window must match, pixel for pixel, the picture
    // taken before.
    std::this_thread::sleep_for(2 * COMPUTER_FRAME);
    EXPECT_TRUE(
        game.holds(sameAs("the final picture", {0, 0, layout.width, layout.height}, *endPicture)));
}

}  // namespace e2e
