#pragma once

// Game modes: which pair plays.
constexpr int MODE_NONE = 0;
constexpr int MODE_TWO_PLAYERS = 10;  // A against B
constexpr int MODE_VS_COMPUTER = 20;  // A against PC1
constexpr int MODE_COMPUTERS = 30;    // PC1 against PC2

// Screens; each game screen goes with its mode, the other two with MODE_NONE.
constexpr int SCREEN_MAIN_MENU = 0;
constexpr int SCREEN_TWO_PLAYERS = 1;
constexpr int SCREEN_VS_COMPUTER = 2;
constexpr int SCREEN_COMPUTERS = 3;
constexpr int SCREEN_EXIT = 4;

// Board styles.
constexpr int STYLE_PICTURES = 7;
constexpr int STYLE_DRAWINGS = 8;

extern int currentPlayer;
extern int moveCount;
extern int gameWon;
extern unsigned char moveMade;
extern int resetPending;
extern int gameMode;
extern int screen;
extern int drawStyle;

// The keyboard's cursor on the board: hidden until an arrow key asks for it,
// so that whoever plays by mouse sees and plays the game with no trace of it.
// Its cell is [cursorCol][cursorRow] of the board.
extern int cursorShown;
extern int cursorCol;
extern int cursorRow;

// Puts every global above and the board back to its value at start-up.
void resetGameState();

void switchPlayer(int a, int b);

// Clears the board and hands the first move to firstMover. A mark placed in
// the old game and never handed over by a frame is forgotten with it.
void startNewGame(int firstMover);

// currentPlayer's mark on an empty cell.
void placeMark(int col, int row);
