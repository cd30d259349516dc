#include "input.h"

#include <GL/glut.h>

#include "board.h"
#include "board_cursor.h"
#include "game_state.h"
#include "layout.h"
#include "narrator.h"
#include "rules.h"
#include "screen_changes.h"
#include "window.h"

namespace {

constexpr unsigned char ESCAPE = 27;
constexpr unsigned char ENTER = 13;
constexpr unsigned char SPACE = ' ';

// The game chosen by the keys '1', '2' and '3'.
constexpr int MODE_OF_DIGIT[] = {MODE_TWO_PLAYERS, MODE_VS_COMPUTER, MODE_COMPUTERS};

// Enter and Space: a left click on the cursor's cell. They do nothing until an
// arrow key has shown the cursor.
void placeAtCursor() {
    if (cursorShown == 0) {
        return;
    }
    const Refusal refusal = placementRefusal();
    if (refusal != Refusal::None) {
        sayRefusal(refusal);
        return;
    }
    if (isCellTaken(cursorCol, cursorRow)) {
        sayCellTaken(cursorCol, cursorRow);
    } else {
        placeMark(cursorCol, cursorRow);
    }
    glutPostRedisplay();
}

// The board column or row (0..2) strictly inside which p lies, for bands of
// `size` pixels starting one cell in; -1 on an edge or off the board, since a
// click on a cell edge belongs to no cell.
int boardBandAt(int p, int size) {
    for (int band = 0; band < 3; ++band) {
        const int start = (band + 1) * size;
        if (start < p && p < start + size) {
            return band;
        }
    }
    return -1;
}

}  // namespace

void onMouse(int button, int state, int x, int y) {
    if (button != GLUT_LEFT_BUTTON || state != GLUT_DOWN || placementRefusal() != Refusal::None) {
        return;
    }
    placeAtPointer(x, y);
}

void placeAtPointer(int x, int y) {
    // The cells are drawn from the bottom of the window, so the pointer's row
    // is measured from there too; counting bands from the top would shift them
    // by the height's remainder over five.
    const int col = boardBandAt(x, cellWidth);
    const int row = boardBandAt(viewHeight - y, cellHeight);
    if (col >= 0 && row >= 0 && !isCellTaken(col, row)) {
        placeMark(col, row);
        // Whoever plays by mouse has no use for the keyboard's cursor.
        hideCursor();
    }
    glutPostRedisplay();
}

void onKeyboard(unsigned char key, int, int) {
    switch (key) {
        case 'S':
        case 's':
        case ESCAPE:
            showExitScreen();
            break;
        case 'N':
        case 'n':
            resetPending = 1;
            break;
        case 'M':
        case 'm':
            showMainMenu();
            break;
        case ENTER:
        case SPACE:
            placeAtCursor();
            return;
        case '1':
        case '2':
        case '3':
            // The digits only choose a game from outside one.
            if (gameMode != MODE_NONE) {
                return;
            }
            startMode(MODE_OF_DIGIT[key - '1']);
            break;
        default:
            return;
    }
    glutPostRedisplay();
}

void onSpecialKey(int key, int, int) {
    // Only a game screen has a board to move over.
    if (gameMode == MODE_NONE) {
        return;
    }
    switch (key) {
        case GLUT_KEY_LEFT:
            moveCursor(-1, 0);
            break;
        case GLUT_KEY_RIGHT:
            moveCursor(1, 0);
            break;
        case GLUT_KEY_UP:
            moveCursor(0, 1);
            break;
        case GLUT_KEY_DOWN:
            moveCursor(0, -1);
            break;
        default:
            return;
    }
    sayCursor();
    // After a win the next frame starts the next game: the cursor is heard
    // now, and seen on the next game's board.
    if (gameWon == 0) {
        glutPostRedisplay();
    }
}
