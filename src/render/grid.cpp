/*
 * Draws the board's grid as four vertical and four horizontal 4-pixel bars in the background
 * colour.
 */
#include "grid.h"

#include <GL/gl.h>

#include "colours.h"
#include "layout.h"

namespace {

void drawBar(float left, float bottom, float right, float top) {
    glBegin(GL_POLYGON);
    glVertex2f(left, bottom);
    glVertex2f(left, top);
    glVertex2f(right, top);
    glVertex2f(right, bottom);
    glEnd();
}

}  // namespace

void drawGrid() {
    const float w = static_cast<float>(cellWidth);
    const float h = static_cast<float>(cellHeight);
    setColour(BACKGROUND);
    // With 100-pixel cells, k = 1 gives a vertical bar at x 98..102 and a horizontal bar at y
    // 98..102, each spanning 98..402.
    for (int k = 1; k <= 4; ++k) {
        drawBar(k * w - 2, h - 2, k * w + 2, 4 * h + 2);
        drawBar(w - 2, k * h - 2, 4 * w + 2, k * h + 2);
    }
    glFlush();
}
