#pragma once

// The cursor's state is in game_state.h, with the rest of the game's.

// Moves the cursor one cell: dCol to the right, dRow upwards, each -1, 0 or 1.
// While it is hidden, the first move shows it on the centre cell instead.
// It stops at the board's edge.
void moveCursor(int dCol, int dRow);

// Hides the cursor; it shows on the centre again next time.
void hideCursor();
