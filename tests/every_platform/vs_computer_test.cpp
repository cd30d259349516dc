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

    std::unique_ptr<GameSession> session = newGameSession();
    GameSession& game = *session;
    const Layout layout{500, 500};
};

TEST_F(VsComputer, TheComputerAnswersEveryMoveWithOneMarkAfterItsPause) {
    std::string board = ".../.../...";
    while (!hasLine(board, 'A') && !hasLine(board, '1') && countCells(board, '.') > 1) {
        const auto [column, row] = *firstEmptyCell(board);
        const auto clicked = std::chrono::steady_clock::now();
        ASSERT_TRUE(moveAndAwaitAnswer(game, column, row, board, board));
        // The answer shows only once the computer has thought.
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
    ASSERT_TRUE(moveAndAwaitAnswer(game, 0, 0, ".../.../...", board));
    // The computer's one mark leaves at least two of the corner's three lines open.
    const auto threat = threatFromCorner(board);
    ASSERT_TRUE(threat) << board;
    const auto [column, row] = threat->second;
    std::string after;
    ASSERT_TRUE(moveAndAwaitAnswer(game, column, row, board, after));
    EXPECT_EQ(cellAt(after, threat->block.first, threat->block.second), '1')
        << "A holds (0,0) and (" << column << "," << row << "); the board reads " << after;
}

}  // namespace
}  // namespace e2e
