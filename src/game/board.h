#pragma once

// Cell codes; the same codes name the players.
constexpr int EMPTY_CELL = 100;
constexpr int MARK_A = 11;    // person A
constexpr int MARK_B = 22;    // person B
constexpr int MARK_PC1 = 33;  // computer 1
constexpr int MARK_PC2 = 44;  // computer 2

// board[col][row]: col 0 is the left column, row 0 the bottom row, as drawn.
extern int board[3][3];

void clearBoard();
int isCellTaken(int col, int row);
