#pragma once

// Input only changes the game state and asks for a frame; the frame shows the
// effect and moves the game on.
void onMouse(int button, int state, int x, int y);
void onKeyboard(unsigned char key, int x, int y);
// The arrow keys, which move the keyboard's cursor over the board.
void onSpecialKey(int key, int x, int y);

// Puts currentPlayer's mark on the empty board cell under the pointer, if
// there is one. x and y are window pixels from the top-left corner.
void placeAtPointer(int x, int y);
