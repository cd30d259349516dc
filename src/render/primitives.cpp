/*
 * Draws, in OpenGL immediate mode, one layout cell as a filled or textured quad, and GLUT bitmap
 * text placed in pixels or in cell units. drawText sets the raster position, and drawMoreText
 * carries on from where the last character left it, so one line can join several strings. Picture
 * quads go between beginPictures and endPictures.
 */
#include "primitives.h"

#include <GL/glut.h>

#include "layout.h"

void drawCellQuad(int x, int y) {
    glBegin(GL_POLYGON);
    glVertex2i(x, y);
    glVertex2i(x + cellWidth, y);
    glVertex2i(x + cellWidth, y + cellHeight);
    glVertex2i(x, y + cellHeight);
    glEnd();
}

void drawText(float x, float y, void* font, const char* text) {
    glRasterPos2f(x, y);
    drawMoreText(font, text);
}

void drawMoreText(void* font, const char* text) {
    // An empty string draws nothing and leaves the raster position where it was.
    for (const char* c = text; *c != '\0'; ++c) {
        glutBitmapCharacter(font, static_cast<unsigned char>(*c));
    }
}

void drawCellText(const CellText& line) {
    drawText(static_cast<float>(line.xCells * cellWidth),
             static_cast<float>(line.yCells * cellHeight), line.font, line.text);
}

void beginPictures() {
    glEnable(GL_TEXTURE_2D);
    // Modulate is the mode that stays in force, so the pictures take the
    // current colour as a tint.
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void drawPictureQuad(int x, int y) {
    glBegin(GL_POLYGON);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2i(x, y);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2i(x + cellWidth, y);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2i(x + cellWidth, y + cellHeight);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2i(x, y + cellHeight);
    glEnd();
}

void endPictures() {
    glDisable(GL_TEXTURE_2D);
    glFlush();
}
