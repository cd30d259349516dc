/*
 * Checks the win rules: lineHeldByCurrent on single lines, and checkWin over every row, column and
 * diagonal. The fixture replaces the winner banner with a hook that counts calls and records the
 * state it sees. This shows the order checkWin keeps: mark the game won, show the banner, then ask
 * for a new game. checkWin also ignores lines before the fifth mark and does nothing on a game
 * already won.
 */
#include "rules.h"
#include "board.h"
#include "case_name.h"
#include "game_fixture.h"
#include "game_state.h"
#include "shell_hooks.h"

namespace {

constexpr int E = EMPTY_CELL;
constexpr int A = MARK_A;
constexpr int B = MARK_B;

// Shared by the banner hook and the tests; -1 means the banner never ran.
int banners = 0;
int resetPendingSeenByBanner = -1;

class Rules : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        banners = 0;
        resetPendingSeenByBanner = -1;
        // The hook checks that gameWon is already set. It saves resetPending so a test can see
        // that the new game is asked for after the banner.
        setWinnerBanner([] {
            ++banners;
            EXPECT_EQ(gameWon, 1) << "the banner comes after the game is marked won";
            resetPendingSeenByBanner = resetPending;
        });
        resetPending = 0;
        gameWon = 0;
        currentPlayer = A;
    }
    void TearDown() override {
        // Removes the hook so later tests never call into this suite's lambda.
        setWinnerBanner(nullptr);
        GameFixture::TearDown();
    }
};

TEST_F(Rules, LineHeldByCurrentNeedsAllThreeValues) {
    currentPlayer = A;
    // Only three cells all holding the current player count; a line of B's fails while A moves.
    EXPECT_EQ(lineHeldByCurrent(A, A, A), 1);
    EXPECT_EQ(lineHeldByCurrent(A, A, B), 0);
    EXPECT_EQ(lineHeldByCurrent(E, A, A), 0);
    EXPECT_EQ(lineHeldByCurrent(B, B, B), 0);
}

struct WinCase {
    const char* name;
    int rows[3][3];  // top row first, as on screen
    int mover;
    bool wins;
};

const WinCase WIN_CASES[] = {
    {"left column", {{A, B, E}, {A, B, E}, {A, E, E}}, A, true},
    {"middle column", {{B, A, E}, {E, A, B}, {E, A, E}}, A, true},
    {"right column", {{B, E, A}, {E, B, A}, {E, E, A}}, A, true},
    {"bottom row", {{B, B, E}, {E, E, E}, {A, A, A}}, A, true},
    {"middle row", {{B, E, B}, {A, A, A}, {E, E, E}}, A, true},
    {"top row", {{A, A, A}, {B, B, E}, {E, E, E}}, A, true},
    {"main diagonal", {{B, B, A}, {E, A, E}, {A, E, E}}, A, true},
    {"anti-diagonal", {{A, B, B}, {E, A, E}, {E, E, A}}, A, true},
    {"the other player's line", {{B, B, B}, {A, A, E}, {E, E, E}}, A, false},
    {"no line on a full board", {{A, B, A}, {A, B, B}, {B, A, A}}, A, false},
    {"two lines at once", {{A, A, A}, {B, A, B}, {B, E, A}}, A, true},
};

class CheckWin : public Rules, public ::testing::WithParamInterface<WinCase> {};

TEST_P(CheckWin, FindsTheMoversLinesOnly) {
    const WinCase& c = GetParam();
    // setBoard also sets moveCount to the number of marks. Every winning case holds at least five
    // marks, so the fifth-mark rule does not block it.
    setBoard(c.rows);
    currentPlayer = c.mover;
    checkWin();
    EXPECT_EQ(gameWon, c.wins ? 1 : 0);
    EXPECT_EQ(banners, c.wins ? 1 : 0);
    EXPECT_EQ(resetPending, c.wins ? 1 : 0);
    if (c.wins) {
        EXPECT_EQ(resetPendingSeenByBanner, 0) << "new game asked after the banner";
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, CheckWin, ::testing::ValuesIn(WIN_CASES),
                         [](const auto& info) { return caseName(info.param.name); });

// Four marks (A, A, A, B) make moveCount 4, so the line is ignored; raising moveCount to 5 makes
// the same board a win.
TEST_F(Rules, NoLineCountsBeforeTheFifthMark) {
    // A line set up by hand among four marks.
    setBoard({{A, A, A}, {B, E, E}, {E, E, E}});
    ASSERT_EQ(moveCount, 4);
    checkWin();
    EXPECT_EQ(gameWon, 0);
    EXPECT_EQ(banners, 0);
    moveCount = 5;
    checkWin();
    EXPECT_EQ(gameWon, 1);
}

TEST_F(Rules, AWonGameIsNotAnnouncedAgain) {
    setBoard({{A, A, A}, {B, B, E}, {E, E, E}});
    gameWon = 1;
    // With gameWon already set, checkWin shows no banner and asks for no new game.
    checkWin();
    EXPECT_EQ(banners, 0);
    EXPECT_EQ(resetPending, 0);
}

}  // namespace
