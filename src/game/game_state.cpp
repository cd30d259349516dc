#include "game_state.h"

#include "board.h"

// Every global of the game's state with its start-up value, listed once: the
// definitions and resetGameState are both made from this list. A global
// declared in game_state.h but missing here fails to link; one listed here is
// always reset.
#define GAME_STATE(GLOBAL)                 \
    GLOBAL(int, currentPlayer, 0)          \
    GLOBAL(int, moveCount, 0)              \
    GLOBAL(int, gameWon, 0)                \
    GLOBAL(unsigned char, moveMade, 0)     \
    GLOBAL(int, resetPending, 1)           \
    GLOBAL(int, gameMode, MODE_NONE)       \
    GLOBAL(int, screen, SCREEN_MAIN_MENU)  \
    GLOBAL(int, drawStyle, STYLE_PICTURES) \
    GLOBAL(int, cursorShown, 0)            \
    GLOBAL(int, cursorCol, 1)              \
    GLOBAL(int, cursorRow, 1)

#define DEFINE_GLOBAL(type, name, startUp) type name = startUp;
GAME_STATE(DEFINE_GLOBAL)
#undef DEFINE_GLOBAL

void resetGameState() {
#define RESET_GLOBAL(type, name, startUp) name = startUp;
    GAME_STATE(RESET_GLOBAL)
#undef RESET_GLOBAL
    // The board, a static array, starts zeroed (board.cpp).
    for (auto& column : board) {
        for (int& cell : column) {
            cell = 0;
        }
    }
}

void switchPlayer(int a, int b) {
    currentPlayer = currentPlayer != b ? b : a;
}

void startNewGame(int firstMover) {
    clearBoard();
    resetPending = 0;
    moveCount = 0;
    gameWon = 0;
    moveMade = 0;
    currentPlayer = firstMover;
}

void placeMark(int col, int row) {
    board[col][row] = currentPlayer;
    moveCount += 1;
    moveMade = 1;
}
