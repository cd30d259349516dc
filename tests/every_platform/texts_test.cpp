/*
 * Tests each text the game shows, with a fresh session started in SetUp. It checks the main menu
 * lines, then the top and bottom panels in each mode as moves are made, and finally the winner
 * banners. play clicks a cell and waits until the drawings-style board reads the expected string.
 * Tests that use it first switch to drawings with menu::DESENHOS. twoEachInTheOuterRows plays four
 * alternating moves that leave each player one cell short of an outer row.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "game_probes.h"
#include "game_session.h"
#include "game_texts.h"
#include "screen_checks.h"

namespace e2e {
namespace {

// Every text is compared pixel for pixel with the same words drawn in the
// same GLUT font, at its place in the window.
class Texts : public ::testing::Test {
protected:
    // An ASSERT in SetUp stops the test before its body runs if the game fails to start.
    void SetUp() override { ASSERT_TRUE(game.start()); }

    ::testing::AssertionResult play(int column, int row, const std::string& board) {
        // Reads the board in drawings style, so callers must have chosen DESENHOS first.
        return clickAndSee(game, column, row, Style::Drawings, board);
    }

    // A holds the top row's left two cells, B the bottom row's; A to move.
    ::testing::AssertionResult twoEachInTheOuterRows() {
        // Moves alternate from A: A (0,2), B (0,0), A (1,2), B (1,0). Row 2 is the top row, which
        // comes first in the string.
        for (const auto& [column, row, board] :
             {std::tuple{0, 2, "A../.../..."}, std::tuple{0, 0, "A../.../B.."},
              std::tuple{1, 2, "AA./.../B.."}, std::tuple{1, 0, "AA./.../BB."}}) {
            // Stops at the first move whose board does not appear and returns that failure.
            if (auto r = play(column, row, board); !r) {
                return r;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Declared before game, so session is built first and the reference binds to a live object.
    std::unique_ptr<GameSession> session = newGameSession();
    GameSession& game = *session;
    const Layout layout{500, 500};
};

TEST_F(Texts, MainMenuLines) {
    EXPECT_TRUE(game.waitFor(mainMenuTexts(layout, game.ink())));
}

// The top panel shows A at the start, then after each move the player who just moved.
TEST_F(Texts, TwoPlayerPanelsNameWhoMovedLast) {
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(
        ::testing::AllOf(topPanelTexts(layout, game.ink(), Player::A),
                         bottomPanelTexts(layout, game.ink(), GameMode::PlayerVsPlayer))));
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    ASSERT_TRUE(play(1, 1, ".../.A./..."));
    EXPECT_TRUE(game.holds(topPanelTexts(layout, game.ink(), Player::A)));
    ASSERT_TRUE(play(0, 0, ".../.A./B.."));
    EXPECT_TRUE(game.holds(topPanelTexts(layout, game.ink(), Player::B)));
    ASSERT_TRUE(play(2, 2, "..A/.A./B.."));
    EXPECT_TRUE(game.holds(topPanelTexts(layout, game.ink(), Player::A)));
}

// The computer modes are chosen straight from the main menu through the menu, not by digit keys.
TEST_F(Texts, ComputerGamePanels) {
    ASSERT_TRUE(game.choose(menu::JOGADOR_X_COMPUTADOR));
    ASSERT_TRUE(game.waitFor(
        ::testing::AllOf(topPanelTexts(layout, game.ink(), Player::A),
                         bottomPanelTexts(layout, game.ink(), GameMode::PlayerVsComputer))));
    ASSERT_TRUE(game.choose(menu::COMPUTADOR_X_COMPUTADOR));
    ASSERT_TRUE(game.waitFor(
        ::testing::AllOf(topPanelTexts(layout, game.ink(), Player::PC1),
                         bottomPanelTexts(layout, game.ink(), GameMode::ComputerVsComputer))));
    // waitFor rather than holds: PC2 shows only once PC1 has moved on its own.
    EXPECT_TRUE(game.waitFor(topPanelTexts(layout, game.ink(), Player::PC2)));
}

TEST_F(Texts, BannersNameTheWinner) {
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(gameFrame(layout)));
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    // A fills the top row.
    ASSERT_TRUE(twoEachInTheOuterRows());
    // The winning move is checked through its banner, not through a board reading.
    game.clickCell(2, 2);
    ASSERT_TRUE(game.waitFor(bannerTexts(layout, game.ink(), Player::A)));

    // n starts a new game; both the empty board and the absent banner are awaited before
    // replaying.
    game.tapKey(XK_n);
    ASSERT_TRUE(game.waitFor(::testing::AllOf(
        boardShows(layout, Style::Drawings, game.pictures(), ".../.../..."), noWinBanner(layout))));
    // B fills the bottom row.
    ASSERT_TRUE(twoEachInTheOuterRows());
    // A plays the centre instead of (2,2). That leaves B to move with (2,0) completing BBB on the
    // bottom row.
    ASSERT_TRUE(play(1, 1, "AA./.A./BB."));
    game.clickCell(2, 0);
    EXPECT_TRUE(game.waitFor(bannerTexts(layout, game.ink(), Player::B)));
}

}  // namespace
}  // namespace e2e
