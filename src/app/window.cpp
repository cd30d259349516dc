/*
 * On resize, sets the viewport, cell sizes, a pixel-for-pixel projection and viewHeight, then asks
 * for a frame.
 */
#include "window.h"

#include <GL/glut.h>

#include "layout.h"

int viewHeight = windowHeight;

void onReshape(int width, int height) {
    glViewport(0, 0, width, height);
    cellWidth = width / CELLS_PER_SIDE;
    cellHeight = height / CELLS_PER_SIDE;
    viewHeight = height;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, width, 0, height);
    glutPostRedisplay();
}
