#include "board.h"

// Zero until the first game clears it; zero counts as taken, so nothing can
// be placed on the board before a game has started.
int board[3][3];

void clearBoard() {
    for (auto& column : board) {
        for (int& cell : column) {
            cell = EMPTY_CELL;
        }
    }
}

int isCellTaken(int col, int row) {
    return board[col][row] != EMPTY_CELL ? 1 : 0;
}
