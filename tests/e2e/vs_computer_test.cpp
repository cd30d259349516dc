#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game_probes.h"
#include "game_session.h"
#include "game_texts.h"
#include "screen_checks.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;

// Drawings style, where the person's marks read 'A' and the computer's '1'.
class VsComputer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        game.tapKey(XK_2);
        ASSERT_TRUE(game.waitFor(gameFrame(layout)));
        ASSERT_TRUE(game.choose(menu::DESENHOS));
        ASSERT_TRUE(
            game.waitFor(boardShows(layout, Style::Drawings, game.pictures(), ".../.../...")));
    }

    // Clicks the cell and waits for the person's mark there and the computer's
    // answer: one mark of each side more than before, nothing else changed.
    ::testing::AssertionResult moveAndAwaitAnswer(int column, int row, const std::string& before,
                                                  std::string& after) {
        const int marks = countCells(before, 'A');
        game.clickCell(column, row);
        const auto result = game.waitFor(boardWhere(
            layout, Style::Drawings, game.pictures(),
            "the board " + before + " with A at (" + std::to_string(column) + "," +
                std::to_string(row) + ") and one more computer mark",
            [&](const std::string& board) {
                for (std::size_t i = 0; i < board.size(); ++i) {
                    if (before[i] != '.' && board[i] != before[i]) {
                        return false;
                    }
                }
                return cellAt(board, column, row) == 'A' && countCells(board, 'A') == marks + 1 &&
                       countCells(board, '1') == marks + 1 && countCells(board, '?') == 0;
            }));
        after = game.board(Style::Drawings);
        return result;
    }

    std::unique_ptr<GameSession> session = newGameSession();
    GameSession& game = *session;
    const Layout layout{500, 500};
};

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

TEST_F(VsComputer, TheComputerAnswersEveryMoveWithOneMarkAfterItsPause) {
    std::string board = ".../.../...";
    while (!hasLine(board, 'A') && !hasLine(board, '1') && countCells(board, '.') > 1) {
        const auto [column, row] = *firstEmptyCell(board);
        const auto clicked = std::chrono::steady_clock::now();
        ASSERT_TRUE(moveAndAwaitAnswer(column, row, board, board));
        // The person's mark shows only once the computer has thought.
        EXPECT_GE(std::chrono::steady_clock::now() - clicked, milliseconds(700));
    }
    // Whoever completed a line, the game names them.
    if (hasLine(board, 'A') || hasLine(board, '1')) {
        const char winner = hasLine(board, 'A') ? 'A' : '1';
        EXPECT_TRUE(game.waitFor(bannerTexts(layout, game.ink(), drawnPlayer(winner)))) << board;
    } else {
        EXPECT_TRUE(game.waitFor(noWinBanner(layout))) << board;
    }
}

struct Threat {
    std::pair<int, int> second;  // A's second mark
    std::pair<int, int> block;   // the line's last cell
};

// With A on (0,0), a line through that corner whose other two cells are empty.
std::optional<Threat> threatFromCorner(const std::string& board) {
    const Threat lines[] = {{{0, 1}, {0, 2}}, {{1, 0}, {2, 0}}, {{1, 1}, {2, 2}}};
    for (const Threat& line : lines) {
        if (cellAt(board, line.second.first, line.second.second) == '.' &&
            cellAt(board, line.block.first, line.block.second) == '.') {
            return line;
        }
    }
    return std::nullopt;
}

TEST_F(VsComputer, TheComputerBlocksTheOpenLine) {
    std::string board;
    ASSERT_TRUE(moveAndAwaitAnswer(0, 0, ".../.../...", board));
    // The computer's one mark leaves at least two of the corner's three lines open.
    const auto threat = threatFromCorner(board);
    ASSERT_TRUE(threat) << board;
    const auto [column, row] = threat->second;
    std::string after;
    ASSERT_TRUE(moveAndAwaitAnswer(column, row, board, after));
    EXPECT_EQ(cellAt(after, threat->block.first, threat->block.second), '1')
        << "A holds (0,0) and (" << column << "," << row << "); the board reads " << after;
}

}  // namespace
}  // namespace e2e
