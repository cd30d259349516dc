#include "rules.h"

#include "board.h"
#include "game_state.h"
#include "shell_hooks.h"

#include <initializer_list>

Refusal placementRefusal() {
    if (gameWon != 0) {
        return Refusal::GameOver;
    }
    // While the computer is to move, its move is already on its way in the
    // current frame; a mark now would be placed in its name.
    if (currentPlayer == MARK_PC1 || currentPlayer == MARK_PC2) {
        return Refusal::ComputerToMove;
    }
    // The turn passes in the frame after a mark. Until that frame has run, a
    // second quick mark would be another for the same player.
    if (moveMade == 1) {
        return Refusal::TurnNotPassed;
    }
    return Refusal::None;
}

namespace {

// Fewer marks than this cannot hold a line of one player.
constexpr int FIRST_POSSIBLE_WIN = 5;

bool stillOpen() {
    return moveCount >= FIRST_POSSIBLE_WIN && gameWon == 0;
}

bool columnLine() {
    for (int col = 0; col < 3; ++col) {
        if (lineHeldByCurrent(board[col][0], board[col][1], board[col][2])) {
            return true;
        }
    }
    return false;
}

bool rowLine() {
    for (int row = 0; row < 3; ++row) {
        if (lineHeldByCurrent(board[0][row], board[1][row], board[2][row])) {
            return true;
        }
    }
    return false;
}

bool diagonalLine() {
    const int main = lineHeldByCurrent(board[0][0], board[1][1], board[2][2]);
    const int anti = lineHeldByCurrent(board[0][2], board[1][1], board[2][0]);
    return main || anti;
}

void declareWin() {
    gameWon = 1;
    showWinnerBanner();
    resetPending = 1;
}

}  // namespace

int lineHeldByCurrent(int x, int y, int z) {
    return x == currentPlayer && y == currentPlayer && z == currentPlayer ? 1 : 0;
}

void checkWin() {
    // Each group re-checks the game is still open, so a mark that completes
    // two lines at once gives one banner.
    for (bool (*group)() : {columnLine, rowLine, diagonalLine}) {
        if (stillOpen() && group()) {
            declareWin();
        }
    }
}
