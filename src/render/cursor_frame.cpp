#include "cursor_frame.h"

#include <GL/gl.h>

#include "colours.h"
#include "game_state.h"
#include "layout.h"

namespace {

// The grid's bars reach 2 pixels into each cell; the frame starts past them
// and is thick enough to see on every fill and picture.
constexpr int INSET = 3;
constexpr int THICKNESS = 6;

void drawStrip(int left, int bottom, int right, int top) {
    glVertex2i(left, bottom);
    glVertex2i(right, bottom);
    glVertex2i(right, top);
    glVertex2i(left, top);
}

}  // namespace

void drawCursorFrame() {
    if (cursorShown == 0) {
        return;
    }
    const int left = (cursorCol + 1) * cellWidth + INSET;
    const int bottom = (cursorRow + 1) * cellHeight + INSET;
    const int right = (cursorCol + 2) * cellWidth - INSET;
    const int top = (cursorRow + 2) * cellHeight - INSET;
    setColour(CURSOR_FRAME);
    glBegin(GL_QUADS);
    drawStrip(left, bottom, right, bottom + THICKNESS);
    drawStrip(left, top - THICKNESS, right, top);
    drawStrip(left, bottom + THICKNESS, left + THICKNESS, top - THICKNESS);
    drawStrip(right - THICKNESS, bottom + THICKNESS, right, top - THICKNESS);
    glEnd();
    glFlush();
}
