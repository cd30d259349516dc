#pragma once

#include <GL/gl.h>

// What the bitmap text (bitmap_text_web.cpp) asks of the page's GL backend
// (gl_backend_web.cpp): where a point of the game's lands in the window, and
// its glyphs' pixels drawn in the same batch as everything else.

// A point in window pixels, from the bottom left; not valid outside the clip
// volume, where OpenGL draws no text from it.
struct WindowPoint {
    double x;
    double y;
    bool valid;
};

WindowPoint windowPointOf(GLfloat x, GLfloat y);

// The colour the next vertex would take.
struct VertexColour {
    GLfloat r;
    GLfloat g;
    GLfloat b;
};

VertexColour currentColour();

// A rectangle of whole window pixels in one colour, untextured, drawn in
// order with the game's own quads.
void addWindowRectangle(int left, int bottom, int right, int top, const VertexColour& colour);
