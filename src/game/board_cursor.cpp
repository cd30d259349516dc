#include "board_cursor.h"

#include <algorithm>

#include "game_state.h"

void moveCursor(int dCol, int dRow) {
    // The first press only shows where the cursor is: a player who cannot see
    // the board learns their starting place before they move from it.
    if (cursorShown == 0) {
        cursorShown = 1;
        return;
    }
    cursorCol = std::clamp(cursorCol + dCol, 0, 2);
    cursorRow = std::clamp(cursorRow + dRow, 0, 2);
}

void hideCursor() {
    cursorShown = 0;
    cursorCol = 1;
    cursorRow = 1;
}
