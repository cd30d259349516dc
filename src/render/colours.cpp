/*
 * Sets the current OpenGL drawing colour from a Colour's three floats.
 */
#include "colours.h"

#include <GL/glut.h>

void setColour(const Colour& colour) {
    glColor3f(colour.r, colour.g, colour.b);
}
