#include "game_state.h"

#include "board.h"

int currentPlayer = 0;
int moveCount = 0;
int gameWon = 0;
unsigned char moveMade = 0;
int resetPending = 1;
int gameMode = MODE_NONE;
int screen = SCREEN_MAIN_MENU;
int drawStyle = STYLE_PICTURES;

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
