#pragma once

// The shapes everything on the screen is drawn from, sized by the layout's
// cells.

void drawCellQuad(int x, int y);

// One line of bitmap text starting at (x, y) on its baseline, in the colour
// current at that moment.
void drawText(float x, float y, void* font, const char* text);
// More of the same line, from where the text before it stopped: a name from
// the game's names between the spaces that place it.
void drawMoreText(void* font, const char* text);

// A line of text placed in cell units: x = xCells * cellWidth, y likewise.
struct CellText {
    double xCells;
    double yCells;
    void* font;
    const char* text;
};

void drawCellText(const CellText& line);

// The picture quads of the board and the main menu: one cell, the whole
// picture stretched over it, modulated by the current colour.
void beginPictures();
void drawPictureQuad(int x, int y);  // with the texture already bound
void endPictures();
