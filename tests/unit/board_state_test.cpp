/*
 * Checks the board state functions against the shared globals the fixture resets: switching
 * players, the free-cell test, starting a game and placing a mark. Each test sets globals such as
 * currentPlayer and board directly, then calls one function.
 */
#include "board.h"
#include "game_fixture.h"
#include "game_state.h"

namespace {

using BoardState = GameFixture;

TEST_F(BoardState, SwitchPlayerAlternatesThePairAndPullsStrangersToTheSecond) {
    struct Case {
        int current;
        int expected;
    } cases[] = {{MARK_A, MARK_B}, {MARK_B, MARK_A}, {MARK_PC1, MARK_B}, {0, MARK_B}};
    for (const Case& c : cases) {
        currentPlayer = c.current;
        switchPlayer(MARK_A, MARK_B);
        EXPECT_EQ(currentPlayer, c.expected) << "from " << c.current;
    }
}

TEST_F(BoardState, OnlyTheEmptyCodeCountsAsFree) {
    // Only EMPTY_CELL gives 0; every other value tried here, 0 included, reads as taken.
    for (int value : {EMPTY_CELL, MARK_A, MARK_B, MARK_PC1, MARK_PC2, 0, 99, 101}) {
        board[2][1] = value;
        EXPECT_EQ(isCellTaken(2, 1), value == EMPTY_CELL ? 0 : 1) << "value " << value;
    }
}

// At start-up no cell holds EMPTY_CELL, so every cell reads as taken until startNewGame runs.
TEST_F(BoardState, NothingIsFreeBeforeTheFirstGame) {
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(isCellTaken(col, row), 1) << "(" << col << "," << row << ")";
        }
    }
}

TEST_F(BoardState, NewGameClearsTheBoardTheCountAndAnyMarkNotHandedOver) {
    // The 0 here is not EMPTY_CELL, so setBoard counts it as a move too.
    setBoard({{MARK_A, MARK_B, MARK_A}, {MARK_B, MARK_A, MARK_B}, {MARK_A, 0, EMPTY_CELL}});
    gameWon = 1;
    moveMade = 1;
    currentPlayer = MARK_B;
    startNewGame(MARK_PC1);
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(board[col][row], EMPTY_CELL) << "(" << col << "," << row << ")";
        }
    }
    EXPECT_EQ(resetPending, 0);
    EXPECT_EQ(moveCount, 0);
    EXPECT_EQ(gameWon, 0);
    EXPECT_EQ(currentPlayer, MARK_PC1);
    EXPECT_EQ(moveMade, 0);
}

TEST_F(BoardState, PlacingAMarkWritesTheCurrentPlayerAndCountsIt) {
    startNewGame(MARK_A);
    currentPlayer = MARK_B;
    placeMark(0, 2);
    EXPECT_EQ(board[0][2], MARK_B);
    EXPECT_EQ(moveCount, 1);
    EXPECT_EQ(moveMade, 1);
    EXPECT_EQ(currentPlayer, MARK_B) << "the frame, not the move, passes the turn";
}

}  // namespace
